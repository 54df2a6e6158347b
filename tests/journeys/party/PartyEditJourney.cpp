/*
 * Plays the party edit screen from the edit top: paging, choosing members and orbs, renaming,
 * resetting, the recommended party, and what is sent on leaving. The fixture brings a prepared
 * player to the edit top, and the tests open the screen from there, tap, and compare the player's
 * party data, the texts shown and the requests counted by the scripted server. Edits change the
 * player's data at once, while the server hears of the parties when the screen is left or the orb
 * window is opened, and then only if something changed. Steps that start an animation or a request
 * are followed by a wait, because input and page numbers hold only once the screen has settled.
 */
#include "character/detail/CharaDetailPlayer.h"
#include "character/info/SelectedSkillIcon.h"
#include "data/player/UserDataManager.h"
#include "data/player/UserPartyData.h"
#include "data/save/LocalSaveData.h"
#include "growth/EditUtility.h"
#include "journeys/party/EditSteps.h"
#include "party/EditManager.h"
#include "party/chara_list/CharaListScroll.h"
#include "party/chara_list/CharaListUI.h"
#include "party/edit/EditMain.h"
#include "party/ui/EditTopUI.h"
#include "party/ui/MasterOrbGroup.h"
#include "party/ui/PartyDetailCharaPanel.h"
#include "party/ui/PartyEditGroups.h"
#include "party/ui/PartyEditMainGroup.h"
#include "party/ui/PartyEditPartyDetailGroup.h"
#include "party/ui/PartyEditUI.h"
#include "party/ui/PartyPages.h"
#include "party/ui/PartyScroll.h"
#include "platform/core/Json.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/Fields.h"
#include "support/GameJourney.h"
#include "support/TextBoxes.h"
#include "system/GameSystem.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/overlays/GlobalUI.h"

namespace {

// One request for the parties together, so its count tells whether anything was sent, not how many
// parties changed.
constexpr const char* SAVE_ALL = "player/battle_party/set_all";

// Parties, pages and slots count from 0, characters go by their managed id, and -1 stands for an
// empty slot. The first party starts as {1, 3, 5, -1, -1} at cost 22 of 50, and the third is
// empty; many expected values below follow from this.
class PartyEditJourney : public testing::Test {
protected:
    // Start also sets the answer for closing tips. Without it the first visit to the party screen
    // ends in the communication error, as the last test shows.
    void SetUp() override { EditSteps::Start(game); }

    void OpenPartyEdit() {
        // For a test's first visit, since it waits for the tips to appear. A later visit shows
        // none and has to tap the button and call WaitForScreen instead.
        game.Tap("Edit_EditTopUI/PartyEdit");
        EditSteps::CloseTips(game);
        WaitForScreen();
    }

    // Looked up at each call, and empty while the screen does not exist. WaitForScreen allows for
    // that; the other helpers use the result directly and need the screen to be open.
    static Handle<PartyEditUI> Screen() {
        const auto root = Node::FindInWorld("Edit_PartyEditUI");
        return root ? root->GetComponent<PartyEditUI>() : nullptr;
    }

    // The index of the party on show, or -1 when the player has no parties.
    static int Page() { return Screen()->SelectPartyIndex(); }

    // Goes forward only and relies on the pages running round: from 3 to 1 it passes 4 and 0. The
    // scroll has to be at rest before the index is read again, or the loop could tap once too
    // often. The page has to exist, otherwise the loop does not end.
    void TurnTo(int page) {
        while (Page() != page) {
            game.Tap("Pages/Next");
            game.WaitUntil("the page to settle", [] { return Screen()->MainGroup()->Scroll()->IsStable(); });
        }
    }

    /// A member slot of the page on show; the pages beside it are drawn too.
    static Handle<Node> Slot(int slot) {
        // Matches the panel's position with the scroll's current one, and gives an empty handle if
        // no panel fits. The node belongs to one page's panel, so it has to be asked for again
        // after a page is turned.
        const auto scroll = Screen()->MainGroup()->Scroll();
        for (const auto& page : Node::FindInWorld("Edit_PartyEditUI")->GetComponentsInChildren<PartyPanel>()) {
            if (page->PosIdx() == scroll->GetNowSelect()) {
                return page->GetNode()->FindDescendant("Row")->Child(slot);
            }
        }
        return {};
    }
    void TapSlot(int slot) { game.Tap(Slot(slot)); }

    /// Picks a character in the list that a slot opened.
    void Pick(int64_t charaMngID) {
        // Returns once the list has closed and the party screen takes input again, so that the
        // next tap may follow directly.
        EditSteps::Pick(game, charaMngID);
        WaitForScreen();
    }

    /// Card 10210 (cost 8) in the last slot of the second party takes it 2 over the cost.
    void OverloadSecondParty() {
        // The slot was empty and the party cost 44, so 44 + 8 = 52 against 50. The second page
        // stays on show afterwards.
        TurnTo(1);
        TapSlot(4);
        Pick(6);
    }

    static std::string RawCost() {
        // The text as it was set, with its colour tags, which is how a test can see that the cost
        // is drawn in red.
        return Node::FindInWorld("Edit_PartyEditUI")->FindDescendant("PartyCost")->GetComponent<Text>()->GetText();
    }

    void WaitForScreen() {
        game.WaitUntil("the party screen to take input", [] {
            // The screen may not exist yet, or may be in the middle of opening, closing or saving;
            // Idle is the step in which it accepts taps.
            const auto ui = Screen();
            return ui && ui->Step() == PartyEditUIBase::eStep::Idle;
        });
    }

    // The player's own data, not what the server has: it shows an edit before anything has been
    // saved.
    static Ref<UserBattlePartyData> Party(int index) {
        return UserDataManager::Current().UserBattlePartyDatas().at(index);
    }

    GameJourney game;
};

TEST_F(PartyEditJourney, TheEditTopShowsItsFourButtonsAndKeepsItsScroll) {
    for (const char* shown : {"PartyEdit", "SupportPartyEdit", "CharaView", "ViewChange"}) {
        EXPECT_TRUE(game.CanTouch(std::string("Edit_EditTopUI/") + shown)) << shown;
    }
    // These are absent altogether, not merely disabled.
    for (const char* hidden : {"Upgrade", "LimitBreak", "Evolution", "Ability"}) {
        EXPECT_FALSE(game.Shows(std::string("Edit_EditTopUI/") + hidden)) << hidden;
    }
    game.RunSeconds(1);
    game.Screenshot("party/edit_top");
    // The edit shortcut asks for the very menu on show: it stays, and the shortcut is dropped.
    const auto& header = GameSystem::Inst()->GetGlobalUI();
    // Called directly, without a tap in the header. Two frames are enough for the request to be
    // taken up and dropped.
    header->StartShortCut(GlobalUI::eShortCutButton::Edit);
    game.RunFrames(2);
    EXPECT_FALSE(header->IsSelectedShortCut());
    EXPECT_TRUE(game.CanTouch("Edit_EditTopUI/PartyEdit"));
    // The edit scene's main component outlives the single screens and holds the scroll value that
    // the menu is compared with at the end.
    const auto edit = Node::FindInWorld("EditMain")->GetComponent<EditMain>();

    OpenPartyEdit();
    game.RunSeconds(1);
    game.Screenshot("party/party_page");
    game.Tap("GlobalUI/Back");
    game.WaitUntilTouchable("Edit_EditTopUI/PartyEdit");
    EXPECT_EQ(game.Server().CountOf(SAVE_ALL), 0);
    EXPECT_FLOAT_EQ(edit->ScrollValue(), game.Get<EditTopUI>("Edit_EditTopUI")->GetScrollValue())
        << "the menu comes back where it was left";
}

TEST_F(PartyEditJourney, PagesRunRoundAndShowAnOverCostInRed) {
    OpenPartyEdit();
    // Both numbers are padded to three places, hence the blank in front of 22 and of 50.
    EXPECT_EQ(game.TextOf("PartyCost"), " 22/ 50");
    OverloadSecondParty();
    EXPECT_EQ(RawCost(), "<color=red> 52</color>/ 50");
    EXPECT_EQ(game.TextOf("PartyName"), "にぎやかな夜");
    game.RunSeconds(1);
    game.Screenshot("party/over_cost");
    // From the second page, index 1, two steps back lead past 0 to 4.
    game.Tap("Pages/Previous");
    game.Tap("Pages/Previous");
    game.WaitUntil("the last party, before the first", [] { return Page() == 4; });
    // A flick to the left turns forward, here from the last page, 4, round to 0.
    game.Flick("Pages", {-400, 0});
    game.WaitUntil("the first party, after the last", [] { return Page() == 0; });
}

TEST_F(PartyEditJourney, LeavingWithoutAChangeSendsNothingAndKeepsThePage) {
    OpenPartyEdit();
    TurnTo(3);
    game.Tap("GlobalUI/Back");
    game.WaitUntilTouchable("Edit_EditTopUI/PartyEdit");
    EXPECT_EQ(game.Server().CountOf(SAVE_ALL), 0);
    // The page is remembered on the device, so it is kept although nothing went to the server.
    EXPECT_EQ(LocalSaveData::Inst()->SelectedPartyIndex(), 3);
    game.Tap("Edit_EditTopUI/PartyEdit");
    WaitForScreen();
    EXPECT_EQ(Page(), 3) << "the page shown last opens again";
}

TEST_F(PartyEditJourney, ASlotOpensThePickerAndTheChangeIsSavedOnLeaving) {
    OpenPartyEdit();
    TapSlot(3);
    Pick(7);
    EXPECT_EQ(Party(0)->GetMemberAt(3), 7);
    // Slot 3 was empty, so the new member's cost of 8 is simply added: 22 + 8 = 30.
    EXPECT_EQ(game.TextOf("PartyCost"), " 30/ 50");
    // A member chosen for another slot of the party changes places with it.
    TapSlot(0);
    Pick(5);
    // The party was {1, 3, 5, 7, -1}. Picking 5 for slot 0 sends 1 to slot 2, where 5 had been, so
    // no character stands in the party twice.
    EXPECT_EQ(Party(0)->CharaMngIDs(), (std::vector<int64_t>{5, 3, 1, 7, -1}));

    OverloadSecondParty();
    // Answered before the first try to leave, so that the count of 0 after No means that nothing
    // was sent, not that sending failed.
    game.Server().Answer(SAVE_ALL);
    game.Tap("GlobalUI/Back");
    // The second party is over the cost, named in the player's own words: No keeps the screen.
    game.WaitUntil("the window of the parties over their cost",
                   [&] { return !game.Root().CmnMsgWindow()->WindowList().empty(); });
    EXPECT_EQ(game.Root().CmnMsgWindow()->WindowList().front().m_SubText, Party(1)->PartyName());
    EXPECT_TRUE(game.Root().CmnMsgWindow()->WindowList().front().m_IsServed) << "the parties' names";
    EXPECT_THAT(game.AnswerMessage("No"), testing::HasSubstr("コスト"));
    WaitForScreen();
    EXPECT_EQ(game.Server().CountOf(SAVE_ALL), 0);
    // Refusing to leave must also clear the pending way out, or the screen would still be left
    // later.
    EXPECT_FALSE(GameSystem::Inst()->GetGlobalUI()->IsSelectedShortCut());
    // Yes puts the parties over the cost back as they were, and saves.
    game.Tap("GlobalUI/Back");
    game.AnswerMessage("Yes");
    game.WaitUntilTouchable("Edit_EditTopUI/PartyEdit");
    EXPECT_EQ(game.Server().CountOf(SAVE_ALL), 1);
    // Only the party over its cost is put back. The first party's change, at 30 of 50, is kept and
    // goes out with the save.
    EXPECT_EQ(Party(0)->CharaMngIDs(), (std::vector<int64_t>{5, 3, 1, 7, -1}));
    EXPECT_EQ(Party(1)->CharaMngIDs(), (std::vector<int64_t>{1, 8, 10, 4, -1})) << "back as it was";
}

TEST_F(PartyEditJourney, AHoldOpensTheDetailAndResetEmptiesThePage) {
    OpenPartyEdit();
    // A hold, not a tap: a tap on the same slot opens the list to choose a member.
    game.Hold(Slot(0));
    game.WaitUntil("the character's detail", [] { return CharaDetailPlayer::Inst()->IsOpen(); });
    game.WaitUntilTouchable("GlobalUI/Back");
    game.Tap("GlobalUI/Back");
    game.WaitUntil("the detail to close", [] { return !CharaDetailPlayer::Inst()->IsOpen(); });
    WaitForScreen();
    // An empty slot opens nothing.
    game.Hold(Slot(4));
    // Gives the detail a few frames in which it could have opened, so that the check after it
    // means something.
    game.RunFrames(3);
    EXPECT_FALSE(CharaDetailPlayer::Inst()->IsOpen());

    game.Tap("Controls/Reset");
    game.AnswerMessage("No");
    EXPECT_EQ(Party(0)->GetMemberAt(0), 1);
    game.Tap("Controls/Reset");
    game.AnswerMessage("Yes");
    // After Yes the five slots are empty and the cost is 0; the button is disabled because nothing
    // is left to reset.
    EXPECT_EQ(Party(0)->CharaMngIDs(), std::vector<int64_t>(5, -1));
    EXPECT_EQ(game.TextOf("PartyCost"), "  0/ 50");
    EXPECT_FALSE(game.Get<CustomButton>("Controls/Reset")->Interactable());
}

TEST_F(PartyEditJourney, TheOrbArrowsGoRoundAndTheWindowEquipsOnYesOnly) {
    OpenPartyEdit();
    // In their order: the orbs of no work first, then by work.
    for (const int orb : {5, 3, 4, 2}) {
        // An arrow equips at once, without a question. The fourth press ends at orb 2, and one
        // step to the left goes back to 4.
        game.Tap("Orb/Right");
        EXPECT_EQ(Party(0)->OrbID(), orb);
    }
    game.Tap("Orb/Left");
    EXPECT_EQ(Party(0)->OrbID(), 4);

    // Has to be set before the tap: the arrows have changed the party, and the window opens only
    // after that change is saved.
    game.Server().Answer(SAVE_ALL);
    game.Tap("Orb/OrbButton");
    game.WaitUntilTouchable("Orbs/Close");
    EXPECT_EQ(game.Server().CountOf(SAVE_ALL), 1) << "the parties are saved before the window opens";
    const auto orbs = game.Get<MasterOrbGroup>("Orbs");
    EXPECT_EQ(orbs->SelectOrbId(), 4);
    // The window starts on the orb that the party already has, so there is nothing to equip until
    // another is chosen.
    EXPECT_FALSE(game.Get<CustomButton>("Orbs/Equip")->Interactable());

    game.Tap(ByText("風見坂のオーブ", "OrbList"));
    // This is the choice inside the window. The party keeps orb 4 until Equip is answered with
    // Yes.
    EXPECT_EQ(orbs->SelectOrbId(), 3);
    EXPECT_EQ(game.TextOf("Chosen/Lv"), "Lv 3/10");
    // Its second skill waits for level 5.
    EXPECT_EQ(orbs->SkillIcons()[2]->GetSkillPair().first, SelectedSkillIcon::eSkillType::MasterLock);
    EXPECT_EQ(orbs->SkillIcons()[1]->GetSkillPair().first, SelectedSkillIcon::eSkillType::Master);
    EXPECT_TRUE(orbs->SkillIcons()[0]->GetNode()->IsActiveSelf()) << "a work's orb has a stat bonus";
    game.Tap(ByText("はじまりのオーブ", "OrbList"));
    EXPECT_EQ(game.TextOf("Chosen/Lv"), "Lv--");
    EXPECT_FALSE(orbs->SkillIcons()[0]->GetNode()->IsActiveSelf());
    // Chosen again because the look at the other orb moved the choice away from it.
    game.Tap(ByText("風見坂のオーブ", "OrbList"));
    game.RunSeconds(1);
    game.Screenshot("party/orb_window");

    game.Tap("Orbs/Equip");
    game.AnswerMessage("No");
    // No leaves both the party's orb and the window as they were, so Equip can be tapped again
    // directly.
    EXPECT_EQ(Party(0)->OrbID(), 4);
    EXPECT_TRUE(orbs->IsOpen());
    game.Tap("Orbs/Equip");
    game.AnswerMessage("Yes");
    EXPECT_EQ(Party(0)->OrbID(), 3);
    WaitForScreen();
    game.WaitUntilTouchable("Orb/OrbButton");
}

TEST_F(PartyEditJourney, AScreenWithoutItsOrbWindowOnlySavesAndKeepsThePage) {
    OpenPartyEdit();
    // Destroyed at once, not at the end of the frame, so the screen's handle already reads as
    // empty on the next line.
    Screen()->GetMasterOrbGroup()->GetNode()->DestroyNow();
    ASSERT_FALSE(Screen()->GetMasterOrbGroup());
    game.Tap("Orb/Right"); // a change, so that the parties are sent
    game.Server().Answer(SAVE_ALL);
    game.Tap("Orb/OrbButton");
    game.WaitUntil("the parties to be saved", [&] { return game.Server().CountOf(SAVE_ALL) == 1; });
    // Lets the screen go on after the save, where it would open the window; the button must then
    // be touchable again.
    game.RunFrames(3);
    game.WaitUntilTouchable("Orb/OrbButton");
}

TEST_F(PartyEditJourney, TheDetailWindowListsTheMembersStats) {
    OpenPartyEdit();
    game.Tap("Controls/Detail");
    game.WaitUntilTouchable(ByText("閉じる", "PartyDetail"));
    const auto& rows = game.Get<PartyEditPartyDetailGroup>("PartyDetail")->Rows();
    // One row for each slot, whether filled or not, so a row's index is its slot's index.
    ASSERT_EQ(Count(rows), 5);
    EXPECT_TRUE(rows[0]->IsShown());
    EXPECT_FALSE(rows[3]->IsShown()) << "an empty slot's row is hidden in its place";
    EXPECT_EQ(game.TextOf("PartyDetail/Row/Cost[0]"), " 12");
    EXPECT_EQ(game.TextOf("PartyDetail/Row/Lv[0]"), " 32 /  50");
    game.RunSeconds(1);
    game.Screenshot("party/detail_window");
    game.Tap(ByText("閉じる", "PartyDetail"));
    game.WaitUntilGone(ByText("閉じる", "PartyDetail"));

    // Another party's rows take the places of the first one's, and those it does not reach are hidden.
    game.Tap("Pages/Next");
    game.Tap("Pages/Next");
    game.WaitUntil("the empty party", [] { return Page() == 2; });
    game.Tap("Controls/Detail");
    game.WaitUntilTouchable(ByText("閉じる", "PartyDetail"));
    // The same rows as before, held since the first opening. The third party is empty, so those
    // that showed members earlier have to be hidden now.
    for (const auto& row : rows) {
        EXPECT_FALSE(row->IsShown());
    }
}

TEST_F(PartyEditJourney, ASavedPageIndexPastThePartiesAndNoOrbsBreakNothing) {
    // Set before the screen opens, because the stored index decides which page it starts on: 7
    // past five parties is 7 - 5 = 2.
    LocalSaveData::Inst()->SetSelectedPartyIndex(7);
    UserDataManager::Current().SetUserMasterOrbDatas({});
    OpenPartyEdit();
    EXPECT_EQ(Page(), 2) << "taken round the five parties";
    // Without an orb the arrows have nothing to step to.
    game.Tap("Orb/Right");
    game.Tap("Orb/Left");
    EXPECT_EQ(Party(2)->OrbID(), 2);
    // Arrows without effect must not mark the parties as changed either, or leaving would send
    // them.
    EXPECT_FALSE(GameSystem::Inst()->EditMng()->IsDirtyBattleParty());
}

TEST_F(PartyEditJourney, WithoutAPartyNoPageIsShownAndLeavingSendsNothing) {
    // Emptied before the screen opens, so it is built without a page.
    UserDataManager::Current().SetUserBattlePartyDatas({});
    OpenPartyEdit();
    EXPECT_EQ(Page(), -1) << "no page to show";
    EXPECT_EQ(Screen()->MainGroup()->Scroll()->SelectParty(), nullptr);
    // Some frames with no party selected, to show that the screen's regular updates cope with the
    // empty selection.
    game.RunFrames(10);
    game.Tap("GlobalUI/Back");
    game.WaitUntilTouchable("Edit_EditTopUI/PartyEdit");
    EXPECT_EQ(game.Server().CountOf(SAVE_ALL), 0);
}

TEST_F(PartyEditJourney, ASlotsFrameFollowsTheRarityAndStopsAtTheLastSprite) {
    OpenPartyEdit();
    const auto first = Slot(0)->GetComponent<PartyCharaPanel>();
    const auto& sprites = first->GetRareFrameSprites();
    ASSERT_EQ(Count(sprites), 6);
    // The number of stars is the index, and 0 is kept for an empty place, which makes six sprites
    // for up to five stars.
    EXPECT_EQ(first->GetFrame()->GetSprite(), sprites[5]) << "card 10000 has five stars";
    EXPECT_EQ(Slot(3)->GetComponent<PartyCharaPanel>()->GetFrame()->GetSprite(), sprites[0]) << "an empty place";
    // With fewer sprites than rarities, the last one serves.
    Field<std::vector<Ref<Sprite>>>(*first, "m_RareFrameSprites").resize(3);
    // The frame is chosen when the panel is refreshed, so the shorter list shows only after this.
    // Five stars would be index 5, which is held at the last one, 2.
    Screen()->MainGroup()->Refresh();
    game.RunFrames(2);
    EXPECT_EQ(first->GetFrame()->GetSprite(), first->GetRareFrameSprites()[2]);
}

TEST_F(PartyEditJourney, ARenameIsSentAndARefusedWordKeepsTheOldName) {
    constexpr const char* RENAME = "player/battle_party/set_name";
    OpenPartyEdit();
    game.Tap("Edit_PartyEditUI/NamePanel");
    game.WaitUntilTouchable("Rename/Ok");
    // The field opens with the current name, so confirming at once is the case in which nothing
    // has changed.
    EXPECT_EQ(game.Get<PartyEditPartyNameChangeGroup>("Rename")->GetInputFieldText(), "はじめの灯");
    // The same name closes the window and sends nothing.
    game.Tap("Rename/Ok");
    game.WaitUntilGone("Rename/Ok");
    EXPECT_EQ(game.Server().CountOf(RENAME), 0);

    game.Tap("Edit_PartyEditUI/NamePanel");
    game.WaitUntilTouchable("Rename/Ok");
    game.Type("Rename/Field", "ひみつ");
    // Refuses one request, so the second try below can meet the ordinary answer.
    game.Server().RefuseOnce(RENAME, WWWTypes::ResultCode::NG_WORD);
    game.Tap("Rename/Ok");
    EXPECT_THAT(game.AnswerMessage(), testing::HasSubstr("使えない言葉"));
    // The new name reaches the player's data only after the server has accepted it.
    EXPECT_EQ(Party(0)->PartyName(), "はじめの灯");
    EXPECT_TRUE(game.CanTouch("Rename/Ok")) << "the window stays for another try";

    game.Server().Answer(RENAME);
    game.Type("Rename/Field", "夜の配達");
    game.Tap("Rename/Ok");
    game.WaitUntilGone("Rename/Ok");
    EXPECT_EQ(Party(0)->PartyName(), "夜の配達");
    EXPECT_EQ(game.TextOf("PartyName"), "夜の配達");
    // The party is named by its managed id, 101, not by its index 0. The refused word is gone:
    // typing replaced the field's text.
    EXPECT_EQ(Json::Write(game.Server().Last(RENAME)), R"({"managedBattlePartyId":101,"name":"夜の配達"})");
}

TEST_F(PartyEditJourney, APartyNameOfAnyLengthFromTheServerStaysInsideItsBarAndComesWholeToARename) {
    // As a login's record of the parties would bring them.
    Party(0)->SetPartyName(LongestWithAFlagAndAJoiner());
    // Set before the screen opens, so that both pages are built with the long names.
    Party(1)->SetPartyName(LongestWithAFlagAndAJoiner(100));
    OpenPartyEdit();
    for (const int page : {0, 1}) {
        TurnTo(page);
        game.RunSeconds(0.5f);
        // Names that differ in make-up are checked on both pages, for text outside its box and for
        // characters drawn blank or as visible marks.
        EXPECT_THAT(DrawnPastTheirBoxes("PartyName"), testing::IsEmpty()) << page;
        EXPECT_THAT(DrawnBlankOrInkingFormats("PartyName"), testing::IsEmpty()) << page;
        EXPECT_TRUE(game.Get<Text>("PartyName")->IsServed()) << page;
    }
    game.Screenshot("party/long_name");
    game.Tap("Edit_PartyEditUI/NamePanel");
    game.WaitUntilTouchable("Rename/Ok");
    // The loop ended on the second page, so the rename is for that party. The field has to hold
    // the whole name even though the bar has little room.
    EXPECT_EQ(game.Get<PartyEditPartyNameChangeGroup>("Rename")->GetInputFieldText(), Party(1)->PartyName())
        << "the whole name to edit";
    // The server's name as it is shown in the field, and as it is edited there.
    const Handle<Node> field = game.WaitFor("Rename/Field");
    for (const char* part : {"Confirmed", "Label"})
        EXPECT_TRUE(field->FindDescendant(part)->GetComponent<Text>()->IsServed()) << part;
}

TEST_F(PartyEditJourney, TheRecommendedPartyFillsTheFiveSlotsWithinTheCost) {
    OpenPartyEdit();
    // The third party is empty, so its five members come from the recommendation alone.
    TurnTo(2);
    game.Tap("Controls/Recommend");
    game.WaitUntilTouchable("Window/Decide");
    game.Tap("Window/Decide");
    game.WaitUntil("the party", [] { return Party(2)->GetMemberAt(0) != -1; });
    const std::vector<int64_t> members = Party(2)->CharaMngIDs();
    // No slot may be left at -1. Characters 1 and 2 are one card and its evolved form, so at most
    // one of them may be in.
    EXPECT_EQ(std::ranges::count(members, -1), 0);
    EXPECT_FALSE(Contains(members, 1) && Contains(members, 2)) << "never a card with its evolved form";
    EXPECT_LE(EditUtility::CalcPartyTotalCost(Party(2)), PartyPlayer::PARTY_COST);
    // The page is already remembered here, while the screen is still open.
    EXPECT_EQ(LocalSaveData::Inst()->SelectedPartyIndex(), 2);
}

} // namespace

namespace {

// Stands outside the fixture because Start would answer the tips' request. Here closing the tips
// is the first step that needs the server.
TEST(PartyEditShippedJourney, WithoutAServerTheWayInEndsInTheCommunicationErrorAndTheTitle) {
    GameJourney game;
    game.StartToMenu();
    EditSteps::OpenEditTop(game);
    game.Tap("Edit_EditTopUI/PartyEdit");
    game.WaitUntil("the tips", [&] { return game.CanTouch("TipsWindow/Close"); });
    // Tapped directly instead of through CloseTips, which would go on to wait for the window to
    // disappear, while here the error message comes up and has to be answered.
    game.Tap("TipsWindow/Close");
    EXPECT_THAT(game.AnswerMessage(), testing::HasSubstr("通信エラー"));
    game.WaitForTitle();
}

} // namespace

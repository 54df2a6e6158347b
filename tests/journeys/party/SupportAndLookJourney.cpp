/*
 * Plays three screens: the player's own support parties, the choice of a card's look, and a
 * friend's supports shown read-only. Each fixture taps its way to the screen or to the list before
 * it, and the tests then compare what is shown with the player's data and with the requests sent.
 * Server replies are set before the tap that needs them. Screens are fetched anew through small
 * helpers and not kept, since they close and open again within a test, and most steps wait for
 * Idle because a screen that is still moving does not count as ready.
 */
#include "character/detail/CharaDetailPlayer.h"
#include "data/player/UserCharacterData.h"
#include "data/player/UserDataManager.h"
#include "data/player/UserPartyData.h"
#include "journeys/party/EditSteps.h"
#include "party/SupportEditPlayer.h"
#include "party/ui/EditViewChangeUI.h"
#include "party/ui/PartyEditMainGroup.h"
#include "party/ui/PartyPages.h"
#include "party/ui/PartyScroll.h"
#include "party/ui/SupportEditMainGroup.h"
#include "party/ui/SupportEditUI.h"
#include "party/ui/ViewSelect.h"
#include "party/view/PartyControllers.h"
#include "platform/core/Json.h"
#include "platform/ui/Text.h"
#include "support/TextBoxes.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/overlays/GlobalUI.h"

namespace {

constexpr const char* SAVE_SUPPORT = "player/character/support/set_all";
constexpr const char* SET_VIEW = "player/character/set_view";

// Gives an empty handle while the scene's root is missing, so it can be polled before the screen
// exists. UIType may be a base class, as WaitForIdle uses it for whichever party screen the scene
// holds.
template <class UIType>
Handle<UIType> ScreenOf(const char* scene) {
    const auto root = Node::FindInWorld(scene);
    return root ? root->GetComponent<UIType>() : nullptr;
}

/// A member slot of the page on show; the pages beside it are drawn too.
Handle<Node> SlotOf(const Handle<PartyEditUIBase>& ui, int slot) {
    const auto scroll = ui->MainGroup()->Scroll();
    // The page is matched by its position index and not by its order among the children, which
    // need not follow the selection.
    for (const auto& page : ui->GetNode()->GetComponentsInChildren<PartyEditPartyPanelBase>()) {
        if (page->PosIdx() == scroll->GetNowSelect()) {
            return page->GetNode()->FindDescendant("Row")->Child(slot);
        }
    }
    // Reached when no page stands at the selected position; callers use the result unchecked, so
    // call this once the screen is idle.
    return {};
}

void WaitForIdle(GameJourney& game, const char* scene) {
    game.WaitUntil("the screen to take input", [scene] {
        const auto ui = ScreenOf<PartyEditUIBase>(scene);
        return ui && ui->Step() == PartyEditUIBase::eStep::Idle;
    });
}

class SupportEditJourney : public testing::Test {
protected:
    void SetUp() override {
        EditSteps::Start(game);
        game.Tap("Edit_EditTopUI/SupportPartyEdit");
        EditSteps::CloseTips(game);
        WaitForIdle(game, SCENE);
    }

    static Handle<SupportEditUI> Screen() { return ScreenOf<SupportEditUI>(SCENE); }
    // The index is the place in the player's list, from 0, and not the management id: index 0 is
    // party 201 and index 1 is party 202.
    static Ref<UserSupportPartyData> Party(int index) {
        return UserDataManager::Current().UserSupportPartyDatas().at(index);
    }

    static constexpr const char* SCENE = "Edit_SupportEditUI";
    GameJourney game;
};

// Covers the whole path of an edit: turn the page, pick in the character list, come back, and save
// on leaving. Party 201 starts out active and 202 does not, so the last two checks show the flag
// moving to the page that was left open.
TEST_F(SupportEditJourney, APickOnTheSecondPageIsSavedWithThatPageActive) {
    EXPECT_TRUE(game.Get<CustomButton>("Bar/Reset")->Interactable());
    game.RunSeconds(1);
    game.Screenshot("party/support_page");
    game.Tap("Pages/Next");
    game.WaitUntil("the second page", [] { return Screen()->SelectPartyIndex() == 1; });
    // Party 202 is not wholly empty: character 9 sits at index 5. The support limit is 4, so only
    // indexes 0 to 3 are lent, and with nobody there Reset has nothing to clear.
    EXPECT_FALSE(game.Get<CustomButton>("Bar/Reset")->Interactable()) << "nobody in its lent places";
    EXPECT_TRUE(SlotOf(Screen(), 0)->FindDescendant("Free")->IsActiveSelf()) << "an own free place invites a pick";

    game.Tap(SlotOf(Screen(), 0));
    game.WaitUntilTouchable("Edit_CharaListUI/Sort");
    // The first entry depends on how the list is sorted, so the check below asks only that
    // somebody was placed.
    game.Tap("List/CharaListScrollItem[0]");
    WaitForIdle(game, SCENE);
    EXPECT_NE(Party(1)->GetMemberAt(0), -1);
    EXPECT_EQ(Screen()->SelectPartyIndex(), 1) << "back on the page it left";

    game.Server().Answer(SAVE_SUPPORT);
    game.Tap("GlobalUI/Back");
    game.WaitUntilTouchable("Edit_EditTopUI/SupportPartyEdit");
    // The count covers the whole visit, so the pick and the leaving together cost one request.
    EXPECT_EQ(game.Server().CountOf(SAVE_SUPPORT), 1);
    EXPECT_TRUE(Party(1)->IsActive());
    EXPECT_FALSE(Party(0)->IsActive());
}

TEST_F(SupportEditJourney, ARenameOfASupportPartyIsSent) {
    constexpr const char* RENAME = "player/character/support/set_name";
    game.Tap("Edit_SupportEditUI/NamePanel");
    game.WaitUntilTouchable("Rename/Ok");
    game.Type("Rename/Field", "夜のおてつだい");
    game.Server().Answer(RENAME);
    game.Tap("Rename/Ok");
    // The party is read only after the dialog has gone, when the rename has been answered.
    game.WaitUntilGone("Rename/Ok");
    EXPECT_EQ(Party(0)->PartyName(), "夜のおてつだい");
    // Compared as a whole string, so an extra field or another party's id would fail too.
    EXPECT_EQ(Json::Write(game.Server().Last(RENAME)), R"({"managedSupportId":201,"name":"夜のおてつだい"})");
}

TEST_F(SupportEditJourney, ASupportPartyNameOfAnyLengthFromTheServerStaysInsideItsBar) {
    // As a login's record of the parties would bring it, on the next visit of the screen.
    game.Tap("GlobalUI/Back");
    game.WaitUntilTouchable("Edit_EditTopUI/SupportPartyEdit");
    // The name is changed while the screen is closed, so the next opening has to lay it out from
    // the data.
    Party(0)->SetPartyName(LongestWithAFlagAndAJoiner());
    game.Tap("Edit_EditTopUI/SupportPartyEdit");
    WaitForIdle(game, SCENE);
    game.RunSeconds(0.5f);
    EXPECT_THAT(DrawnPastTheirBoxes("PartyName"), testing::IsEmpty());
    EXPECT_THAT(DrawnBlankOrInkingFormats("PartyName"), testing::IsEmpty());
    game.Screenshot("party/support_long_name");
    game.Tap("Pages/Next");
    // Turning the page must replace the long name with the short one of the second party.
    game.WaitUntil("the second page", [] { return Screen()->SelectPartyIndex() == 1; });
    EXPECT_EQ(game.TextOf("PartyName"), "おやすみ");
    EXPECT_TRUE(game.Get<Text>("PartyName")->IsServed()) << "the player's own words, as the server keeps them";
}

class LookJourney : public testing::Test {
protected:
    // Stops with the tap that opens the character list. The test closes the tips itself, once, as
    // OpenLook runs again on later visits.
    void SetUp() override {
        EditSteps::Start(game);
        game.Tap("Edit_EditTopUI/ViewChange");
    }

    /// Card 10001, management id 2, is the one evolved card of the starter save.
    void OpenLook() {
        EditSteps::Pick(game, 2);
        // The screen can exist before its window is ready, so both are asked for.
        game.WaitUntil("the look", [] {
            const auto ui = ScreenOf<EditViewChangeUI>("Edit_ViewChangeUI");
            return ui && ui->SelectWindow()->IsIdle();
        });
    }

    // Has no check for a missing screen, so call it only after OpenLook.
    static Handle<ViewSelectWindow> Window() { return ScreenOf<EditViewChangeUI>("Edit_ViewChangeUI")->SelectWindow(); }

    // Doubled braces come out of Format as single ones, and {0} is the one field filled in. The
    // second record has id 999, which none of the twelve starter characters has.
    static std::string Answer(int viewCharaID) {
        return Format(
            R"({{"managedCharacters": [{{"managedCharacterId": 2, "characterId": 10001, "viewCharacterId": {0},
            "level": 50, "levelLimit": 50, "levelBreak": 4}}, {{"managedCharacterId": 999, "characterId": 10000}}]}})",
            viewCharaID);
    }

    GameJourney game;
};

TEST_F(LookJourney, TheOtherCardIsSentOnceAVisitAndARefusalKeepsTheChoice) {
    EditSteps::CloseTips(game);
    OpenLook();
    // The evolved look is in force at the start, so there is no change to decide yet.
    EXPECT_FALSE(Window()->DecideButton()->Interactable());
    // At 30 frames a second a switch takes 6 frames: the timer runs from -1 to 1 at 10 a second.
    const auto normal = game.Get<ViewSelectImage>("Window/Normal");
    // Called directly and not tapped, so that the frames counted below start at the switch itself.
    Window()->OnClickNormalImage();
    game.RunFrames(5);
    // Each frame adds a third, so after five the timer stands near 0.67 and only the sixth brings
    // it to 1.
    EXPECT_TRUE(normal->IsMoving());
    game.RunFrames(1);
    EXPECT_FALSE(normal->IsMoving());
    // Six float steps of a third need not add up to exactly 2, so this also asks that the timer
    // ends on 1 itself.
    EXPECT_EQ(normal->AnimTimer(), 1);
    Window()->OnClickEvoImage();
    EXPECT_FALSE(Window()->DecideButton()->Interactable()) << "back to the look in force";
    // Lets the switch back finish before the next tap.
    game.RunFrames(6);
    game.Tap("Window/Normal");
    EXPECT_TRUE(Window()->DecideButton()->Interactable());
    game.RunSeconds(1);
    game.Screenshot("party/look");

    game.Server().RefuseOnce(SET_VIEW, WWWTypes::ResultCode::PLAYER_NOT_FOUND);
    game.Tap("Window/Decide");
    game.AnswerMessage();
    // 0 stands for the normal look, the same value that is later sent in viewEvolutions.
    EXPECT_EQ(Window()->SelectedViewType(), 0) << "the choice stays after a refusal";
    EXPECT_TRUE(game.CanTouch("Window/Decide"));

    game.Server().AnswerOnce(SET_VIEW, Answer(10000));
    game.Tap("Window/Decide");
    game.WaitUntilTouchable("Edit_CharaListUI/Sort");
    // The refused request counts as well, so the second decision added exactly one.
    EXPECT_EQ(game.Server().CountOf(SET_VIEW), 2);
    // The request carried only the choice 0; the card id 10000 is the one given in the answer.
    EXPECT_EQ(UserDataManager::Current().GetUserCharaData(int64_t{2})->Param()->ViewCharaID(), 10000);
    EXPECT_EQ(Json::Write(game.Server().Last(SET_VIEW)), R"({"managedCharacterIds":[2],"viewEvolutions":[0]})");

    // The screen is kept for the next visit, and one tap still sends once.
    OpenLook();
    game.Tap("Window/Evolved");
    game.Server().AnswerOnce(SET_VIEW, Answer(10001));
    game.Tap("Window/Decide");
    game.WaitUntilTouchable("Edit_CharaListUI/Sort");
    // One more than before. If the first visit's callback were still attached beside a new one,
    // this would be 4.
    EXPECT_EQ(game.Server().CountOf(SET_VIEW), 3);
    EXPECT_EQ(UserDataManager::Current().GetUserCharaData(int64_t{2})->Param()->ViewCharaID(), 10001);

    // A card at which no evolution ends has nothing to decide.
    OpenLook();
    // Goes straight to the window that is already open, without a pick from the list.
    Window()->Setup(1);
    EXPECT_FALSE(Window()->DecideButton()->Interactable());
}

/// Aki lends three of four places; Botan ten, with a limit of twelve that no page has room for.
constexpr const char* FRIENDS = R"({"friends": [
    {"playerId": 1, "managedFriendId": 10, "state": 2, "name": "<b>Aki</b>", "level": 32, "lastLoginAt": "2024-05-01 09:00",
     "supportName": "あきのサポート", "supportLimit": 4,
     "supportCharacters": [{"characterId": 10000, "level": 40, "levelLimit": 50}, {"characterId": 10100, "level": 30},
                           {"characterId": 10300, "level": 20}]},
    {"playerId": 2, "managedFriendId": 20, "state": 2, "name": "Botan", "level": 12, "lastLoginAt": "2024-04-30 09:00",
     "supportName": "ぼたん", "supportLimit": 12,
     "supportCharacters": [{"characterId": 10000}, {"characterId": 10100}, {"characterId": 10200}, {"characterId": 10300},
                           {"characterId": 10400}, {"characterId": 10500}, {"characterId": 10001}, {"characterId": 10110},
                           {"characterId": 10210}, {"characterId": 10310}]}]})";

class FriendSupportJourney : public testing::Test {
protected:
    // The friend list is answered before the tap that asks for it, and the supports are part of
    // that answer.
    void SetUp() override {
        game.StartToMenu();
        game.Server().Answer("player/friend/get_all", FRIENDS);
        game.Tap("MenuTopUI/Friend");
        game.WaitUntilTouchable("Menu_FriendUI/Sort");
    }

    // Rows count from 0: row 0 is Aki and row 1 is Botan.
    void OpenSupports(int row) {
        game.Tap(Format("Friends/Cell/Support[{0}]", row));
        game.WaitUntil("the friend's supports", [] {
            const auto ui = SupportEditPlayer::Inst()->UI();
            return ui && ui->Step() == PartyEditUIBase::eStep::Idle;
        });
    }

    static Handle<SupportEditUI> Screen() { return SupportEditPlayer::Inst()->UI(); }

    GameJourney game;
};

TEST_F(FriendSupportJourney, AFriendsSupportsShowReadOnlyAndOpenTheirDetail) {
    OpenSupports(0);
    EXPECT_EQ(Screen()->Mode(), PartyEditUIBase::eMode::View);
    EXPECT_EQ(game.TextOf("Edit_SupportEditUI/PartyName"), "あきのサポート");
    EXPECT_TRUE(game.Get<Text>("Edit_SupportEditUI/PartyName")->IsServed()) << "the friend's own words";
    EXPECT_FALSE(game.Shows("Bar/Reset"));
    EXPECT_FALSE(game.Shows("Pages/Next")) << "one page, not swiped";
    game.RunSeconds(1);
    game.Screenshot("party/friend_supports");

    // A second Open while shown is ignored.
    SupportEditPlayer::Inst()->Open({}, "", 0, PartyEditUIBase::eMode::View);
    // The ignored call brought an empty name, which would show here had it taken effect.
    EXPECT_EQ(game.TextOf("Edit_SupportEditUI/PartyName"), "あきのサポート");

    game.Tap(SlotOf(Screen(), 1));
    game.WaitUntil("the detail", [] { return CharaDetailPlayer::Inst()->IsOpen(); });
    game.WaitUntilTouchable("GlobalUI/Back");
    // One Back button serves both layers: here it closes the detail, and at the end of the test
    // the viewer.
    game.Tap("GlobalUI/Back");
    game.WaitUntil("the detail to close", [] { return !CharaDetailPlayer::Inst()->IsOpen(); });
    game.WaitUntil("the viewer", [] { return Screen()->Step() == PartyEditUIBase::eStep::Idle; });
    // A hold must lead to the same detail as the tap did.
    game.Hold(SlotOf(Screen(), 0));
    game.WaitUntil("the detail, by a hold", [] { return CharaDetailPlayer::Inst()->IsOpen(); });
    game.WaitUntilTouchable("GlobalUI/Back");
    game.Tap("GlobalUI/Back");
    game.WaitUntil("the detail to close", [] { return !CharaDetailPlayer::Inst()->IsOpen(); });
    game.WaitUntil("the viewer", [] { return Screen()->Step() == PartyEditUIBase::eStep::Idle; });
    // Past the three supports, the fourth place reads as empty: it invites no tap, and a tap opens nothing.
    const Handle<Node> empty = SlotOf(Screen(), 3);
    EXPECT_EQ(game.TextOf(empty->FindDescendant("None")), "未設定");
    // Differs from the player's own support page, where an empty lent place does show Free.
    EXPECT_FALSE(empty->FindDescendant("Free")->IsActiveSelf());
    EXPECT_FALSE(game.CanTouch(empty));
    // CanTouch has just said no, so the tap is forced to show that nothing reacts even then.
    game.TapRegardless(empty);
    game.RunFrames(3);
    EXPECT_FALSE(CharaDetailPlayer::Inst()->IsOpen());

    game.Tap("GlobalUI/Back");
    game.WaitUntil("the viewer to close", [] { return !SupportEditPlayer::Inst()->IsOpen(); });
    game.WaitUntilTouchable("Menu_FriendUI/Sort");
    // The list is the only request of the whole visit: neither the viewer nor the detail asks the
    // server for more.
    EXPECT_EQ(game.Server().Paths(), (std::vector<std::string>{"player/friend/get_all"}));
}

TEST_F(FriendSupportJourney, AHeaderShortcutLeavesTheFriendScreenToo) {
    OpenSupports(0);
    // Started while the viewer lies over the friend screen, so both have to close, and the test
    // waits for each in turn.
    GameSystem::Inst()->GetGlobalUI()->StartShortCut(GlobalUI::eShortCutButton::Library);
    game.WaitUntil("the viewer to close", [] { return !SupportEditPlayer::Inst()->IsOpen(); });
    game.WaitUntilGone("Menu_FriendUI/Sort");
}

TEST_F(FriendSupportJourney, ALimitPastTheEightPlacesShowsThemAll) {
    OpenSupports(1);
    const auto party = Screen()->MainGroup()->Scroll()->SelectParty()->m_Party;
    // Botan's ten characters are cut to the eight places, and the limit of twelve likewise enables
    // eight.
    EXPECT_EQ(party->HowManyMembers(), 8);
    EXPECT_EQ(party->HowManyPartyMemberEnable(), 8);
    game.Tap("GlobalUI/Back");
    game.WaitUntil("the viewer to close", [] { return !SupportEditPlayer::Inst()->IsOpen(); });
}

} // namespace

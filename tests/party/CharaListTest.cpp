/*
 * Drives the character picker through its real scene in a served game, and checks what each mode
 * lists, in which order, what may be picked and what is reported. The fixture gives the characters
 * and a party, loads the scene and records the window's events. Most tests set a mode, open the
 * window, run two frames for the grid to fill and then read it by management ids. The last ones
 * take CharaListUI from PlayIn to the end of its menu, and reset looks through the server.
 */
#include "data/save/LocalSaveData.h"
#include "party/chara_list/CharaListScroll.h"
#include "party/chara_list/CharaListScrollItem.h"
#include "party/chara_list/CharaListUI.h"
#include "party/chara_list/CharaListWindow.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "quest/model/QuestManager.h"
#include "quest/tables/EventQuestDropExtDB.h"
#include "support/Belongings.h"
#include "support/ServedGame.h"
#include "system/scene/SceneLoader.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/overlays/GlobalUI.h"

namespace {

using Ids = std::vector<int64_t>;
using Mode = CharaListScroll::eMode;

// Links the bonus row in the fixture's table with the event the tests select; both must name the
// same event.
constexpr int BONUS_EVENT = 5;

/// The picker of the edit scene's list, over six characters of the real cards. 1 and 2 are two forms of one person,
/// and so are 3 and 4; 5 and 6 are two more people. Card 10100 brings a bonus in event 5.
class Picker : public ServedGame {
protected:
    Picker() {
        UseTables({MakeTable<EventQuestDropExtDB>("EventQuestDropExt", {{BONUS_EVENT, 10100, {40}, {2}}})});
        // Leaves just the six given below, so a record's index is its id less one: at(2) is
        // character 3. The third argument is the level, which decides much of the expected order.
        player.UserCharaDatas().clear();
        GiveChara(1, 10000, 10, 50);
        GiveChara(2, 10001, 30, 50);
        GiveChara(3, 10100, 20, 50);
        GiveChara(4, 10110, 19, 50);
        GiveChara(5, 10300, 40, 50);
        GiveChara(6, 10400, 25, 50);
        party->ClearSlotAll();
        // Slot 0 holds 5 and slot 1 holds 1; the later slots stay empty until a test fills them.
        party->SetMemberAt(0, 5);
        party->SetMemberAt(1, 1);
        player.SetUserBattlePartyDatas({party});

        SceneLoader& loader = *SceneLoader::Inst();
        loader.AdditiveChildSceneAsync(eChildSceneID::CharaListUI);
        // The scene may be activated only once it is loaded. EXPECT is used because a fatal
        // assertion cannot stand in a constructor.
        EXPECT_TRUE(RunUntil([&] { return loader.IsCompleteAdditiveChildScene(eChildSceneID::CharaListUI); }));
        loader.ActivationChildScene(eChildSceneID::CharaListUI);
        RunFrames(2);
        ui = UIUtility::GetMenuComponent<CharaListUI>("Edit_CharaListUI");
        window = ui->Window();
        scroll = window->Scroll();
        // Taps go in through the scroll or a cell and are recorded at the window, so the tests see
        // what the picker passes on.
        window->OnClickChara() += Unowned([this](int64_t id) { clicked.push_back(id); });
        window->OnClickRemove() += Unowned([this] { ++removed; });
        window->OnSelect() += Unowned([this](int64_t id) { selected.push_back(id); });
    }

    /// Management ids in the order of the grid.
    Ids Listed() const {
        Ids ids;
        // An entry holds an index into the player's characters, not an id, so it must be looked up
        // in the present list.
        for (const Ref<CharaListScrollItemData>& entry : scroll->GetShownData()) {
            ids.push_back(player.UserCharaDatas().at(entry->m_CharaIdx)->MngID());
        }
        return ids;
    }

    /// Those that may be picked, in the order of the grid.
    Ids Pickable() const {
        Ids ids;
        for (const Ref<CharaListScrollItemData>& entry : scroll->GetShownData()) {
            if (entry->m_IsEnable) {
                ids.push_back(player.UserCharaDatas().at(entry->m_CharaIdx)->MngID());
            }
        }
        return ids;
    }

    // Gives null for a character that is filtered out, so the tests look into entries of listed
    // ones only.
    Ref<CharaListScrollItemData> Entry(int64_t mngID) const {
        for (const Ref<CharaListScrollItemData>& entry : scroll->GetShownData()) {
            if (player.UserCharaDatas().at(entry->m_CharaIdx)->MngID() == mngID) {
                return entry;
            }
        }
        return nullptr;
    }

    Handle<CharaListScrollItem> CellOf(int64_t mngID) const {
        for (const Handle<CharaListScrollItem>& cell :
             scroll->GetNode()->GetComponentsInChildren<CharaListScrollItem>()) {
            // Matches the very entry rather than an index, since cells are handed other entries as
            // the list changes.
            if (cell->GetItemData() == Entry(mngID)) {
                return cell;
            }
        }
        return nullptr;
    }

    void TapRemoveCell() const {
        const auto cells = scroll->GetNode()->GetComponentsInChildren<CharaListScrollRemoveItem>();
        ASSERT_EQ(cells.size(), 1u);
        cells.front()->OnClickCallBack();
    }

    void OpenPartySlot(int slot) {
        // The mode goes before Open, which builds the list from it. Parties and slots count from
        // 0.
        ui->SetPartyEditMode(0, slot);
        window->Open();
        RunFrames(2);
    }

    const Ref<UserBattlePartyData> party = MakeRef<UserBattlePartyData>();
    Handle<CharaListUI> ui;
    Handle<CharaListWindow> window;
    Handle<CharaListScroll> scroll;
    Ids clicked;
    // A room reports a tap by OnSelect and the other modes by OnClickChara, hence two records.
    Ids selected;
    int removed = 0;
};

TEST_F(Picker, APartySlotListsTheMembersFirstAndLocksOtherFormsOfThem) {
    OpenPartySlot(2);
    // Slot 2 is empty, so there is nothing to remove.
    EXPECT_FALSE(scroll->IsRemoveIconShown());
    // By slot, then by level, whatever the key.
    EXPECT_EQ(Listed(), (Ids{5, 1, 4, 3, 6, 2}));
    // After the members 5 and 1 come the levels 19, 20, 25 and 30. Only 2 is locked, being 1's
    // other form; 3 and 4 are one person too, but neither is in the party.
    EXPECT_EQ(Pickable(), (Ids{5, 1, 4, 3, 6}));
    EXPECT_EQ(window->SelectCharaMngID(), -1);

    scroll->OnClickIcon()(3);
    EXPECT_EQ(clicked, Ids{3});
    // Closing by a choice is not a cancel, though the window goes away in both cases.
    EXPECT_FALSE(window->IsCanceled());
    EXPECT_TRUE(window->IsHideOrOut());
}

TEST_F(Picker, TheRemoveCellStandsFirstOnlyForAFilledSlotAndReportsTheRemoval) {
    OpenPartySlot(1);
    ASSERT_TRUE(scroll->IsRemoveIconShown());
    // The characters make room for it.
    const Handle<Node> removeCell =
        scroll->GetNode()->GetComponentsInChildren<CharaListScrollRemoveItem>().front()->GetNode();
    // The remove cell must share the row of the first character and stand to its left.
    const Handle<Node> firstCell = CellOf(Listed().front())->GetNode();
    EXPECT_EQ(removeCell->AnchoredPosition().y, firstCell->AnchoredPosition().y);
    EXPECT_LT(removeCell->AnchoredPosition().x, firstCell->AnchoredPosition().x);
    TapRemoveCell();
    EXPECT_EQ(removed, 1);
    EXPECT_TRUE(clicked.empty());
    // A removal has its own event: it leaves no chosen id, yet it does not count as a cancel.
    EXPECT_EQ(window->SelectCharaMngID(), -1);
    EXPECT_FALSE(window->IsCanceled());

    // Lets the window finish closing before it is opened for another slot.
    RunSeconds(1);
    OpenPartySlot(3);
    EXPECT_FALSE(scroll->IsRemoveIconShown());
}

TEST_F(Picker, ARoomHoldsEachPersonOnceAndItsFirstSlotIsNeverEmptied) {
    // Counts the presses that reach the callback set before the picker opened.
    int earlierBacks = 0;
    game.GetGlobalUI()->SetSceneInfo(eBackButtonIconType::Back, eSceneInfo::Room);
    game.GetGlobalUI()->SetBackButtonCallBack(Unowned([&](bool) { ++earlierBacks; }));
    // The list names who stands in each slot, -1 for nobody, and the number after it is the slot
    // being edited.
    window->OpenRoom({3, 1, -1}, 1);
    RunFrames(2);
    EXPECT_TRUE(scroll->IsRemoveIconShown());
    // 1 stands in the edited slot, 3 in another, and 4 is 3's other form.
    EXPECT_EQ(Pickable(), (Ids{6, 2, 5}));
    // The mark belongs to the edited slot alone: 3 is locked but unmarked. 2 may be picked
    // although it is 1's other form, as it would take 1's place.
    EXPECT_TRUE(Entry(1)->m_IsMarked);
    EXPECT_EQ(Entry(1)->m_SelectCharaIdx, 1);
    EXPECT_FALSE(Entry(3)->m_IsMarked);
    EXPECT_TRUE(CellOf(1)->GetNode()->FindDescendant("InSlot")->IsActiveSelf());

    // The room decides itself when the choice is final.
    scroll->OnClickIcon()(6);
    EXPECT_EQ(selected, Ids{6});
    EXPECT_TRUE(window->IsOpen());
    EXPECT_FALSE(window->IsHideOrOut());

    // The header's back button closes the picker first, and afterwards reaches the screen again.
    game.GetGlobalUI()->OnClickBackButtonCallBack();
    RunSeconds(1);
    EXPECT_FALSE(window->IsOpen());
    EXPECT_TRUE(window->IsCanceled());
    // The last tap is kept even after a cancel, so the id alone does not tell how the picker
    // ended.
    EXPECT_EQ(window->SelectCharaMngID(), 6);
    EXPECT_EQ(earlierBacks, 0);
    game.GetGlobalUI()->OnClickBackButtonCallBack();
    EXPECT_EQ(earlierBacks, 1);

    // Slot 0 is filled by 3 and still offers no removal.
    window->OpenRoom({3, 1, -1}, 0);
    RunFrames(2);
    EXPECT_FALSE(scroll->IsRemoveIconShown());
}

TEST_F(Picker, TrainingLocksBusyPeopleAndLowLevelsButNotWhoStandsOnlyAtTheEditedPlace) {
    // Two places with two slots each; the first slot of the first place is edited, and level 20 is
    // the least allowed.
    window->OpenTraining({{3, -1}, {1, 5}}, 0, 0, 20);
    RunFrames(2);
    // Those in the slots first, by their place.
    EXPECT_EQ(Listed(), (Ids{3, 1, 5, 4, 6, 2}));
    // 4 is below level 20, and 2 is 1's other form.
    EXPECT_EQ(Pickable(), (Ids{3, 6}));
    EXPECT_TRUE(scroll->IsRemoveIconShown());
    EXPECT_EQ(Entry(1)->m_TrainingSlotIdx, 1);
    EXPECT_EQ(Entry(3)->m_TrainingSlotIdx, 0);
    EXPECT_TRUE(Entry(5)->m_IsMarked);
    EXPECT_FALSE(Entry(6)->m_IsMarked);
}

TEST_F(Picker, TheAbilityListShowsOnlyRareCardsWithBoardsFirstAndStaysOpenOnATap) {
    // Gives a board to 4 alone, which therefore leads the list; 1, 2 and 5 follow by level 10, 30
    // and 40.
    const auto board = player.UserAbilityDatas().emplace_back(MakeRef<UserAbilityData>());
    board->SetCharaMngID(4);
    ui->SetAbilityListupMode();
    window->Open();
    RunFrames(2);
    EXPECT_EQ(Listed(), (Ids{4, 1, 2, 5}));
    EXPECT_TRUE(Entry(4)->m_IsMarked);
    // Without a board to give, those without one are tinted, yet may still be picked.
    EXPECT_FALSE(Entry(4)->m_CantSelect);
    EXPECT_TRUE(Entry(1)->m_CantSelect);
    EXPECT_EQ(Pickable(), (Ids{4, 1, 2, 5}));

    scroll->OnClickIcon()(2);
    EXPECT_EQ(clicked, Ids{2});
    EXPECT_FALSE(window->IsHideOrOut());
}

TEST_F(Picker, TheEventBonusButtonListsOnlyBonusCharactersAndSavesAChangeOnClose) {
    LocalSaveData& settings = *LocalSaveData::Inst();
    // The setting is kept outside the window, so the test starts it from a known state.
    settings.SetEventBonusFilter(false);
    ui->SetViewMode();
    window->Open();
    EXPECT_FALSE(window->GetEnableEventFilterButton());

    window->Close();
    RunSeconds(1);
    // The button is on only with a bonus event selected, so the event is set up before the window
    // opens again.
    game.QuestMng()->GetSelectQuest().SetupEvent(1, 1, 100, BONUS_EVENT);
    window->Open();
    RunFrames(2);
    ASSERT_TRUE(window->GetEnableEventFilterButton());
    EXPECT_EQ(Count(Listed()), 6);
    window->OnClickEventFilterButtonCallBack();
    RunFrames(2);
    // Card 10100 is 3's. Its other form, 4, has card 10110 and no bonus, so the bonus goes by card
    // and not by person.
    EXPECT_EQ(Listed(), Ids{3});
    EXPECT_EQ(window->GetNode()->FindDescendant("Count")->FindDescendant("Value")->GetComponent<Text>()->GetText(),
              "1");
    // The button changes the list at once, but the setting is written by Close, so it is still
    // off.
    EXPECT_FALSE(settings.EventBonusFilter());

    window->Close();
    EXPECT_TRUE(settings.EventBonusFilter());
    RunSeconds(1);
    window->Open();
    RunFrames(2);
    EXPECT_EQ(Listed(), Ids{3});
}

TEST_F(Picker, CellsShowTheirLabelsInTurnAndLetTheDetailOpenFromADarkCell) {
    // Character 3 is new, in the party and on a bonus card, but has no board.
    player.UserCharaDatas().at(2)->SetIsNew(true);
    party->SetMemberAt(2, 3);
    game.QuestMng()->GetSelectQuest().SetupEvent(1, 1, 100, BONUS_EVENT);
    OpenPartySlot(4);
    const Handle<Node> cell = CellOf(3)->GetNode();
    std::set<std::string> shown;
    // The labels take turns, so a single frame would not show them all; those seen over 150 frames
    // are gathered.
    for (int frame = 0; frame < 150; ++frame) {
        RunFrames(1);
        for (const char* label : {"Party", "Bonus", "Board"}) {
            if (cell->FindDescendant(label)->IsActiveInHierarchy()) {
                shown.insert(label);
            }
        }
    }
    EXPECT_EQ(shown, (std::set<std::string>{"Party", "Bonus"}));
    EXPECT_FALSE(cell->FindDescendant("New")->IsActiveSelf());

    // 2 is dark: a tap does nothing, but a hold reaches the picker.
    const Handle<CharaListScrollItem> dark = CellOf(2);
    int holds = 0;
    window->OnHoldChara() += Unowned([&](int64_t) { ++holds; });
    // 2 is locked as the other form of member 1. The cell itself drops the tap, which is why its
    // own callbacks are used and not the scroll's.
    dark->OnClickCallBack();
    dark->OnHoldCallBack();
    EXPECT_TRUE(clicked.empty());
    EXPECT_EQ(holds, 1);

    window->Close();
    RunSeconds(1);
    ui->SetViewChangeMode();
    window->Open();
    RunFrames(2);
    // Only a card with one earlier form may change its look; the others neither click nor hold.
    EXPECT_EQ(Pickable(), Ids{2});
    CellOf(1)->OnHoldCallBack();
    EXPECT_EQ(holds, 1);
}

TEST_F(Picker, ACellGivenOneEntryAfterAnotherTakesEachOnesLockAndTint) {
    // Gives what an entry may change on its cell: whether the button answers, and the colour of
    // the picture.
    const auto looks = [&](int64_t mngID) {
        const Handle<CharaListScrollItem> cell = CellOf(mngID);
        const Handle<Image> picture = cell->GetNode()->FindDescendant("Body")->GetComponentInChildren<Image>();
        return std::pair(cell->GetComponent<CustomButton>()->Interactable(), picture->GetColor());
    };
    // Closes fully before the mode changes, so the cells get new entries while the window and its
    // nodes stay the same.
    const auto reopen = [&](const std::function<void()>& setMode) {
        window->Close();
        RunSeconds(1);
        setMode();
        window->Open();
        RunFrames(2);
    };
    ui->SetViewMode();
    window->Open();
    RunFrames(2);
    // The view mode neither locks nor tints, so its look is the measure for the later ones.
    const auto plain = looks(1);
    ASSERT_TRUE(plain.first);

    player.UserAbilityDatas().emplace_back(MakeRef<UserAbilityData>())->SetCharaMngID(4);
    reopen([&] { ui->SetAbilityListupMode(); });
    EXPECT_EQ(looks(4), plain);
    // Tint and lock are separate: a card without a board is tinted and still answers.
    EXPECT_TRUE(looks(1).first);
    EXPECT_NE(looks(1).second, plain.second) << "tinted";

    reopen([&] { ui->SetPartyEditMode(0, 2); });
    EXPECT_FALSE(looks(2).first) << "another form of a member";
    // 1 was tinted in the list before, so its plain look shows that the tint is taken back.
    EXPECT_EQ(looks(1), plain);

    reopen([&] { ui->SetViewMode(); });
    // Goes through all six, since a lock or tint left by an earlier mode could sit on any cell.
    for (int64_t mngID = 1; mngID <= 6; ++mngID) {
        EXPECT_EQ(looks(mngID), plain) << mngID;
    }
}

TEST_F(Picker, TheScreenEndsWithTheChoiceOrWithNoneAfterBack) {
    ui->SetPartyEditMode(0, 2);
    ui->Setup(false);
    ui->PlayIn();
    ASSERT_TRUE(RunUntil([&] { return ui->Step() == CharaListUI::eStep::Idle; }));
    // Leaving without a choice ends the menu with None.
    ui->PlayOut();
    ASSERT_TRUE(RunUntil([&] { return ui->IsMenuEnd(); }));
    EXPECT_EQ(ui->SelectButton(), CharaListUI::eButton::None);

    ui->SetPartyEditMode(0, 1);
    ui->Setup(true);
    ui->PlayIn();
    ASSERT_TRUE(RunUntil([&] { return ui->Step() == CharaListUI::eStep::Idle; }));
    // A hold ends the menu by itself, without PlayOut, and the screen keeps the character together
    // with the party and slot it was opened for.
    scroll->OnHoldIcon()(6);
    ASSERT_TRUE(RunUntil([&] { return ui->IsMenuEnd(); }));
    EXPECT_EQ(ui->SelectButton(), CharaListUI::eButton::CharaHold);
    EXPECT_EQ(ui->SelectCharaMngID(), 6);
    EXPECT_EQ(ui->PartyIndex(), 0);
    EXPECT_EQ(ui->MemberIndex(), 1);

    // The handlers of one showing go with it.
    ui->SetViewChangeMode();
    ui->Setup(false);
    ui->PlayIn();
    ASSERT_TRUE(RunUntil([&] { return ui->Step() == CharaListUI::eStep::Idle; }));
    EXPECT_TRUE(window->GetNode()->FindDescendant("ResetLooks")->IsActiveSelf());
    // The reset button belongs to this mode, but no character has another look yet, so it does not
    // answer.
    EXPECT_FALSE(window->GetNode()->FindDescendant("ResetLooks")->GetComponent<CustomButton>()->Interactable());
    scroll->OnClickIcon()(2);
    ASSERT_TRUE(RunUntil([&] { return ui->IsMenuEnd(); }));
    EXPECT_EQ(ui->SelectButton(), CharaListUI::eButton::Chara);
}

TEST_F(Picker, ResettingTheLooksReplacesTheRecordsOnlyWhenTheServerAgrees) {
    // Character 2 has card 10001 and now shows as 10000, which gives the reset something to undo.
    player.UserCharaDatas().at(1)->Param()->SetViewCharaID(10000);
    const auto reset = window->GetNode()->FindDescendant("ResetLooks")->GetComponent<CustomButton>();
    // Taps reset, confirms the question by its title and waits until the server has answered.
    const auto ask = [&] {
        window->OnClickViewChangeResetButtonCallBack();
        EXPECT_EQ(AnswerMessage().m_TitleText, "姿をすべて戻す");
        WaitForAnswer();
    };
    ui->SetViewChangeMode();
    ui->PlayIn();
    RunFrames(2);
    EXPECT_TRUE(reset->Interactable());
    EXPECT_TRUE(Entry(2)->m_IsMarked);

    server.RefuseOnce("player/character/reset_all_view", WWWTypes::ResultCode::ITEM_IS_SHORT);
    ask();
    // Closes the message that follows the refusal; the look and the button must be as before.
    AnswerMessage();
    EXPECT_EQ(player.UserCharaDatas().at(1)->Param()->ViewCharaID(), 10000);
    EXPECT_TRUE(reset->Interactable());

    // The answer holds character 2 alone. One record left of six shows that the list is replaced,
    // not merged.
    server.Answer("player/character/reset_all_view", R"({"managedCharacters": [
        {"managedCharacterId": 2, "characterId": 10001, "viewCharacterId": 10001, "level": 30, "levelLimit": 50}]})");
    ask();
    // The refused request counts too.
    EXPECT_EQ(server.CountOf("player/character/reset_all_view"), 2);
    ASSERT_EQ(Count(player.UserCharaDatas()), 1);
    EXPECT_EQ(player.UserCharaDatas().front()->Param()->ViewCharaID(), 10001);
    EXPECT_FALSE(reset->Interactable());
    EXPECT_EQ(Listed(), Ids{2});
    EXPECT_FALSE(Entry(2)->m_IsMarked);
}

} // namespace

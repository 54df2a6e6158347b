/*
 * Plays the character list as a player would, by taps on named nodes, and checks the outcome both
 * in the texts on screen and in the live list, party and user data. The fixture starts a game and
 * opens the list from the menu, so its tests begin on an idle browsing list. From there they
 * filter and sort, open a character's detail, or push EditMain into the party slot and
 * look-changing variants of the same list. The last test has no fixture, because it must set a
 * flag before the list entry is tapped. Steps that start a transition are followed by a wait, as
 * the checks after them read live objects.
 */
#include "character/CharacterParam.h"
#include "character/detail/CharaDetailPlayer.h"
#include "data/player/UserDataManager.h"
#include "data/save/LocalSaveData.h"
#include "menu/MenuMain.h"
#include "party/EditManager.h"
#include "party/chara_list/CharaListScroll.h"
#include "party/chara_list/CharaListScrollItem.h"
#include "party/chara_list/CharaListUI.h"
#include "party/chara_list/CharaListWindow.h"
#include "party/edit/EditMain.h"
#include "party/ui/EditViewChangeUI.h"
#include "party/ui/PartyEditMainGroup.h"
#include "party/ui/PartyEditUI.h"
#include "party/ui/PartyPages.h"
#include "party/ui/PartyScroll.h"
#include "party/ui/ViewSelect.h"
#include "platform/scene/Scene.h"
#include "support/GameJourney.h"
#include "support/WorldTest.h"
#include "system/GameGlobalParameter.h"
#include "ui/framework/overlays/OverlayUIPlayerManager.h"
#include "ui/framework/overlays/header/GlobalSceneInfoWindow.h"

namespace {

constexpr const char* LIST = "Edit_CharaListUI";

class CharacterListJourney : public testing::Test {
protected:
    void SetUp() override {
        game.StartToMenu();
        OpenList();
    }

    // Must start on the menu, which is where game.Restart() leaves the tests that call this again.
    // The order of the waits matters: the second one dereferences Screen() without a null check,
    // so the Sort button has to be there first.
    void OpenList() {
        game.Tap("MenuTopUI/CharaList");
        game.WaitUntilTouchable("Edit_CharaListUI/Sort");
        game.WaitUntil("the list to settle", [] { return Screen()->Step() == CharaListUI::eStep::Idle; });
    }

    // Looks the list up afresh on each call and returns null when its node is not in the world.
    // Tests therefore never hold a handle to a list that has since closed, and can use null as the
    // sign that it is gone.
    static Handle<CharaListUI> Screen() {
        const Handle<Node> root = Node::FindInWorld(LIST);
        return root ? root->GetComponent<CharaListUI>() : nullptr;
    }

    /// The card ids of the listed characters, in the order of the list.
    static std::vector<int> ListedCards() {
        // Reads the data behind the scroll, not the cells. The list must be on screen, since
        // neither lookup is checked for null.
        const auto scroll = Node::FindInWorld(LIST)->FindDescendant("List")->GetComponent<CharaListScroll>();
        std::vector<int> cards;
        for (const Ref<CharaListScrollItemData>& entry : scroll->GetShownData()) {
            // An entry holds an index into the player's characters, not a card id: m_CharaIdx 3
            // means the fourth owned character, whose Param then gives the card id.
            cards.push_back(UserDataManager::Current().UserCharaDatas().at(entry->m_CharaIdx)->Param()->CharaID());
        }
        return cards;
    }

    // Serves the filter and the sort overlay alike, as both confirm with Window/Decide. Waiting
    // until neither is open keeps the caller from reading the list while an overlay is still
    // ending.
    void Decide() {
        game.Tap("Window/Decide");
        game.WaitUntil("the overlay to end", [] {
            const auto& overlays = GameSystem::Inst()->OverlayUIMng();
            return !overlays->IsOpen(eOverlaySceneID::Filter) && !overlays->IsOpen(eOverlaySceneID::Sort);
        });
    }

    // A second of game time passes before the picture, so it shows the state a second after the
    // last step, not the moment that step finished.
    void Shoot(const std::string& name) {
        game.RunSeconds(1);
        game.Screenshot("character/" + name);
    }

    GameJourney game;
};

TEST_F(CharacterListJourney, ListsEveryCharacterWithItsIconLevelAndMarks) {
    // The total is checked twice, in the counter's text and in the list's data, so a counter that
    // disagrees with the list fails.
    EXPECT_EQ(game.TextOf("Count/Value"), "12");
    EXPECT_EQ(Count(ListedCards()), 12);
    // The remove icon belongs to a filled party slot; a list opened for browsing must not offer
    // it.
    EXPECT_FALSE(Screen()->Window()->Scroll()->IsRemoveIconShown());
    // The starter's newcomer carries its mark, and a level that the frame shows.
    EXPECT_TRUE(game.ShowsText("NEW"));
    EXPECT_TRUE(game.ShowsText("50"));
    // Only the first entry spells out std::tuple. The braces after it convert to the type deduced
    // from that one, so whichever entry comes first has to keep it.
    for (const auto& [name, width, height] :
         {std::tuple{"list_16x9", 1334, 750}, {"list_4x3", 1024, 768}, {"list_2x1", 1600, 800}}) {
        game.Resize(width, height);
        Shoot(name);
    }
}

TEST_F(CharacterListJourney, FilterAndSortChangeTheListAndSurviveARestart) {
    const std::vector<int> unsorted = ListedCards();
    game.Tap("Edit_CharaListUI/Filter");
    game.WaitUntilTouchable("Window/Decide");
    // The option is found by its visible label, "fire", searched only under the overlay's Window,
    // so the same text elsewhere is not tapped.
    game.Tap(ByText("炎", "Window"));
    Decide();
    const std::vector<int> fiery = ListedCards();
    // Strictly fewer: the filter has to drop at least one character, otherwise the later checks
    // could not tell a filtered list from a full one.
    EXPECT_LT(Count(fiery), Count(unsorted));
    EXPECT_EQ(game.TextOf("Count/Value"), std::to_string(fiery.size()));

    game.Tap("Edit_CharaListUI/Sort");
    game.WaitUntilTouchable("Window/Decide");
    // The labels mean "rarity" and "descending". The filter stays on meanwhile, so sorting may
    // reorder the fire characters but must not change how many there are.
    game.Tap(ByText("レアリティ", "Window"));
    game.Tap(ByText("降順", "Window"));
    Decide();
    const std::vector<int> sorted = ListedCards();
    EXPECT_EQ(Count(sorted), Count(fiery));
    Shoot("filtered");

    game.Restart();
    OpenList();
    // Vectors compare element by element, so this covers both settings at once: a lost filter
    // changes the members, a lost sort changes their order.
    EXPECT_EQ(ListedCards(), sorted);
    EXPECT_EQ(game.TextOf("Count/Value"), std::to_string(sorted.size()));
}

TEST_F(CharacterListJourney, ATapOpensTheDetailAndClosingItRestoresTheListWithoutTheNewMark) {
    const std::vector<int> cards = ListedCards();
    // Finds the first listed character that still counts as new. The iterator is kept because its
    // position in the list is needed for the tap as well as its card id.
    const auto newcomer = std::ranges::find_if(
        cards, [](int card) { return UserDataManager::Current().GetUserCharaDataByCharaID(card)->IsNew(); });
    ASSERT_NE(newcomer, cards.end());
    const int card = *newcomer;
    const auto sceneTitle = [&] { return game.Get<GlobalSceneInfoWindow>("GlobalUI")->CurrentSceneInfo(); };
    const eSceneInfo title = sceneTitle();
    EXPECT_EQ(title, eSceneInfo::CharaList);
    ASSERT_TRUE(game.ShowsText("NEW"));

    // The distance from the start is the cell's index: a newcomer listed fifth gives 4 and taps
    // CharaListScrollItem[4]. This relies on the cells following the order of the list's data.
    game.Tap(Format("List/CharaListScrollItem[{0}]", newcomer - cards.begin()));
    game.WaitUntilTouchable("StatusTab/Breakdown");
    EXPECT_EQ(Screen()->Window()->Step(), CharaListWindow::eStep::CharaDetail);
    const CharacterParam& param = *UserDataManager::Current().GetUserCharaDataByCharaID(card)->Param();
    // Both numbers are right-aligned to three places, so level 50 of 60 reads "Lv 50 /  60", with
    // two spaces after the slash.
    EXPECT_EQ(game.TextOf("StatusTab/Level/Level"), fmt::format("Lv{:>3} / {:>3}", param.Lv(), param.MaxLv()));
    EXPECT_EQ(sceneTitle(), eSceneInfo::CharaDetail);
    // The 16:9 size comes last on purpose of order: the rest of the test goes on at 1334 by 750.
    for (const auto& [name, width, height] :
         {std::tuple{"list_detail_4x3", 1024, 768}, {"list_detail_2x1", 1600, 800}, {"list_detail_16x9", 1334, 750}}) {
        game.Resize(width, height);
        Shoot(name);
    }
    game.Tap("StatusTab/Breakdown");
    game.WaitUntil("the breakdown", [&] { return game.Shows("StateDetail/Content/Total"); });
    Shoot("list_breakdown");
    // Back closes only the breakdown window. The detail under it stays open until GlobalUI/Back is
    // tapped, which must wait until the breakdown has gone.
    game.Back();
    game.WaitUntilGone("StateDetail/Content/Total");

    game.Tap("GlobalUI/Back");
    game.WaitUntil("the list to take input again",
                   [] { return Screen()->Window()->Step() == CharaListWindow::eStep::Idle; });
    EXPECT_FALSE(CharaDetailPlayer::Inst()->IsOpen());
    EXPECT_EQ(sceneTitle(), title);
    // Clearing the mark must not disturb the list: the same cards have to come back in the same
    // order.
    EXPECT_EQ(ListedCards(), cards);
    EXPECT_FALSE(game.ShowsText("NEW"));
    Shoot("list_after_detail");

    // The list still answers, and its back button leaves for the menu.
    game.Tap("Edit_CharaListUI/Sort");
    game.WaitUntilTouchable("Window/Decide");
    Decide();
    game.Tap("Header/Back");
    game.WaitUntilTouchable("MenuTopUI/CharaList");
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_EQ(MenuMain::GetLaunchChildScene(), MenuMain::eLaunchChildScene::Top);

    // The mark was cleared in the running game above; after a restart its absence shows that the
    // change was kept.
    game.Restart();
    OpenList();
    EXPECT_FALSE(game.ShowsText("NEW"));
}

// Opens the same slot three times: to fill it, to empty it with the remove item, and to leave by
// Back with nothing changed.
TEST_F(CharacterListJourney, APartySlotTakesTheTappedCharacterOrIsEmptiedAndLeavesAPartyAsItWasOnBack) {
    UserDataManager& player = UserDataManager::Current();
    // One party, with the fourth owned character in slot 0 and slot 2 left empty. The test keeps
    // this reference and later reads the game's changes through it, so the player data must go on
    // using the same object.
    const auto party = MakeRef<UserBattlePartyData>();
    party->SetMemberAt(0, player.UserCharaDatas().at(3)->MngID());
    player.SetUserBattlePartyDatas({party});
    LocalSaveData::Inst()->SetSelectedPartyIndex(0);
    // Slot index 2 is the one under test throughout. It must agree with the Child(2) tapped in
    // openSlot and with the GetMemberAt(2) checks.
    game.Root().GlobalParam()->SetSelectedPartyMemberIndex(2);
    const auto edit = Node::FindInWorld("EditMain")->GetComponent<EditMain>();
    // The first time from the browsing list; afterwards by a tap on the party screen's slot.
    bool isOnPartyScreen = false;
    const auto openSlot = [&] {
        if (isOnPartyScreen) {
            const auto ui = Node::FindInWorld("Edit_PartyEditUI")->GetComponent<PartyEditUI>();
            for (const auto& page : ui->GetNode()->GetComponentsInChildren<PartyPanel>()) {
                // Several party pages can exist side by side; only the one whose position the
                // scroll has selected belongs to the party on show, so the slot is tapped there.
                if (page->PosIdx() == ui->MainGroup()->Scroll()->GetNowSelect()) {
                    game.Tap(Target(Handle<Node>(page->GetNode()->FindDescendant("Row")->Child(2))));
                }
            }
        } else {
            edit->SetNextState(EditMain::STATE_CHARALIST_PARTY_EDIT);
        }
        // Idle alone is not enough: on the first round the browsing list is already idle, so the
        // mode must have changed too. Screen() is checked because coming from the party screen the
        // list may not exist yet.
        game.WaitUntil("the slot's list", [&] {
            return Screen() && Screen()->Window()->Scroll()->Mode() == CharaListScroll::eMode::PartyEdit &&
                   Screen()->Step() == CharaListUI::eStep::Idle;
        });
    };
    // The list hands the slot back to the party screen, which shows the change.
    game.Server().Answer("player/tutorial/tip/add");
    const auto backToPartyScreen = [&](const std::function<void()>& act) {
        act();
        // Only the first arrival at the party screen brings up the tips. Setting the flag here
        // also switches openSlot from the state change to a tap on the slot.
        if (!isOnPartyScreen) {
            game.WaitUntil("the tips", [&] { return game.CanTouch("TipsWindow/Close"); });
            game.Tap("TipsWindow/Close");
            isOnPartyScreen = true;
        }
        game.WaitUntil("the party screen", [&] {
            const auto root = Node::FindInWorld("Edit_PartyEditUI");
            const auto ui = root ? root->GetComponent<PartyEditUI>() : nullptr;
            return ui && ui->Step() == PartyEditUIBase::eStep::Idle;
        });
    };

    openSlot();
    // The party's existing member has to head the list, which makes index 1 below the first
    // character outside the party.
    EXPECT_EQ(ListedCards().front(), player.UserCharaDatas().at(3)->Param()->CharaID());
    EXPECT_FALSE(Screen()->Window()->Scroll()->IsRemoveIconShown());
    Shoot("party_slot");
    // A hold shows the detail over the slot's list, and the list goes on as it was.
    game.Hold("List/CharaListScrollItem[2]");
    game.WaitUntilTouchable("StatusTab/Breakdown");
    EXPECT_EQ(Screen()->Window()->Step(), CharaListWindow::eStep::CharaDetail);
    game.Tap("GlobalUI/Back");
    game.WaitUntil("the slot's list to take input again",
                   [] { return Screen()->Window()->Step() == CharaListWindow::eStep::Idle; });
    EXPECT_EQ(Screen()->Window()->Scroll()->Mode(), CharaListScroll::eMode::PartyEdit);
    // -1 stands for an empty slot. Holding a cell opens the detail but must not put that character
    // in the party.
    EXPECT_EQ(party->GetMemberAt(2), -1);
    // The id is read before the tap, since the tap closes the list that the index comes from.
    const int64_t second =
        player.UserCharaDatas().at(Screen()->Window()->Scroll()->GetShownData().at(1)->m_CharaIdx)->MngID();
    backToPartyScreen([&] { game.Tap("List/CharaListScrollItem[1]"); });
    EXPECT_EQ(party->GetMemberAt(2), second);

    openSlot();
    EXPECT_TRUE(Screen()->Window()->Scroll()->IsRemoveIconShown());
    Shoot("party_slot_filled");
    backToPartyScreen([&] { game.Tap("List/CharaListScrollRemoveItem"); });
    EXPECT_EQ(party->GetMemberAt(2), -1);

    openSlot();
    // A copy taken before the list is left, so the comparison is between the party before and
    // after Back.
    const std::vector<int64_t> members = party->CharaMngIDs();
    backToPartyScreen([&] { game.Tap("Header/Back"); });
    EXPECT_EQ(party->CharaMngIDs(), members);
}

TEST_F(CharacterListJourney, ALookIsPickedOnlyAmongEvolvedCardsAfterTheTip) {
    UserDataManager& player = UserDataManager::Current();
    // The starter save must own card 10001, because the search result is dereferenced at once.
    const auto evolved = *std::ranges::find_if(player.UserCharaDatas(), [](const Ref<UserCharacterData>& chara) {
        return chara->Param()->CharaID() == 10001;
    });
    const auto edit = Node::FindInWorld("EditMain")->GetComponent<EditMain>();
    // The browsing list that the fixture opened is idle as well, so the mode has to be part of the
    // condition.
    const auto waitForMode = [&](CharaListScroll::eMode mode) {
        game.WaitUntil("the list", [&] {
            return Screen()->Window()->Scroll()->Mode() == mode && Screen()->Step() == CharaListUI::eStep::Idle;
        });
    };
    // The tip is the one thing here that asks the server.
    game.Server().Answer("player/tutorial/tip/add");
    edit->SetNextState(EditMain::STATE_CHARALIST_VIEWCHANGE);
    game.Tap("TipsWindow/Close");
    waitForMode(CharaListScroll::eMode::ViewChange);
    // Nobody wears another look yet.
    EXPECT_FALSE(game.CanTouch("Edit_CharaListUI/ResetLooks"));
    EXPECT_TRUE(game.Shows("Edit_CharaListUI/ResetLooks"));
    Shoot("view_change");
    // Picks the cell by its level text. The check on SelectedCharaMngID at the end confirms that
    // this cell was the evolved card.
    game.Tap(ByText("50", "List"));
    game.WaitUntil("the look's screen", [] {
        const auto root = Node::FindInWorld("Edit_ViewChangeUI");
        return root && root->GetComponent<EditViewChangeUI>()->SelectWindow()->IsIdle();
    });
    EXPECT_EQ(game.Root().GlobalParam()->SelectedCharaMngID(), evolved->MngID());
}

// Stands outside the fixture, whose SetUp would already have tapped the list entry before the flag
// could be set.
TEST(CharacterListEntryJourney, TheUpgradeShortcutAsksForTheEnhanceMenuOnce) {
    GameJourney game;
    game.StartToMenu();
    game.Root().GlobalParam()->SetIsMenuUpgradeStart(true);
    game.Tap("MenuTopUI/CharaList");
    // The enhance menu, with its own four buttons.
    game.WaitUntilTouchable("Edit_EditTopUI/Upgrade");
    for (const char* shown : {"Upgrade", "LimitBreak", "Evolution", "Ability"}) {
        EXPECT_TRUE(game.CanTouch(std::string("Edit_EditTopUI/") + shown)) << shown;
    }
    EXPECT_FALSE(game.Shows("Edit_EditTopUI/PartyEdit"));
    // Opening the menu uses the flag up, so the next tap on the entry is not redirected again.
    EXPECT_FALSE(game.Root().GlobalParam()->IsMenuUpgradeStart());
    EXPECT_EQ(Node::FindInWorld("EditMain")->GetComponent<EditMain>()->TopType(), EditMain::eTopType::EnhanceTop);
}

} // namespace

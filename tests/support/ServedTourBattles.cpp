/*
 * Plays the tour's battle steps by tapping through the quest screens: a quest lost and then won, a
 * party member changed, and a battle cut off by a restart and resumed. Each step goes from the
 * home through OpenTheQuest to the party's screen. The two that fight go on through
 * StartTheBattle, TurnAutoOn and TakeTheResult, in that order, since each helper expects the
 * screen that the one before it left. The waits poll the live nodes, the running battle or the
 * server's orders, and what the battles showed is left in the tour's fields for the caller.
 */
#include "battle/BattleSystem.h"
#include "battle/BattleSystemData.h"
#include "battle/BattleUtility.h"
#include "battle/party/BattlePartyData.h"
#include "battle/result/BattleResultUI.h"
#include "battle/scene/BattleMain.h"
#include "data/player/UserDataManager.h"
#include "party/chara_list/CharaListScroll.h"
#include "party/chara_list/CharaListScrollItemData.h"
#include "party/ui/PartyEditMainGroup.h"
#include "party/ui/PartyEditUI.h"
#include "party/ui/PartyPages.h"
#include "party/ui/PartyScroll.h"
#include "quest/model/QuestManager.h"
#include "support/ServedTour.h"

namespace {

constexpr const char* CATEGORIES = "Quest_QuestCategorySelectUI";
constexpr const char* PARTS = "Quest_QuestMainPartSelectUI";
constexpr const char* QUESTS = "Quest_QuestSelectUI";
constexpr const char* SUPPORTS = "Quest_QuestFriendSelectUI";
constexpr const char* RESULT = "Battle_BattleResultUI";
constexpr const char* PARTY = "Edit_PartyEditUI";
/// Ten minutes of play: a battle by auto, the chapter's boss the longest.
constexpr int LONG_WAIT = 30 * 60 * 10;

std::string In(const char* screen, const std::string& what) {
    return std::string(screen) + "/" + what;
}

// Looked up afresh on each call, so no handle is kept over a restart. It is empty while no
// BattleMain node stands, so a wait that may begin before the battle has to test it before use.
Handle<BattleSystem> Battle() {
    const Handle<Node> scene = Node::FindInWorld("BattleMain");
    return scene ? scene->GetComponent<BattleMain>()->System() : Handle<BattleSystem>();
}

/// A member slot of the party on show; the pages beside it are drawn too.
Handle<Node> SlotOf(int slot) {
    // The party's screen must already be up, as its node is used without a test; callers first
    // wait for the Decide button.
    const Handle<PartyEditUI> ui = Node::FindInWorld(PARTY)->GetComponent<PartyEditUI>();
    for (const auto& page : ui->GetNode()->GetComponentsInChildren<PartyPanel>()) {
        // Only the page whose position is the scroll's current one counts; a slot of a
        // neighbouring page would be off to the side. With no such page the handle comes back
        // empty.
        if (page->PosIdx() == ui->MainGroup()->Scroll()->GetNowSelect()) {
            return page->GetNode()->FindDescendant("Row")->Child(slot);
        }
    }
    return {};
}

} // namespace

// Must start on the home. Tips are dismissed between the taps, as one may lie over the next screen
// and take the touch meant for it.
void ServedTour::OpenTheQuest(int quest) {
    game.Tap("Town_HomeUI/Quest");
    game.WaitUntilUncovered("Quest");
    DismissTips();
    game.Tap(In(CATEGORIES, "Row/Cell[0]"));
    DismissTips();
    // The story's first part, the only one that a new player has.
    game.Tap(In(PARTS, "Cell[0]"));
    TapTheQuest(quest);
}

void ServedTour::TapTheQuest(int quest) {
    // The cells are found by the quest's name on show, so the id is first turned into its name
    // through the first chapter's table. An id outside the table fails the test here, before any
    // tap.
    const auto chapter = std::ranges::find(FirstChapter::QUESTS, quest, &FirstChapter::Quest::id);
    ASSERT_NE(chapter, std::end(FirstChapter::QUESTS)) << "quest " << quest << " is not of the first chapter";
    const Target cell = ByText(chapter->name, QUESTS);
    game.WaitUntilTouchable(cell);
    game.Tap(cell);
    DismissTips();
}

// Expects the supports' list, which follows the party's Decide. Choosing a support brings the
// party's screen back, now with Start. The auto button taking touches is the sign that the battle
// has loaded and listens.
void ServedTour::StartTheBattle(int supportCell) {
    DismissTips();
    const std::string support = In(SUPPORTS, fmt::format("Cell[{}]", supportCell));
    game.WaitUntilTouchable(support);
    game.Tap(support);
    game.WaitUntilTouchable(In(PARTY, "Start"));
    game.Tap(In(PARTY, "Start"));
    game.WaitUntilTouchable("AutoButton", LONG_WAIT);
}

void ServedTour::TurnAutoOn() {
    // The device keeps the choice from the last battle, and a continue turns it off.
    game.WaitUntilTouchable("AutoButton", LONG_WAIT);
    // The button is a toggle, so the state is read first: a tap with auto already on would turn it
    // off, and the battle would wait for commands.
    if (!Battle()->Option().GetIsAuto()) {
        game.Tap("AutoButton");
    }
}

void ServedTour::TakeTheResult(const std::string& shot) {
    game.WaitUntil(
        "the result screen",
        [] {
            const Handle<Node> root = Node::FindInWorld(RESULT);
            return root && root->GetComponent<BattleResultUI>()->State() == BattleResultUI::STATE_WAIT;
        },
        LONG_WAIT);
    // First the experience that the player and the members gained.
    Shoot(shot + "_exp");
    // The condition does the work as well: each pass looks for the Next button and, failing that,
    // taps one thing that stands before it, then lets 15 frames run before looking again.
    game.WaitUntil(
        "the way out of the result",
        [&] {
            if (game.CanTouch(In(RESULT, "Item/Reorder/Next"))) {
                return true;
            }
            // A friendship that reached its next level tells what it unlocked.
            for (const std::string& next : {std::string("UnlockWindow/Window/Ok"), In(RESULT, "Tap")}) {
                if (game.CanTouch(next)) {
                    // One tap a pass, the unlock window before the screen's own Tap, since the
                    // first tap may change what can be touched.
                    game.Tap(next);
                    break;
                }
            }
            game.RunFrames(15);
            return false;
        },
        LONG_WAIT);
    Shoot(shot);
    // Taken while the result screen still stands, before Next leads away from it; the reference
    // keeps it for the caller afterwards.
    result = game.Root().QuestMng()->GetResult();
    game.Tap(In(RESULT, "Item/Reorder/Next"));
    // A guest who lent a support may be asked for friendship; this player declines.
    game.WaitUntil("the way to the quests", [&] {
        // The result's node being gone is what ends this wait. The two questions below may come or
        // not, so each pass answers whichever can be touched.
        if (!Node::FindInWorld(RESULT)) {
            return true;
        }
        if (game.CanTouch(In(RESULT, "Propose/No"))) {
            game.Tap(In(RESULT, "Propose/No"));
        }
        // Once enough quests are cleared the game asks for a review in the store; this player answers later.
        if (const std::string later = In(RESULT, "Review/Window/WindowFrame(Clone)/Box/Area/Content/No");
            game.CanTouch(later)) {
            game.Tap(later);
        }
        game.RunFrames(4);
        return false;
    });
    game.WaitUntilUncovered("Quest");
}

void ServedTour::LoseAQuestAndWinItAgain() {
    // Set before the quest is ordered, so that the first order meets it. The second order below
    // does not set it again.
    served.strongOrders = 1;
    OpenTheQuest(FirstChapter::QUEST_2);
    game.WaitUntilTouchable(In(PARTY, "Decide"));
    game.Tap(In(PARTY, "Decide"));
    StartTheBattle(0);
    TurnAutoOn();
    const auto waitForTheOffer = [&] {
        game.WaitUntil(
            "the continue offer",
            [&] { return Battle() && Battle()->MainStep() == BattleSystem::eMainStep::RetrySelect_Wait; }, LONG_WAIT);
    };
    waitForTheOffer();
    Shoot("continue");
    game.AnswerMessage("Yes");
    // Waits for the first defeat to be over. Otherwise the next wait for the offer could be met by
    // the offer just answered. Auto is then turned on again, since the continue switched it off.
    game.WaitUntil("the party back on its feet", [] { return !Battle()->CheckGameOver(); });
    TurnAutoOn();
    waitForTheOffer();
    game.AnswerMessage("No");
    // A lost battle gives its advice on losing, and then the quests.
    DismissTips();
    game.WaitUntilUncovered("Quest");
    // The quests' list is already on show after giving up, so the way from the home is not walked
    // again.
    TapTheQuest(FirstChapter::QUEST_2);
    game.WaitUntilTouchable(In(PARTY, "Decide"));
    game.Tap(In(PARTY, "Decide"));
    StartTheBattle(0);
    TurnAutoOn();
    TakeTheResult("result_again");
    BackToTheHome();
}

// Uses the quest only as a way to the party's screen: Decide there saves the party, and the step
// turns back at the supports without ordering a battle.
void ServedTour::ChangeAMember(int slot, int64_t card) {
    OpenTheQuest(FirstChapter::QUEST_1);
    game.WaitUntilTouchable(In(PARTY, "Decide"));
    game.Tap(SlotOf(slot));
    game.WaitUntilTouchable("Edit_CharaListUI/Sort");
    DismissTips();
    const auto list = Node::FindInWorld("Edit_CharaListUI")->FindDescendant("List")->GetComponent<CharaListScroll>();
    game.WaitUntil("the cards", [&] { return !list->GetShownData().empty(); });
    const auto shown = list->GetShownData();
    // The cell's number is the card's place among the shown entries, not its id. An entry's
    // m_CharaIdx leads to the player's card, whose MngID is compared. A card third in the list is
    // tapped as CharaListScrollItem[2].
    const int index = FindIndex(shown, [&](const auto& entry) {
        return UserDataManager::Current().UserCharaDatas().at(entry->m_CharaIdx)->MngID() == card;
    });
    ASSERT_GE(index, 0) << "card " << card << " is not in the list";
    game.Tap(fmt::format("List/CharaListScrollItem[{}]", index));
    game.WaitUntilTouchable(In(PARTY, "Decide"));
    Shoot("party");
    // Counted before the tap, so that only a new request ends the wait: with 2 saves so far, it
    // goes on until there are 3.
    const int saves = game.Server().CountOf("player/battle_party/set_all");
    game.Tap(In(PARTY, "Decide"));
    game.WaitUntil("the party saved", [&] { return game.Server().CountOf("player/battle_party/set_all") > saves; });
    DismissTips();
    game.WaitUntilTouchable(In(SUPPORTS, "Cell[0]"));
    BackToTheHome();
}

void ServedTour::ResumeAQuestAfterARestart(int supportCell) {
    OpenTheQuest(FirstChapter::QUEST_3);
    game.WaitUntilTouchable(In(PARTY, "Decide"));
    game.Tap(In(PARTY, "Decide"));
    StartTheBattle(supportCell);
    TurnAutoOn();
    game.WaitUntil(
        "the second wave's save",
        [&] {
            // Waits on what the server holds, not on the screen, because the resumed battle can
            // only come from a save that arrived. WaveIdx counts from 0, so 1 is the second wave;
            // an order whose data gives no save is passed over.
            return std::ranges::any_of(served.orders, [](const auto& order) {
                const Ref<BattleSystemData> saved = BattleUtility::SaveResponseToBSD(order.second.questData);
                return saved && saved->WaveIdx == 1;
            });
        },
        LONG_WAIT);
    Shoot("second_wave");

    // The game is closed, and started again; the server still holds the battle.
    game.Restart();
    game.EnterMenu();
    LogIn();
    // Answers the home's offer to take the battle up again.
    game.AnswerMessage("Yes");
    game.WaitUntil(
        "the battle again", [] { return Battle() && Battle()->Mode() == BattleSystem::eMode::BattleMain; }, LONG_WAIT);
    game.WaitUntilTouchable("AutoButton", LONG_WAIT);
    // The state is read before auto is turned on, as the battle would otherwise play on and no
    // longer show where it came back.
    resumedWave = Battle()->BSD()->WaveIdx;
    resumedEnemies.clear();
    for (const auto& wave : Battle()->BSD()->Enemies->m_Waves) {
        // One inner list for each wave, in order, so resumedEnemies[1] holds the ids of the second
        // wave. The clear above keeps an earlier resume out of it.
        std::vector<int>& ids = resumedEnemies.emplace_back();
        std::ranges::transform(wave.m_Enemies, std::back_inserter(ids),
                               &CommonLogic::BattleOccurEnemy::OneEnemy::m_EnemyID);
    }
    isResumedWithSupport = Battle()->PlayerParty()->IsExistFriend();
    Shoot("resumed");
    TurnAutoOn();
    TakeTheResult("result_resumed");
    BackToTheHome();
}

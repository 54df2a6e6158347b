// The opening tutorial of a new player, as the tour plays it by taps: the first present, the story before the
// summon, the tutorial's draw, the story after it, the prologue, the lessons' battle, the prologue's end, the opening
// and the home, then the town's tutorial.
#include "battle/BattleSystem.h"
#include "battle/BattleSystemData.h"
#include "battle/battler/CharacterBattle.h"
#include "battle/party/BattlePartyData.h"
#include "battle/scene/BattleMain.h"
#include "battle/system/BattleTutorial.h"
#include "battle/ui/BattleUI.h"
#include "battle/ui/CommandSet.h"
#include "battle/ui/Together.h"
#include "character/runtime/CharacterAnim.h"
#include "character/runtime/CharacterHandler.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectUtility.h"
#include "story/player/ADVPlayer.h"
#include "support/BattleTaps.h"
#include "support/ServedTour.h"
#include "support/TownJourney.h"
#include "system/GameGlobalParameter.h"
#include "system/TutorialDefine.h"
#include "system/TutorialManager.h"
#include "system/tutorial/TutorialTipsUI.h"
#include "town/home/HomeUI.h"
#include "town/scene/TownMain.h"

namespace {

using eSeq = BattleTutorial::eSeq;
using eMainStep = BattleSystem::eMainStep;

/// Four minutes of play: a battle, a movie.
constexpr int LONG_WAIT = 30 * 60 * 4;
constexpr const char* RESULT = "Battle_BattleResultUI";

eTutorialSeq Step() {
    return GameSystem::Inst()->TutorialMng()->GetTutoarialSeq();
}

/// The lessons of the tutorial's battle, each by the taps it asks for.
class Lessons {
public:
    explicit Lessons(GameJourney& game) : game(game) {
        game.WaitUntil(
            "the battle", [] { return static_cast<bool>(Node::FindInWorld("Battle_BattleUI")); }, LONG_WAIT);
        system = Node::FindInWorld("BattleMain")->GetComponent<BattleMain>()->System().Get();
        ui = Node::FindInWorld("Battle_BattleUI")->GetComponent<BattleUI>();
    }

    void Play(ServedTour& tour) {
        game.WaitUntil(
            "the battle's start", [&] { return system->Mode() == BattleSystem::eMode::BattleMain; }, LONG_WAIT);
        // The battle's tips, then the first attack by the button the arrow points at.
        ReadTips();
        WaitFor(eSeq::_01_WAVE_IDX_0_ATK);
        tour.Shoot("tutorial_battle");
        game.Tap(Command(0));
        // The commands' tips, then a swipe over the buttons from the third to the first.
        WaitFor(eSeq::_02_WAVE_IDX_0_TIPS_COMMAND);
        ReadTips();
        WaitFor(eSeq::_03_WAVE_IDX_0_SWIPE);
        game.WaitUntilTouchable(Command(2));
        game.RunSeconds(0.5f);
        const Vector2 from = RectUtility::ScreenRect(Command(2)).Center();
        game.Drag(Command(2), RectUtility::ScreenRect(Command(0)).Center() - from);
        WaitFor(eSeq::_04_WAVE_IDX_0_TIPS_ELEMENT);
        ReadTips();
        // The enemy to aim at, then the attack on it.
        WaitFor(eSeq::_05_WAVE_IDX_0_TARGET);
        game.RunSeconds(0.5f);
        game.TapAt(OnScreen(system->EnemyParty()->GetMember(system->Tutorial().GetSingleTargetIndex())));
        WaitFor(eSeq::_06_WAVE_IDX_0_ATK_AFTER_TARGET);
        game.Tap(Command(0));
        WaitFor(eSeq::_07_WAVE_IDX_1_TIPS_START);
        FightUntil("the second wave", [&] { return system->BSD()->WaveIdx == 1; });
        // The master's tips, the owner's picture slid out, the first master skill.
        ReadTips();
        WaitFor(eSeq::_08_WAVE_IDX_1_OWNER_IMAGE_SLIDE);
        game.RunSeconds(0.5f);
        game.Drag("Owner", {120, 0});
        game.Tap("MemberChange/Main/Skill0/Press");
        game.Tap("MemberChange/Confirm/Execute");
        WaitFor(eSeq::_09_WAVE_IDX_1_TIPS_CHARGESTUN);
        ReadTips();
        WaitFor(eSeq::_10_WAVE_IDX_1_ATK_AFTER_TIPS_STUN);
        game.Tap(Command(0));
        // The together attack, by the button the arrow points at.
        WaitFor(eSeq::_11_WAVE_IDX_1_TIPS_UNIQUE_SKILL);
        ReadTips();
        WaitFor(eSeq::_12_WAVE_IDX_1_UNIQUE_SKILL);
        game.RunSeconds(0.5f);
        tour.Shoot("tutorial_together");
        game.Tap(Handle<Node>(ui->GetTogetherButton()->GetNode()));
        WaitFor(eSeq::Max);
        // The rest is a battle as any other.
        FightUntil("the end of the battle", [&] { return system->IsBattleFinished(); });
    }

private:
    void WaitFor(eSeq seq) {
        game.WaitUntil(
            Format("the battle's lesson {0}", ToInt(seq)), [&] { return system->Tutorial().GetSeq() == seq; },
            LONG_WAIT);
    }

    void ReadTips() { BattleTaps::ReadTips(game, "the lesson's tips", LONG_WAIT); }

    Handle<Node> Command(int index) const { return ui->GetCommandButton(index)->GetNode(); }

    /// The first command at each of the party's inputs until `done`.
    void FightUntil(std::string_view what, const std::function<bool()>& done) {
        BattleTaps::FightUntil(game, *system, *ui, what, done, LONG_WAIT);
    }

    bool IsPartysInput() const { return BattleTaps::IsPartysInput(*system); }

    Vector2 OnScreen(const Handle<CharacterHandler>& battler) const { return BattleTaps::OnScreen(battler); }

    GameJourney& game;
    BattleSystem* system = nullptr;
    Handle<BattleUI> ui;
};

} // namespace

void ServedTour::PlayTheTutorial() {
    ReceiveTheFirstPresent();
    SkipTheStory(TutorialDefine::ADV_ID_GACHA_PREV);
    DrawTheTutorialsLottery();
    SkipTheStory(TutorialDefine::ADV_ID_GACHA_AFTER);
    PassThePrologue();
    SkipTheStory(TutorialDefine::ADV_ID_PROLOGUE_INTRO_2);
    FightTheTutorialsBattle();
    SkipTheStory(TutorialDefine::ADV_ID_PROLOGUE_END);
    WatchTheOpening();
    EndTheTutorialAtTheHome();
}

void ServedTour::ReceiveTheFirstPresent() {
    game.WaitUntilUncovered("Present");
    // The tutorial's line over the box says what to do, in a window of its own.
    game.AnswerMessage();
    game.WaitUntilTouchable("Present_PresentUI/GetAll");
    Shoot("tutorial_present");
    game.Tap("Present_PresentUI/GetAll");
    game.WaitFor("ResultWindow/Result");
    game.Tap("ResultWindow/FooterLesser");
}

void ServedTour::SkipTheStory(int advID) {
    game.WaitUntil(
        Format("the story {0}", advID),
        [&] {
            return World::FindComponent<ADVPlayer>() && game.Root().GlobalParam()->AdvID() == advID &&
                   game.CanTouch("Menu/Toggle");
        },
        LONG_WAIT);
    game.WaitUntilUncovered("ADV");
    if (advID == TutorialDefine::ADV_ID_GACHA_PREV) {
        Shoot("tutorial_story");
    }
    game.Tap("Menu/Toggle");
    game.Tap("Menu/Skip");
    game.Tap(ByText("はい", "SkipWindow"));
    game.WaitUntil(
        "the story to end", [] { return !World::FindComponent<ADVPlayer>(); }, LONG_WAIT);
}

void ServedTour::DrawTheTutorialsLottery() {
    game.WaitUntilTouchable("Gacha_GachaSelectionUI/Decide", LONG_WAIT);
    Shoot("tutorial_lottery");
    game.Tap("Gacha_GachaSelectionUI/Decide");
    SummonToTheList();
    Shoot("tutorial_draw");
    game.Tap("Gacha_GachaPlayUI/Result/Buttons/Close");
}

void ServedTour::PassThePrologue() {
    // The download scene plays the prologue and asks, when it is done, to go on.
    game.WaitForScene("Download");
    game.WaitUntil(
        "the prologue's end",
        [&] {
            if (Step() == eTutorialSeq::ADVPrologueIntro1Played_NextIsADVPrologueIntro2Play) {
                return true;
            }
            if (game.CanTouch("MessageWindow/Buttons/Ok")) {
                game.Tap("MessageWindow/Buttons/Ok");
            }
            game.RunFrames(10);
            return false;
        },
        LONG_WAIT);
}

void ServedTour::FightTheTutorialsBattle() {
    Lessons(game).Play(*this);
    game.WaitFor(RESULT, LONG_WAIT);
    game.WaitUntil(
        "the way out of the result",
        [&] {
            if (!Node::FindInWorld(RESULT)) {
                return true;
            }
            if (game.CanTouch(std::string(RESULT) + "/Item/Reorder/Next")) {
                game.Tap(std::string(RESULT) + "/Item/Reorder/Next");
            } else if (game.CanTouch(std::string(RESULT) + "/Tap")) {
                game.Tap(std::string(RESULT) + "/Tap");
            }
            game.RunFrames(15);
            return false;
        },
        LONG_WAIT);
}

void ServedTour::WatchTheOpening() {
    // The opening movie, skipped by its button once a tap has brought it up, unless it has nothing to play.
    game.WaitUntil(
        "the town after the opening",
        [&] {
            if (World::FindComponent<HomeUI>()) {
                return true;
            }
            if (game.CanTouch("MessageWindow/Buttons/Yes")) {
                game.Tap("MessageWindow/Buttons/Yes");
            } else if (game.CanTouch("MoviePlay/Skip")) {
                game.Tap("MoviePlay/Skip");
            } else if (Node::FindInWorld("MoviePlay")) {
                game.TapScreen();
            }
            game.RunFrames(10);
            return false;
        },
        LONG_WAIT);
}

void ServedTour::EndTheTutorialAtTheHome() {
    // The day's login bonus comes first; then the home's window that ends the tutorial.
    PassTheLoginBonus(true);
    game.WaitUntilTouchable("TipsWindow/Viewport", LONG_WAIT);
    while (!game.CanTouch("TipsWindow/Close")) {
        game.Tap("TipsWindow/Next");
        game.RunSeconds(0.5f);
    }
    Shoot("tutorial_end");
    game.Tap("TipsWindow/Close");
    game.WaitUntil("the tutorial's end", [] { return GameSystem::Inst()->TutorialMng()->IsFinishedTutorialSeq(); });
}

void ServedTour::FollowTheTownsTutorial() {
    game.Tap("Header/Back");
    game.WaitUntilTouchable("TipsWindow/Viewport", LONG_WAIT);
    Shoot("tutorial_town");
    ReadTheTips(game);
    // The works' area of the post office on the free point that the arrow shows; then its window.
    OpenTheTutorialsAreaList(game);
    game.Tap(ByText("郵便局の休憩室"));
    ConfirmTheTutorialsBuild(game);
    ReadTheTips(game);
    // The bookmark meadow and then the exchange, each on the plot that the arrow shows, and each completed when built.
    for (int facility = 0; facility < 2; ++facility) {
        OpenTheTutorialsBuildList(game);
        game.Tap("Town_TownUI/BuildList/Facilities/Build");
        ConfirmTheTutorialsBuild(game);
        CompleteTheTutorialsFacility(game);
    }
    // The windows on the facilities and on the residents' days.
    ReadTheTips(game);
    ReadTheTips(game);
    game.WaitUntil("the town's tutorial to end", [&] { return !game.Root().TutorialMng()->IsTownTutorial(); });
    game.WaitUntilTouchable("Town_TownUI/Main/Build");
    Shoot("tutorial_town_after");
    BackToTheHome();
}

#include "battle/BattleResult.h"
#include "battle/BattleSystem.h"
#include "battle/BattleSystemData.h"
#include "battle/BattleTogetherGauge.h"
#include "battle/battler/CharacterBattle.h"
#include "battle/party/BattlePartyData.h"
#include "battle/scene/BattleMain.h"
#include "battle/system/BattleTutorial.h"
#include "battle/ui/BattleUI.h"
#include "battle/ui/CommandSet.h"
#include "battle/ui/Together.h"
#include "character/runtime/CharacterAnim.h"
#include "character/runtime/CharacterHandler.h"
#include "journeys/battle/BattleJourney.h"
#include "platform/render/Camera.h"
#include "platform/scene/Node.h"
#include "platform/scene/World.h"
#include "platform/ui/RectUtility.h"
#include "quest/model/QuestManager.h"
#include "support/BattleTaps.h"
#include "support/ServedAccount.h"
#include "system/GameGlobalParameter.h"
#include "system/TutorialManager.h"
#include "system/scene/GameStateMain.h"
#include "system/tutorial/TutorialTipsUI.h"

namespace {

using namespace BattleWorld;
using eMainStep = BattleSystem::eMainStep;
using eSeq = BattleTutorial::eSeq;

constexpr int BATTLE_FRAMES = 30 * 60 * 4;

constexpr const char* TUTORIAL_QUESTS = R"({
  "serverTime": "2024-04-10T12:00:00",
  "quests": [
    {"quest": {"id": 1100010, "category": 0, "name": "灯のともる宿", "stamina": 0, "typeIconId": -1, "section": -1,
               "bgId": 1, "bgmCue": "bgm_battle_1", "waveId1": 11000101, "waveId2": 11000102, "waveId3": -1,
               "waveId4": -1, "waveId5": -1, "advId1": -1, "advId2": 1000004, "advId3": -1, "exId2": -1}, "clearRank": 0}
  ]
})";
constexpr const char* TUTORIAL_CHAPTERS = R"({"chapters": [
  {"id": 1, "name": "灯のともる宿", "questIds": [1100010], "trialQuestId": -1, "collectQuestId": -1}
]})";
constexpr const char* TUTORIAL_ORDER = R"({
  "orderReceiveId": 78,
  "occurEnemy": {"m_Waves": [
    {"m_Enemies": [{"m_EnemyID": 100, "m_EnemyLv": 1, "m_DropID": -1, "m_Scale": 1},
                   {"m_EnemyID": 101, "m_EnemyLv": 1, "m_DropID": -1, "m_Scale": 1}]},
    {"m_Enemies": [{"m_EnemyID": 103, "m_EnemyLv": 1, "m_DropID": -1, "m_Scale": 1}]}
  ]},
  "dropItem": [{"Items": [{"Datas": []}, {"Datas": []}]}, {"Items": [{"Datas": []}]}]
})";

/// The tutorial battle, from the download scene, where the game starts it after the second prologue.
struct BattleTutorialJourney : testing::Test {
    BattleTutorialJourney() : game(GameJourney::Save::Starter) {}

    BattleSystem& StartTutorialBattle() {
        game.Server().Answer(QUEST_LIST, TUTORIAL_QUESTS);
        game.Server().Answer(CHAPTER_LIST, TUTORIAL_CHAPTERS);
        game.Server().Answer(ORDER, TUTORIAL_ORDER);
        game.Server().Answer(COMPLETE);
        game.Server().Answer("player/tutorial/tip/add");
        StoreAccount();
        game.StartToMenu();
        GiveParty(false);
        game.Root().TutorialMng()->SetTutoarialSeq(eTutorialSeq::ADVPrologueIntro2Played_NextIsQuestLogSet);
        // As the second prologue's story ends: through the scene's final state, which closes the header.
        GameStateMain& scene = *World::FindComponent<GameStateMain>();
        scene.SetNextTransitSceneID(eSceneID::Download);
        scene.SetNextState(GameStateMain::COMMON_STATE_FINAL);
        // The download asks before it starts and may tell when it is done.
        const auto inBattle = [] { return static_cast<bool>(Node::FindInWorld("BattleMain")); };
        while (!inBattle()) {
            game.WaitUntil(
                "the battle scene or a question",
                [&] { return inBattle() || game.CanTouch("MessageWindow/Buttons/Ok"); }, BATTLE_FRAMES);
            if (!inBattle()) {
                game.Tap("MessageWindow/Buttons/Ok");
            }
        }
        system = Node::FindInWorld("BattleMain")->GetComponent<BattleMain>()->System().Get();
        ui = Node::FindInWorld("Battle_BattleUI")->GetComponent<BattleUI>();
        return *system;
    }

    eSeq Seq() const { return system->Tutorial().GetSeq(); }

    void WaitForSeq(eSeq seq, int frames = BATTLE_FRAMES) {
        game.WaitUntil(
            Format("tutorial step {0}", ToInt(seq)), [&] { return Seq() == seq; }, frames);
    }

    /// Pages through the tips window that is open and closes it.
    void ReadTips() { BattleTaps::ReadTips(game, Format("a tips window at step {0}", ToInt(Seq())), BATTLE_FRAMES); }

    Handle<Node> CommandButton(int index) const { return ui->GetCommandButton(index)->GetNode(); }

    /// Decides the first command at each of the party's command inputs until `done`.
    void FightUntil(std::string_view what, const std::function<bool()>& done) {
        BattleTaps::FightUntil(game, *system, *ui, what, done, BATTLE_FRAMES);
    }

    bool IsPartysInput() const { return BattleTaps::IsPartysInput(*system); }

    Vector2 OnScreen(const Handle<CharacterHandler>& battler) const { return BattleTaps::OnScreen(battler); }

    GameJourney game;
    BattleSystem* system = nullptr;
    Handle<BattleUI> ui;
};

TEST_F(BattleTutorialJourney, TheFirstBattleTeachesEachLessonByTheTapsItAsksFor) {
    StartTutorialBattle();
    game.WaitUntil(
        "the battle's start", [&] { return system->Mode() == BattleSystem::eMode::BattleMain; }, BATTLE_FRAMES);
    EXPECT_EQ(Seq(), eSeq::_00_WAVE_IDX_0_TIPS_START);
    EXPECT_FALSE(system->Option().GetIsAuto());

    // The battle's tips, then the first attack by the button the arrow points at.
    ReadTips();
    WaitForSeq(eSeq::_01_WAVE_IDX_0_ATK);
    game.RunSeconds(0.5f);
    game.Screenshot("battle/tutorial_attack");
    game.Tap(CommandButton(0));
    WaitForSeq(eSeq::_02_WAVE_IDX_0_TIPS_COMMAND, 30);

    // The commands' tips, then a swipe over the buttons from the third to the first.
    ReadTips();
    WaitForSeq(eSeq::_03_WAVE_IDX_0_SWIPE);
    game.WaitUntilTouchable(CommandButton(2));
    game.RunSeconds(0.5f);
    game.Screenshot("battle/tutorial_swipe");
    const Vector2 from = RectUtility::ScreenRect(CommandButton(2)).Center();
    const Vector2 to = RectUtility::ScreenRect(CommandButton(0)).Center();
    game.Drag(CommandButton(2), to - from);
    // The element tips open and their opening counts as the next step.
    WaitForSeq(eSeq::_04_WAVE_IDX_0_TIPS_ELEMENT);
    ReadTips();

    // The target lesson: the other enemy is the one to tap; the one already aimed at does nothing.
    WaitForSeq(eSeq::_05_WAVE_IDX_0_TARGET);
    const BattleDefine::eJoinMember lesson = system->Tutorial().GetSingleTargetIndex();
    ASSERT_NE(lesson, BattleDefine::eJoinMember::None);
    const Handle<CharacterHandler> aimed = system->EnemyParty()->GetMember(lesson == BattleDefine::eJoinMember::Join_1
                                                                               ? BattleDefine::eJoinMember::Join_2
                                                                               : BattleDefine::eJoinMember::Join_1);
    game.RunSeconds(0.5f);
    game.Screenshot("battle/tutorial_target");
    game.TapAt(OnScreen(aimed));
    game.RunSeconds(0.3f);
    EXPECT_EQ(Seq(), eSeq::_05_WAVE_IDX_0_TARGET);
    game.TapAt(OnScreen(system->EnemyParty()->GetMember(lesson)));
    WaitForSeq(eSeq::_06_WAVE_IDX_0_ATK_AFTER_TARGET, 30);
    EXPECT_EQ(system->PlayerParty()->SingleAtkTargetIndex(), lesson);
    game.Tap(CommandButton(0));
    WaitForSeq(eSeq::_07_WAVE_IDX_1_TIPS_START, 30);
    FightUntil("the second wave", [&] { return system->BSD()->WaveIdx == 1; });

    // The second wave: the master's tips, the slide of the owner's picture, the first master skill.
    ReadTips();
    WaitForSeq(eSeq::_08_WAVE_IDX_1_OWNER_IMAGE_SLIDE);
    game.RunSeconds(0.5f);
    game.Screenshot("battle/tutorial_slide");
    game.Drag("Owner", {120, 0});
    game.Tap("MemberChange/Main/Skill0/Press");
    game.Tap("MemberChange/Confirm/Execute");
    WaitForSeq(eSeq::_09_WAVE_IDX_1_TIPS_CHARGESTUN, 30);
    // Once the skill has played, the tips of charges and stuns.
    ReadTips();
    WaitForSeq(eSeq::_10_WAVE_IDX_1_ATK_AFTER_TIPS_STUN);
    game.Tap(CommandButton(0));
    WaitForSeq(eSeq::_11_WAVE_IDX_1_TIPS_UNIQUE_SKILL, 30);

    // The together attack: its tips fill the gauge, and the button the arrow points at starts it.
    ReadTips();
    WaitForSeq(eSeq::_12_WAVE_IDX_1_UNIQUE_SKILL);
    EXPECT_FLOAT_EQ(system->BSD()->Gauge->GetValue(), 3);
    game.RunSeconds(0.5f);
    game.Screenshot("battle/tutorial_together");
    game.Tap(Handle<Node>(ui->GetTogetherButton()->GetNode()));
    WaitForSeq(eSeq::Max, 30);
    game.WaitUntil(
        "the together attack's end", [&] { return system->MainStep() == eMainStep::TurnEnd; }, BATTLE_FRAMES);
    game.RunSeconds(0.5f);
    game.Screenshot("battle/tutorial_after_together");

    // The rest is a battle as any other, fought by the first command.
    FightUntil("the end of the battle", [&] { return system->IsBattleFinished(); });
    EXPECT_EQ(system->QuestResult()->m_Status, BattleResult::eStatus::Clear);
    EXPECT_EQ(game.Server().CountOf(SAVE), 0) << "a tutorial battle is never saved";

    // The clear is reported with the tutorial's next step; the result taps through to the end of the prologue.
    game.WaitUntil(
        "the completion", [&] { return game.Server().CountOf(COMPLETE) == 1; }, BATTLE_FRAMES);
    EXPECT_EQ(game.Server().Last(COMPLETE)["stepCode"].AsInt(),
              ToInt(eTutorialSeq::QuestLogSeted_NextIsADVPrologueEnd));
    constexpr const char* RESULT = "Battle_BattleResultUI";
    game.WaitFor(RESULT, BATTLE_FRAMES);
    while (Node::FindInWorld(RESULT)) {
        if (game.CanTouch("Battle_BattleResultUI/Item/Reorder/Next")) {
            game.Tap("Battle_BattleResultUI/Item/Reorder/Next");
        } else if (game.CanTouch("Battle_BattleResultUI/Tap")) {
            game.Tap("Battle_BattleResultUI/Tap");
        }
        game.RunSeconds(0.5f);
    }
    // The quest's story after it ends the prologue.
    game.WaitUntil(
        "the story that ends the prologue",
        [&] { return game.Root().GlobalParam()->AdvID() == 1000004 && !Node::FindInWorld("BattleMain"); },
        BATTLE_FRAMES);
    EXPECT_EQ(game.Root().TutorialMng()->GetTutoarialSeq(), eTutorialSeq::QuestLogSeted_NextIsADVPrologueEnd);
}

} // namespace

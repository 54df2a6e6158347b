/*
 * Plays hand-built plans and graphics through a skill action player and compares the calls that
 * reach the battle. The plan holds the solves and the callbacks, the graphics hold sounds, effects
 * and shots, and a shot's callback key ties the two together. A test fills both, calls Play and
 * runs frames, usually until IsPlaying turns false. The command keeps the hits of its solves, so
 * tests that solve again in a further play first make a new command.
 */
#include "battle/action/SkillActionPlayer.h"
#include "battle/SkillActionFixture.h"
#include "battle/command/BattleCommandData.h"
#include "character/runtime/CharacterHandler.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/scene/Node.h"
#include "support/TestTables.h"
#include "support/WorldTest.h"

namespace {

Handle<CharacterHandler> MakeChara(const std::string& name, const Handle<Node>& stage, Vector3 position) {
    const Handle<Node> node = Node::Create(name, stage);
    node->SetPosition(position);
    return node->AddComponent<CharacterHandler>();
}

SkillActionEvent_Solve SolveAt(int frame, uint8_t index = 0) {
    SkillActionEvent_Solve ev;
    ev.m_Frame = frame;
    ev.m_Index = index;
    ev.m_IsEnableDamageEffect = true;
    return ev;
}

SkillActionEvent_PlaySE CueAt(int frame, std::string cue) {
    SkillActionEvent_PlaySE ev;
    ev.m_Frame = frame;
    ev.m_CueName = std::move(cue);
    return ev;
}

// Aimed at the target's own origin at 20 units a second. Projectiles() is looked up by the id, so
// shots in one test take different ids.
SkillActionEvent_EffectProjectile_Straight ShotAt(int frame, std::string key, int16_t id) {
    SkillActionEvent_EffectProjectile_Straight ev;
    ev.m_Frame = frame;
    ev.m_CallbackKey = std::move(key);
    ev.m_EffectID = "ef_btl_x_skill_01";
    ev.m_UniqueID = id;
    ev.m_Speed = 20;
    ev.m_TargetPosType = eSkillActionEffectPosType::SkillTarget_Tgt;
    ev.m_TargetPosLocatorType = eSkillActionLocatorType::Origin;
    return ev;
}

class SkillActionPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        stage = Node::Create("Stage");
        battle.camera = Node::Create("Camera")->AddComponent<Camera>();
        battle.camera->GetNode()->SetPosition({0, 0, -10});
        battle.playerCenter = Node::Create("CenterPlayer", stage);
        battle.enemyCenter = Node::Create("CenterEnemy", stage);
        owner = MakeChara("Owner", stage, {-4, 0, 0});
        enemy = MakeChara("Enemy0", stage, {4, 0, 0});
        battle.targets = {enemy};
        player = Node::Create("Player")->AddComponent<SkillActionPlayer>();
        // The player works on this very object, so a test may change the battle's fields at any
        // time and the next call sees it.
        player->Setup(&battle);
        command = MakeRef<BattleCommandData>();
    }
    // The time scale is global: a test that stops while it is zero would otherwise freeze the
    // clock for those after it.
    void TearDown() override { Time::SetScale(1); }

    // Names only `enemy` as the target. Tests in which a shot or a hit must reach more call the
    // player directly with their own list.
    bool Play(SkillActionPlayer::GetRefAnimTimeDelegate reference = nullptr) {
        return player->Play(&sap, &sag, owner, command, std::vector{enemy}, std::nullopt, std::move(reference));
    }

    Handle<Node> stage;
    StandInBattle battle;
    Handle<CharacterHandler> owner;
    Handle<CharacterHandler> enemy;
    Handle<SkillActionPlayer> player;
    Ref<BattleCommandData> command;
    // Handed to Play by address, so both must stay alive for as long as a play runs.
    SkillActionPlan sap;
    SkillActionGraphics sag;
};

} // namespace

TEST_F(SkillActionPlayerTest, AnUpdateFiresEveryFrameItSpansWithSolvesFirstAndEachEventOnce) {
    sag.m_evPlaySE = {CueAt(0, "a"), CueAt(3, "b"), CueAt(3, "c"), CueAt(4, "d")};
    sap.m_evSolve = {SolveAt(2)};
    // Captured by reference below, so changing it moves the animation's clock between frames.
    float animSec = 0.11f;
    ASSERT_TRUE(Play([&] { return SkillActionPlayer::RefAnimTime{animSec, 1, WrapMode::ClampForever}; }));
    // At 30 key frames a second, 0.11 s is 3.3, so this single update spans frames 0 to 3. The
    // solve at 2 still comes before the cue at 0, because solves go first within an update.
    RunFrames(1);
    EXPECT_EQ(player->PlayingKeyFrame(), 3);
    EXPECT_EQ(battle.calls, (std::vector<std::string>{"solve 0", "number -10", "damage Enemy0", "hit stop", "cue a",
                                                      "cue b", "cue c"}));
    battle.calls.clear();
    // 4.2 frames: only the cue at 4 is new, and the earlier ones do not sound again. With nothing
    // left to fire, the play ends.
    animSec = 0.14f;
    RunFrames(1);
    EXPECT_EQ(battle.calls, (std::vector<std::string>{"cue d"}));
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(SkillActionPlayerTest, TheClockFollowsItsAnimationThenFrameTimeAndStandsStillAtTimeScaleZero) {
    sag.m_evPlaySE = {CueAt(40, "late")};
    // In single precision a second is 29 frames and a little.
    float animSec = 1.0f;
    // The animation is 2 s long, so at 1.0 s it is still leading the clock.
    ASSERT_TRUE(Play([&] { return SkillActionPlayer::RefAnimTime{animSec, 2, WrapMode::ClampForever}; }));
    RunFrames(1);
    EXPECT_EQ(player->PlayingKeyFrame(), 29);
    animSec = 0.98f;
    ASSERT_TRUE(Play([&] { return SkillActionPlayer::RefAnimTime{animSec, 1, WrapMode::ClampForever}; }));
    RunFrames(1);
    EXPECT_EQ(player->PlayingKeyFrame(), 29);
    // The animation has ended at 1.0 s: the clock takes at least a frame's time and then counts on its own.
    animSec = 1.0f;
    RunFrames(1);
    EXPECT_EQ(player->PlayingKeyFrame(), 30);
    // Turning the animation back to 0 must not matter any more: the clock has let go of it and
    // stands at 30 only because the time scale is zero.
    animSec = 0;
    Time::SetScale(0);
    RunFrames(5);
    EXPECT_EQ(player->PlayingKeyFrame(), 30);
    Time::SetScale(1);
    RunFrames(10);
    EXPECT_TRUE(battle.calls.size() == 1 && battle.calls[0] == "cue late");

    // A looping animation cannot lead: the clock runs on frame time from the first pass.
    ASSERT_TRUE(Play([] { return SkillActionPlayer::RefAnimTime{5, 10, WrapMode::Loop}; }));
    RunFrames(1);
    EXPECT_LE(player->PlayingKeyFrame(), 1);
    EXPECT_FALSE(player->GetRefAnimTimeCallback);
}

TEST_F(SkillActionPlayerTest, AnEventStandingBeforeItsWindowIsPassedOverAndThePlayStillEnds) {
    // The cues are taken in list order, not sorted by frame. By the time the one at 2 has its
    // turn, after the one at 6, its frame has gone by and it is dropped without blocking the one
    // at 8. The solve at -1 lies before the first frame and is dropped the same way.
    sag.m_evPlaySE = {CueAt(6, "first"), CueAt(2, "behind"), CueAt(8, "after")};
    sap.m_evSolve = {SolveAt(-1)};
    ASSERT_TRUE(Play());
    // The limit turns a play that never ends into a failure instead of an endless loop.
    ASSERT_TRUE(RunUntil([&] { return !player->IsPlaying(); }, 60));
    EXPECT_EQ(battle.calls, (std::vector<std::string>{"cue first", "cue after"}));
}

TEST_F(SkillActionPlayerTest, ALateAttachDoesNotHoldThePlayButAShotInFlightDoes) {
    SkillActionEvent_EffectAttach attach;
    // Far beyond all else in the play, yet the play ends within two frames without waiting for it.
    attach.m_Frame = 200;
    sag.m_evEffectAttach = {attach};
    ASSERT_TRUE(Play());
    RunFrames(2);
    EXPECT_FALSE(player->IsPlaying());

    sag.m_evEffectAttach.clear();
    sag.m_evEffectProjectile_Straight = {ShotAt(0, "hit", 1)};
    sap.m_CallbackDatas = {{"hit", {SolveAt(0)}}};
    ASSERT_TRUE(Play());
    RunFrames(2);
    // Eight units at twenty a second.
    EXPECT_TRUE(player->IsPlaying());
    // The callback's solve is at frame 0, but it runs when the shot arrives, not when the shot
    // starts.
    EXPECT_TRUE(battle.calls.empty());
    ASSERT_TRUE(RunUntil([&] { return !player->IsPlaying(); }, 30));
    EXPECT_EQ(battle.calls.front(), "solve 0");
    // A landed shot keeps its entry and its place until Destroy clears them.
    EXPECT_NEAR(player->Projectiles().at(1)->Transform()->Position().x, 4, 1e-4f);
    player->Destroy();
    EXPECT_TRUE(player->Projectiles().empty());
}

TEST_F(SkillActionPlayerTest, TheOwnersScaleStretchesTargetOffsetsButNotTheStartsOfShots) {
    stage->SetLocalScale({2, 2, 2});
    // Scaling the stage also moved its children, so both are put back at 4 units either side of
    // the centre.
    owner->GetNode()->SetPosition({-4, 0, 0});
    enemy->GetNode()->SetPosition({4, 0, 0});
    // One shot that barely leaves its start, and one that lands.
    SkillActionEvent_EffectProjectile_Straight slow = ShotAt(0, "slow", 1);
    // So slow that, when the other shot lands, it is still within a hundredth of its start and
    // shows where it began.
    slow.m_Speed = 0.001f;
    slow.m_StartPosOffset = {0, 1};
    SkillActionEvent_EffectProjectile_Straight landing = ShotAt(0, "hit", 2);
    landing.m_TargetPosOffset = {1, 0.5f};
    sag.m_evEffectProjectile_Straight = {slow, landing};
    sap.m_CallbackDatas = {{"hit", {SolveAt(0)}}};
    ASSERT_TRUE(Play());
    ASSERT_TRUE(RunUntil([&] { return !battle.calls.empty(); }, 60));
    const Vector3 start = player->Projectiles().at(1)->Transform()->Position();
    // The offset of 1 upward is taken as it is: y is 1, not 2.
    EXPECT_NEAR(start.x, -4, 1e-2f);
    EXPECT_NEAR(start.y, 1, 1e-2f);
    const Vector3 landed = player->Projectiles().at(2)->Transform()->Position();
    // The target offset is doubled by the scale: 4 + 1 * 2 = 6 across and 0.5 * 2 = 1 up.
    EXPECT_NEAR(landed.x, 6, 1e-4f);
    EXPECT_NEAR(landed.y, 1, 1e-4f);
    // The slow shot would need 8000 s to arrive, so it is removed by hand.
    player->Destroy();
}

TEST_F(SkillActionPlayerTest, AVoiceWithoutACueIsTheSkillsOnlyForAnOwnerKnownToBeAPlayerCharacter) {
    sag.m_evPlayVoice.emplace_back();
    const std::pair<std::optional<eCharaResourceType>, int> cases[] = {
        {eCharaResourceType::Player, 1}, {eCharaResourceType::Enemy, 0}, {std::nullopt, 0}};
    for (const auto& [type, voices] : cases) {
        // A new owner for each case, since the kind is given to the character itself. In the last
        // case it is never set up, so its kind stays unknown.
        owner = MakeChara("Owner", stage, {-4, 0, 0});
        if (type) {
            owner->SetupInInstantiate({.resourceType = *type, .dispScale = 1});
        }
        battle.calls.clear();
        ASSERT_TRUE(Play());
        ASSERT_TRUE(RunUntil([&] { return !player->IsPlaying(); }, 30));
        EXPECT_EQ(std::ranges::count(battle.calls, "voice"), voices) << (type ? ToInt(*type) : -1);
    }
}

TEST_F(SkillActionPlayerTest, ASkipSolvesTheRestSilentlyAndEachCallbackOnce) {
    // Late enough that neither has run when the skip comes, straight after Play.
    sap.m_evSolve = {SolveAt(50, 0), SolveAt(60, 1)};
    // Left out on arrival, run on a skip.
    // A shot without a key names no callback, even one stored under an empty key.
    sap.m_CallbackDatas = {{"hit", {SolveAt(-1, 2)}}, {"", {SolveAt(0, 3)}}};
    sag.m_evEffectProjectile_Straight = {ShotAt(90, "hit", 1), ShotAt(95, "hit", 2), ShotAt(99, "unknown", 3),
                                         ShotAt(99, "", 4)};
    ASSERT_TRUE(Play());
    player->Skip();
    // The skip does its work inside the call: no frame is run before these checks.
    EXPECT_FALSE(player->IsPlaying());
    // Both solves of the timeline show nothing; the shared callback runs once, and shows its numbers.
    EXPECT_EQ(battle.calls,
              (std::vector<std::string>{"solve 0", "solve 1", "solve 2", "number -10", "damage Enemy0", "hit stop"}));
}

TEST_F(SkillActionPlayerTest, APenetratingShotSolvesItsCallbackOncePerTargetItPasses) {
    const auto second = MakeChara("Enemy1", stage, {6, 0, 0});
    battle.targets = {enemy, second};
    SkillActionEvent_EffectProjectile_Penetrate shot;
    shot.m_CallbackKey = "pierce";
    shot.m_UniqueID = 7;
    shot.m_Speed = 40;
    // Half a second at 40 is 20 units, so the shot goes from x -4 to 16, past the enemies at 4 and
    // 6.
    shot.m_AliveSec = 0.5f;
    shot.m_TargetPosType = eSkillActionEffectPosType::SkillTarget_Tgt;
    shot.m_TargetPosLocatorType = eSkillActionLocatorType::Origin;
    sag.m_evEffectProjectile_Penetrate = {shot};
    sap.m_CallbackDatas = {{"pierce", {SolveAt(0)}}};
    ASSERT_TRUE(player->Play(&sap, &sag, owner, command, std::vector{enemy, second}, std::nullopt, nullptr));
    ASSERT_TRUE(RunUntil([&] { return !player->IsPlaying(); }, 60));
    // The name in the call shows that a penetrating shot solves for the one target it passed,
    // where a straight shot's solve names none.
    EXPECT_EQ(std::ranges::count(battle.calls, "solve 0 Enemy0"), 1);
    EXPECT_EQ(std::ranges::count(battle.calls, "solve 0 Enemy1"), 1);
    // Repeats an arrival by hand: the same key and target must not be solved a second time.
    player->OnArrivalProjectile("pierce", {}, second);
    EXPECT_EQ(std::ranges::count(battle.calls, "solve 0 Enemy1"), 1);
}

TEST_F(SkillActionPlayerTest, HitsSoundByTheirEffectGradeAndLanding) {
    using Se = eSoundSeListDB;
    const auto info = [](eDmgEffectType type, uint8_t grade, eDmgEffectSeType se) {
        SkillActionInfo_DamageEffect effect;
        effect.m_EffectType = type;
        effect.m_Grade = grade;
        effect.m_SeType = se;
        return effect;
    };
    // For a single-target hit the stronger sound starts at grade 3, so grade 2 still gets the
    // first one.
    EXPECT_EQ(SkillActionPlayer::HitSound(info(eDmgEffectType::PL_Single, 2, eDmgEffectSeType::Magic)),
              Se::BTL_ACT_HIT_1_MAGIC);
    EXPECT_EQ(SkillActionPlayer::HitSound(info(eDmgEffectType::PL_Single, 3, eDmgEffectSeType::Magic)),
              Se::BTL_ACT_HIT_2_MAGIC);
    // An all-target hit takes the stronger sound even at grade 0.
    EXPECT_EQ(SkillActionPlayer::HitSound(info(eDmgEffectType::PL_All, 0, eDmgEffectSeType::Claw)),
              Se::BTL_ACT_HIT_2_SCRATCH);
    // Without a sound type the hit is a plain slash, and the grade no longer raises it.
    for (const uint8_t grade : {2, 3}) {
        EXPECT_EQ(SkillActionPlayer::HitSound(info(eDmgEffectType::PL_Single, grade, eDmgEffectSeType::None)),
                  Se::BTL_ACT_HIT_1_SLASH);
    }
    // As the sheet is laid out: resisted sounds weak, a weak point strong.
    EXPECT_EQ(SkillActionPlayer::HitKindSound(false, -1), Se::BTL_ACT_ELEMENT_WEAK);
    EXPECT_EQ(SkillActionPlayer::HitKindSound(false, 1), Se::BTL_ACT_ELEMENT_STRONG);
    // Critical goes before the kind: this hit is also on a weak point, but only the critical sound
    // is given.
    EXPECT_EQ(SkillActionPlayer::HitKindSound(true, 1), Se::BTL_ACT_CRITICAL);
    // A plain hit adds no sound of its own.
    EXPECT_EQ(SkillActionPlayer::HitKindSound(false, 0), std::nullopt);
    EXPECT_EQ(SkillActionPlayer::HitShake(-1), BattleCamera::eShakeType::Hit_Regist);
    EXPECT_EQ(SkillActionPlayer::HitShake(1), BattleCamera::eShakeType::Hit_Weak);
    EXPECT_EQ(SkillActionPlayer::HitShake(0), BattleCamera::eShakeType::Hit_Default);
}

TEST_F(SkillActionPlayerTest, HealingShowsItsNumberWithoutShakeAndTheUniqueSkillSceneHoldsNoHitStop) {
    sap.m_evSolve = {SolveAt(0)};
    battle.value = 30;
    ASSERT_TRUE(Play());
    RunFrames(1);
    // The number is all that follows: healing asks for neither the damage motion nor a hit stop.
    EXPECT_EQ(battle.calls, (std::vector<std::string>{"solve 0", "number 30"}));

    battle.calls.clear();
    battle.value = -10;
    battle.inUniqueSkill = true;
    command = MakeRef<BattleCommandData>();
    ASSERT_TRUE(Play());
    RunFrames(1);
    // In the unique skill scene the damage is shown as usual and only the hit stop is left out.
    EXPECT_EQ(battle.calls, (std::vector<std::string>{"solve 0", "number -10", "damage Enemy0"}));
}

TEST_F(SkillActionPlayerTest, AnAllTargetHitShowsEveryNumberAndThenOneEffectWithTheMostTellingSound) {
    battle.targets = {enemy, MakeChara("Enemy1", stage, {5, 0, 0}), MakeChara("Enemy2", stage, {6, 0, 0})};
    // Resisted, on a weak point, plain: the strongest is not the last.
    battle.hitKinds = {-1, 1, 0};
    SkillActionEvent_Solve all = SolveAt(0);
    all.m_DamageEffect.m_EffectType = eDmgEffectType::PL_All;
    sap.m_evSolve = {all};
    // Each target gets its number, damage motion and hit stop in turn; the sound is not among
    // them, as it comes once after the last.
    const std::vector<std::string> eachTarget = {"solve 0",       "number -10",    "damage Enemy0", "hit stop",
                                                 "number -10",    "damage Enemy1", "hit stop",      "number -10",
                                                 "damage Enemy2", "hit stop"};
    // Without a critical hit, the weak point on Enemy1 decides, although a plain hit comes after
    // it. With a critical hit on that same target, critical decides.
    for (const auto& [criticalTarget, sound] :
         {std::pair{-1, eSoundSeListDB::BTL_ACT_ELEMENT_STRONG}, std::pair{1, eSoundSeListDB::BTL_ACT_CRITICAL}}) {
        battle.calls.clear();
        battle.criticalTarget = criticalTarget;
        command = MakeRef<BattleCommandData>();
        // The player is given the same three targets that the battle will hit.
        ASSERT_TRUE(player->Play(&sap, &sag, owner, command, battle.targets, std::nullopt, nullptr));
        RunFrames(1);
        std::vector<std::string> expected = eachTarget;
        expected.push_back(Format("se {0}", ToInt(sound)));
        EXPECT_EQ(battle.calls, expected) << "critical target " << criticalTarget;
    }
}

TEST_F(SkillActionPlayerTest, AHitAsksItsTargetsFaceButTheOwnersOnlyWhenACardDealtIt) {
    // The owner is hit too, though Play is told only of the enemy: the faces follow the hits in
    // the result, not the list given to Play.
    battle.targets = {owner, enemy};
    battle.autoFacialID = 5;
    sap.m_evSolve = {SolveAt(0)};
    // The two passes differ only in who dealt the hit. Both characters are asked for face 5, and
    // the owner's request is dropped unless a card dealt it.
    for (const bool isCard : {false, true}) {
        battle.calls.clear();
        battle.isCard = isCard;
        command = MakeRef<BattleCommandData>();
        ASSERT_TRUE(Play());
        RunFrames(1);
        std::vector<std::string> faces;
        std::ranges::copy_if(battle.calls, std::back_inserter(faces),
                             [](const std::string& call) { return call.starts_with("face"); });
        const std::vector<std::string> expected = isCard ? std::vector<std::string>{"face Owner 5", "face Enemy0 5"}
                                                         : std::vector<std::string>{"face Enemy0 5"};
        EXPECT_EQ(faces, expected) << (isCard ? "a card's hit" : "the owner's own hit");
    }
}

TEST_F(SkillActionPlayerTest, PopUpsOfOneTargetFollowEachOther) {
    // An empty table is enough here, as the test is about order and not about grades.
    const TestTables db({MakeTable<SkillContentAndEffectCombiDB>("SkillContentAndEffectCombi", {})});
    const auto first = MakeRef<SkillActionEffectSet>(enemy);
    first->SetupTo_CriticalDamageUp(0);
    const auto second = MakeRef<SkillActionEffectSet>(enemy);
    second->SetupTo_AbnormalMiss();
    EXPECT_FALSE(player->IsRemainStackEffectSet());
    player->StackEffectSetDictionary(first);
    player->StackEffectSetDictionary(second);
    EXPECT_TRUE(player->IsRemainStackEffectSet());
    EXPECT_TRUE(player->IsPlayingEffect());
    player->UpdateEffectSet();
    EXPECT_TRUE(first->IsPlaying(false));
    // A second update while the first set is still playing must not start the next set of the same
    // target.
    player->UpdateEffectSet();
    EXPECT_FALSE(second->IsDoneEffectDatas());
    // No play is running, so the stack is updated by hand on every pass.
    ASSERT_TRUE(RunUntil([&] {
        player->UpdateEffectSet();
        return second->IsDoneEffectDatas();
    }));
    EXPECT_FALSE(first->IsPlaying(false));
    // A set that is done with its effects is not off the stack yet at this point; Destroy clears
    // what is left.
    EXPECT_TRUE(player->IsRemainStackEffectSet());
    player->Destroy();
    EXPECT_FALSE(player->IsRemainStackEffectSet());
}

// Play refuses when the plan, the graphics or the owner is absent, and a refused call leaves the
// player idle. Callers learn of it only from the returned false.
TEST_F(SkillActionPlayerTest, APlayWantsItsPlanGraphicsAndOwner) {
    EXPECT_FALSE(player->Play(nullptr, &sag, owner, command, std::nullopt, std::nullopt, nullptr));
    EXPECT_FALSE(player->Play(&sap, nullptr, owner, command, std::nullopt, std::nullopt, nullptr));
    EXPECT_FALSE(player->Play(&sap, &sag, {}, command, std::nullopt, std::nullopt, nullptr));
    EXPECT_FALSE(player->IsPlaying());
}

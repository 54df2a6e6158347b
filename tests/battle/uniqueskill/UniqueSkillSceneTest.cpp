/*
 * Drives the unique-skill cinematic at two depths: the stage alone, fed animation events by hand,
 * and the whole scene, stepped frame by frame. For the stage, the fixture loads a bundle,
 * instantiates the stage and sets it up with its cast; the tests then send events and read back
 * parents, render flags and locator status. For the scene, the order is Prepare, Play, then
 * Destory, each started once the step before has completed, while a recording host keeps the calls
 * the scene makes on the battle. The last two tests cover the fallbacks: an owner without a clip,
 * and a bundle that cannot supply the stage.
 */
#include "assets/ABResourceLoader.h"
#include "assets/ABResourceObjectHandler.h"
#include "battle/BattleFixture.h"
#include "battle/action/BattleCamera.h"
#include "battle/command/BattleCommandData.h"
#include "battle/cutin/BattleCutInUtility.h"
#include "battle/uniqueskill/BattleCinematicHost.h"
#include "battle/uniqueskill/BattleUniqueSkillBaseObjectHandler.h"
#include "battle/uniqueskill/BattleUniqueSkillOwnerControllHandler.h"
#include "battle/uniqueskill/BattleUniqueSkillScene.h"
#include "character/CharacterUtility.h"
#include "character/runtime/CharacterAnim.h"
#include "character/runtime/CharacterManager.h"
#include "data/save/LocalSaveData.h"
#include "engine/core/animation/CabHandler.h"
#include "engine/core/model/CsbHandler.h"
#include "engine/core/model/CsbObjectHandler.h"
#include "platform/assets/LayoutAsset.h"
#include "platform/audio/AudioEngine.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Png.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"
#include "platform/scene/World.h"
#include "support/Finger.h"
#include "support/GameRoot.h"
#include "support/ScreenLooks.h"
#include "support/WorldTest.h"
#include "system/FadeManager.h"
#include "weapon/WeaponParam.h"

namespace {

using eLocatorType = BattleUniqueSkillBaseObjectHandler::eLocatorType;
using eAnimEvent = BattleUniqueSkillBaseObjectHandler::eAnimEvent;
using CharaList = std::vector<Handle<CharacterHandler>>;

// Bound given to RunUntil while a card loads, set high so that the wait ends on its condition.
constexpr int LOAD_FRAMES = 1'000'000;

/// The battle's driver as a cinematic sees it; its transit fade moves for a few frames after each change.
class StandInHost : public BattleCinematicHost {
public:
    // The two slow fades go through Note, which also starts the fade counter. The quick one is
    // only recorded, so it leaves IsTransitFadeAnimating as it was.
    void TransitFadePlayIn(Color) override { Note("cover"); }
    void TransitFadePlayInQuick(Color) override { calls.push_back("cover at once"); }
    void TransitFadePlayOut() override { Note("uncover"); }
    bool IsTransitFadeAnimating() const override { return fadeFrames > 0; }
    // Both kinds of cinematic record the same words, so the call list tells when the battle was
    // handed over but not by which pair of methods.
    void UniqueSkillScenePreProcess() override { calls.push_back("hand over"); }
    void RevertUniqueSkillSceneToSystem() override { calls.push_back("take back"); }
    void MireloJumpScenePreProcess() override { calls.push_back("hand over"); }
    void RevertMireloJumpSceneToSystem() override { calls.push_back("take back"); }
    // Counted apart from the calls, so that an exact comparison of the call list does not depend
    // on how many sorts were asked for.
    void RequestSort() override { ++sorts; }
    SkillActionPlayer* CinematicSkillActionPlayer() override { return nullptr; }
    void SetUniqueSkillName(const std::string& name, int lv) override { calls.push_back(Format("{0} {1}", name, lv)); }
    void FinishTogetherCutIn() override { calls.push_back("cut-in done"); }
    // Has to be called once per frame by the test; without it a started fade would stay animating
    // for good. After Note sets 3, the counter goes 2, 1, 0 and the fade counts as finished from
    // the third tick on.
    void Tick() { fadeFrames = std::max(fadeFrames - 1, 0); }

    std::vector<std::string> calls;
    int fadeFrames = 0;
    int sorts = 0;

private:
    // Records the call and restarts the fade at three frames, even if an earlier one is still
    // running.
    void Note(const char* call) {
        calls.push_back(call);
        fadeFrames = 3;
    }
};

// Builds a real character through the game's manager, so the game root must be running already. It
// waits for the preparation to end before returning; a timeout fails the test but still hands back
// the character.
Handle<CharacterHandler> LoadCard(int charaID) {
    CharacterSetup setup{
        .charaParam = MakeRef<CharacterParam>(), .resourceID = charaID, .mode = CharacterDefine::eMode::Menu};
    CharacterUtility::SetupCharacterParam(*setup.charaParam, -1, charaID, charaID, 1, 99, 0, 0, 0, 0);
    const Handle<CharacterHandler> chara = GameSystem::Inst()->CharaMng()->InstantiateCharacter(setup);
    chara->Prepare();
    EXPECT_TRUE(RunUntil([&] { return !chara->IsPreparing(); }, LOAD_FRAMES));
    // A card of the menus stands on the interface's layer; a battler on the characters', which the battle's camera
    // sees.
    chara->GetNode()->SetLayerRecursively(Layers::IndexOf("Character"));
    return chara;
}

// Packs an event as the stage reads it, the kind first and its arguments behind.
// AnimEvent(FadeOut, 500, 2) gives {FadeOut, 500, 2, 0}, so an argument left out reaches the stage
// as zero.
CabAnimEvent AnimEvent(eAnimEvent kind, int a1 = 0, int a2 = 0, int a3 = 0) {
    CabAnimEvent ev;
    ev.m_iParam = {ToInt(kind), a1, a2, a3};
    return ev;
}

// The slot is stored as the battler's join position. Targets are placed by it: slot 2 leads to
// LOC_TGT_2, while slot 3 has no locator at all.
Handle<CharacterHandler> InSlot(const std::string& name, int slot) {
    const Handle<CharacterHandler> chara = MakeBattler({.name = name});
    chara->CharaBattle()->SetJoin(static_cast<BattleDefine::eJoinMember>(slot));
    return chara;
}

/// The stage of とびきり速達便！, loaded from its bundle and set up with the given characters.
class UniqueSkillStageTest : public testing::Test {
protected:
    // Returns the handler of a stage that is ready for events. The bundle stays in the fixture's
    // member, so it is held for as long as the test runs.
    Handle<BattleUniqueSkillBaseObjectHandler>
    LoadStage(const Handle<CharacterHandler>& owner, const CharaList& targets, const Handle<CharacterHandler>& single,
              const CharaList& allies, const Handle<CharacterHandler>& mySingle = {}) {
        bundle = loader.Load(BattleUniqueSkillScene::GetResourcePath("koharu_01"));
        // The fixture owns this loader, so the wait has to update it itself on each round.
        EXPECT_TRUE(RunUntil([&] {
            loader.Update();
            return bundle->IsDone();
        }));
        const Ref<LayoutAsset> model = bundle->FindObj("UniqueSkill", true).As<LayoutAsset>();
        const Handle<Node> stage = model->Instantiate();
        const auto handler = stage->AddComponent<BattleUniqueSkillBaseObjectHandler>();
        // The name passed is that of the layout's root, not of the instance, which carries
        // "(Clone)" behind it. The clip holder is looked up in the same bundle as the layout.
        handler->Setup(
            model->Root()->Name(),
            BattleCutInUtility::FindClipHolder(*bundle, BattleUniqueSkillScene::GetBaseAnimObjectPath(), true), owner,
            targets, single, allies, mySingle);
        return handler;
    }

    // Declared first, so that the game root is started before the loader is built.
    GameSystem& game = StartGameRoot();
    ABResourceLoader loader{10};
    Ref<ABResourceObjectHandler> bundle;
};

} // namespace

// Follows targets and allies through their on and off events. Targets go by slot and allies by
// list order; switching either off takes away rendering and locator status, but a target keeps the
// parent it was given.
TEST_F(UniqueSkillStageTest, TargetsAndAlliesGoToTheLocatorsOfTheirSlots) {
    const Handle<CharacterHandler> owner = InSlot("Owner", 0);
    const Handle<CharacterHandler> ally1 = InSlot("Ally1", 1);
    const Handle<CharacterHandler> ally2 = InSlot("Ally2", 2);
    const Handle<CharacterHandler> t0 = InSlot("T0", 0);
    const Handle<CharacterHandler> t2 = InSlot("T2", 2);
    const Handle<CharacterHandler> bench = InSlot("Bench", 3);
    // The owner also heads the ally list, yet must not use up an ally's place: Ally1 is expected
    // on LOC_MY_1, not on LOC_MY_0.
    const auto stage = LoadStage(owner, {t0, t2, bench}, t0, {owner, ally1, ally2});
    const Handle<Node> root = owner->GetNode()->Parent();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->Name(), "UniqueSkill(Clone)");
    // Setup hangs the targets directly under the stage's root and hides them until an event brings
    // them on. The owner alone is drawn from the start.
    for (const auto& target : {t0, t2, bench}) {
        EXPECT_EQ(target->GetNode()->Parent(), root);
        EXPECT_FALSE(target->IsEnableRender());
    }
    EXPECT_TRUE(owner->IsEnableRender());
    EXPECT_FALSE(ally1->IsEnableRender());

    // A part bound to a locator shows only while somebody stands there, whatever the clip says.
    CsbObjectHandler& burst = *stage->CsbHndl()->GetCsbObjectHandlerByName("fx_loc_TGT_0_burst");
    // Sets the flag as a playing clip would. UpdateVisiblity then has to clear it, since nobody
    // stands on LOC_TGT_0 yet.
    burst.EditWork().m_bVisibility = true;
    stage->UpdateVisiblity();
    EXPECT_FALSE(burst.GetWork()->m_bVisibility);

    stage->OnCorvelAnimEvent(AnimEvent(eAnimEvent::TgtAll_OnOff, 1));
    // Raised again because the previous UpdateVisiblity cleared it; this time the flag has to
    // survive.
    burst.EditWork().m_bVisibility = true;
    stage->UpdateVisiblity();
    EXPECT_TRUE(burst.GetWork()->m_bVisibility);
    EXPECT_EQ(t0->GetNode()->Parent(), stage->GetLocator(eLocatorType::LOC_TGT_0));
    EXPECT_EQ(t2->GetNode()->Parent(), stage->GetLocator(eLocatorType::LOC_TGT_2));
    EXPECT_TRUE(t2->IsEnableRender());
    EXPECT_EQ(bench->GetNode()->Parent(), root) << "a bench slot has no locator";
    EXPECT_FALSE(bench->IsEnableRender());
    // The event addresses all targets, but nobody has slot 1, so its locator must not count as
    // occupied.
    EXPECT_FALSE(stage->IsLocatorStatus(eLocatorType::LOC_TGT_1));

    // Three flinches every target on a locator; four nothing.
    const CharacterBattle::eMode calm = t0->CharaBattle()->Mode();
    // The value without effect goes first. After the flinch the battlers are in Damage mode
    // already, and a wrong reaction to 4 could no longer be seen.
    stage->OnCorvelAnimEvent(AnimEvent(eAnimEvent::DamageAnim, 4));
    EXPECT_EQ(t0->CharaBattle()->Mode(), calm);
    stage->OnCorvelAnimEvent(AnimEvent(eAnimEvent::DamageAnim, 3));
    EXPECT_EQ(t0->CharaBattle()->Mode(), CharacterBattle::eMode::Damage);
    EXPECT_EQ(t2->CharaBattle()->Mode(), CharacterBattle::eMode::Damage);
    EXPECT_EQ(bench->CharaBattle()->Mode(), calm);

    stage->OnCorvelAnimEvent(AnimEvent(eAnimEvent::TgtAll_OnOff, 0));
    EXPECT_FALSE(t0->IsEnableRender());
    EXPECT_EQ(t0->GetNode()->Parent(), stage->GetLocator(eLocatorType::LOC_TGT_0)) << "taken off, it stays hung";
    EXPECT_FALSE(stage->IsLocatorStatus(eLocatorType::LOC_TGT_0));

    // Without the root bone fixed the owner only takes its status, and the others fill the next two in list order.
    stage->OnCorvelAnimEvent(AnimEvent(eAnimEvent::MyAll_OnOff, 1, 0));
    EXPECT_TRUE(stage->IsLocatorStatus(eLocatorType::LOC_MY_0));
    EXPECT_EQ(owner->GetNode()->Parent(), root);
    EXPECT_EQ(ally1->GetNode()->Parent(), stage->GetLocator(eLocatorType::LOC_MY_1));
    EXPECT_EQ(ally2->GetNode()->Parent(), stage->GetLocator(eLocatorType::LOC_MY_2));
    EXPECT_TRUE(ally2->IsEnableRender());
    // Turning the allies off clears the status of the owner's locator too, but the owner stays
    // drawn while the others are hidden.
    stage->OnCorvelAnimEvent(AnimEvent(eAnimEvent::MyAll_OnOff, 0, 0));
    EXPECT_FALSE(stage->IsLocatorStatus(eLocatorType::LOC_MY_0));
    EXPECT_FALSE(stage->IsLocatorStatus(eLocatorType::LOC_MY_2));
    EXPECT_FALSE(ally1->IsEnableRender());
    EXPECT_TRUE(owner->IsEnableRender());

    // Destroying the stage has to detach the cast first, or the characters' nodes would go down
    // with their parent. Afterwards a locator lookup gives an empty handle.
    stage->Destroy();
    for (const auto& chara : {owner, ally1, t0, bench}) {
        EXPECT_FALSE(chara->GetNode()->Parent()) << chara->GetNode()->Name();
    }
    EXPECT_FALSE(stage->GetLocator(eLocatorType::LOC_TGT_0));
}

// One missing locator must not disturb the others: Ally1 stays hidden under the root, while Ally2
// still gets LOC_MY_2 and does not move up into the gap.
TEST_F(UniqueSkillStageTest, AnAllyWhoseLocatorTheStageLacksStaysHiddenWhereItHangs) {
    const Handle<CharacterHandler> owner = InSlot("Owner", 0);
    const Handle<CharacterHandler> ally1 = InSlot("Ally1", 1);
    const Handle<CharacterHandler> ally2 = InSlot("Ally2", 2);
    const auto stage = LoadStage(owner, {}, {}, {owner, ally1, ally2});
    const Handle<Node> root = owner->GetNode()->Parent();
    // Renaming the instance's node makes it impossible to find by its name, which gives a stage
    // without that locator while the loaded layout stays as it is.
    stage->GetLocator(eLocatorType::LOC_MY_1)->SetName("loc_MY_1_gone");
    // Both values of the root-bone argument have to treat the gap alike. The second round begins
    // after an off event, so Ally2, already hung on its locator, must also become visible again.
    for (const int fixRootBone : {0, 1}) {
        stage->OnCorvelAnimEvent(AnimEvent(eAnimEvent::MyAll_OnOff, 1, fixRootBone));
        EXPECT_EQ(ally1->GetNode()->Parent(), root) << fixRootBone;
        EXPECT_FALSE(ally1->IsEnableRender()) << fixRootBone;
        EXPECT_EQ(ally2->GetNode()->Parent(), stage->GetLocator(eLocatorType::LOC_MY_2)) << fixRootBone;
        EXPECT_TRUE(ally2->IsEnableRender()) << fixRootBone;
        stage->OnCorvelAnimEvent(AnimEvent(eAnimEvent::MyAll_OnOff, 0, fixRootBone));
    }
    stage->Destroy();
}

// Sends events that do not move anyone and checks the state each one changes: the shared fade, the
// shadows, and the weapons of the owner.
TEST_F(UniqueSkillStageTest, FadesTintsShadowsAndWeaponsFollowTheirEvents) {
    const Handle<CharacterHandler> owner = InSlot("Owner", 0);
    // The weapon events are judged by this parameter's control type, which the test changes
    // further down.
    owner->SetWeaponParam(MakeRef<WeaponParam>());
    const Handle<CharacterHandler> target = InSlot("T0", 0);
    const auto stage = LoadStage(owner, {target}, target, {owner});
    FadeManager& fade = *FadeManager::Inst();

    struct Case {
        eAnimEvent kind;
        int colour;
        Color expected;
    };
    // The first argument is the length in milliseconds, the second picks the colour: 2 is white
    // and 0 is black. With 500, the fade must still run after 0.45 s and be complete after 0.55 s.
    for (const Case& c : {Case{eAnimEvent::FadeOut, 2, Color::White()}, Case{eAnimEvent::FadeIn, 0, Color::Black()}}) {
        stage->OnCorvelAnimEvent(AnimEvent(c.kind, 500, c.colour));
        // The alpha moves during the fade, so it is set to 1 on the actual colour to compare only
        // the tint.
        EXPECT_EQ(fade.GetColor().WithAlpha(1), c.expected);
        RunSeconds(0.45f);
        EXPECT_FALSE(fade.IsComplete()) << "half a second";
        RunSeconds(0.1f);
        EXPECT_TRUE(fade.IsComplete());
    }

    // The target's shadow and the owner's have separate switches, and the owner's is turned back
    // on to show that the event works both ways.
    stage->OnCorvelAnimEvent(AnimEvent(eAnimEvent::ShadowVisible_TgtAll, 0));
    EXPECT_FALSE(target->IsEnableRenderShadow());
    stage->OnCorvelAnimEvent(AnimEvent(eAnimEvent::ShadowVisible_Owner, 0));
    EXPECT_FALSE(owner->IsEnableRenderShadow());
    stage->OnCorvelAnimEvent(AnimEvent(eAnimEvent::ShadowVisible_Owner, 1));
    EXPECT_TRUE(owner->IsEnableRenderShadow());

    // One hand's weapon answers only to a weapon held in two hands.
    const std::array<bool, 2> before = owner->IsEnableRenderWeapon();
    stage->OnCorvelAnimEvent(AnimEvent(eAnimEvent::WeaponVisible, 0, 1, 1));
    EXPECT_EQ(owner->IsEnableRenderWeapon(), before);
    owner->GetWeaponParam()->SetControllType(eWeaponControllType::RightON_LeftON);
    const int right = ToInt(CharacterDefine::eWeaponIndex::R);
    const int left = ToInt(CharacterDefine::eWeaponIndex::L);
    // The same event that did nothing above now hides the right weapon and leaves the left one;
    // only the control type has changed in between.
    stage->OnCorvelAnimEvent(AnimEvent(eAnimEvent::WeaponVisible, 0, 1, 1));
    EXPECT_FALSE(owner->IsEnableRenderWeapon()[right]);
    EXPECT_TRUE(owner->IsEnableRenderWeapon()[left]);
    stage->OnCorvelAnimEvent(AnimEvent(eAnimEvent::WeaponVisible, 1, 2));
    EXPECT_FALSE(owner->IsEnableRenderWeapon()[left]);
}

// Runs one scene through its whole life with real characters and the battle's camera. Calls made
// too early must be refused without upsetting the run, and at the end the battle gets back its
// control and the characters their freedom from the stage.
TEST_F(UniqueSkillStageTest, TheSceneHandsTheStageItsCastPlaysItAndGivesThemBack) {
    // Fixes the size of the screenshot that is compared further down.
    Screen::SetSize(1334, 750);
    // The battle stage is loaded for its BattleCamera, which can be found in the world only once
    // the load is done.
    const Ref<SceneOperation> load = Scenes::Load("BattleStage", SceneMode::Additive);
    ASSERT_TRUE(RunUntil([&] { return load->IsDone(); }));
    const Handle<Camera> camera = World::FindComponent<BattleCamera>()->GetCamera();
    const Handle<CharacterHandler> owner = LoadCard(10000);
    const Handle<CharacterHandler> target = LoadCard(10300);
    StandInHost host;
    BattleUniqueSkillScene scene;
    // One frame of the battle: the world advances first, then the host's fade, then the scene. The
    // scene therefore sees this frame's clip time and fade state.
    const auto frame = [&] {
        RunFrames(1);
        host.Tick();
        scene.Update();
        scene.LateUpdate();
    };

    ASSERT_TRUE(scene.Prepare("koharu_01", &host, camera, owner, {target}, target, {owner}, nullptr, true, 0));
    // A second Prepare is refused while the first is under way, and the later checks show that the
    // first cast is kept.
    EXPECT_FALSE(scene.Prepare("koharu_01", &host, camera, owner, {}, nullptr, {}, nullptr, true, 0));
    EXPECT_FALSE(scene.Play()) << "before it is prepared";
    ASSERT_TRUE(RunUntil([&] {
        frame();
        return scene.IsCompltePrepare() || scene.IsPrepareError();
    }));
    ASSERT_TRUE(scene.IsCompltePrepare());
    // The screen must be covered before the battle is handed over, so the change to the stage is
    // not seen. The exact list also rules out a second cover or handover.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"cover", "hand over"}));
    EXPECT_FALSE(scene.Destory()) << "before it has played";
    ASSERT_TRUE(scene.GetLocator(eLocatorType::LOC_TGT_0));
    EXPECT_FALSE(scene.GetLocator(eLocatorType::None));
    // The owner is listed twice, once as the owner and once as a member of the ally list; the list
    // does not remove duplicates.
    EXPECT_EQ(scene.GetSortTargetCharaHndls(), (CharaList{owner, target, owner}));
    EXPECT_FALSE(target->IsEnableRender());

    ASSERT_TRUE(scene.Play());
    const BattleUniqueSkillOwnerControllHandler& ownerClip = *scene.OwnerControllHandler();
    const auto bound = scene.BaseObjectHandler()->CsbHndl()->GetCsbObjectHandlerByName("fx_loc_TGT_0_burst");
    ASSERT_TRUE(bound);
    // Waits for frame 42 at 30 frames per second, which is 1.4 s into the owner's clip. From here
    // on the events come from the playing clip, not from the test.
    ASSERT_TRUE(RunUntil([&] {
        frame();
        return ownerClip.GetPlayingSec() >= 42 / 30.0f;
    }));
    EXPECT_EQ(target->GetNode()->Parent(), scene.GetLocator(eLocatorType::LOC_TGT_0));
    EXPECT_TRUE(target->IsEnableRender());
    EXPECT_TRUE(bound->GetWork()->m_bVisibility) << "the burst shows on the target's locator";
    EXPECT_GT(host.sorts, 0);
    const Ref<Texture> screen = Graphics::Screenshot();
    const std::string picture = Format("{0}/build/screens/battle/unique_skill_stage.png", TSUDOI_SOURCE_DIR);
    // Saved before the comparison, which is also given the path, so the picture exists even when
    // the check fails.
    SavePng(*screen, picture);
    ScreenLooks::Check("battle/unique_skill_stage", *screen, picture, std::source_location::current());

    // The closing fade comes 0.12 s before the end of the owner's clip, once.
    ASSERT_TRUE(RunUntil([&] {
        frame();
        return scene.WasStartedLastFadeOut();
    }));
    // The fade can start only on a frame, so it comes at the threshold or slightly after. For a
    // clip of 5 s, with 0.12 s of fade, that means from 4.88 s to just under 4.95 s.
    EXPECT_GE(ownerClip.GetPlayingSec(), ownerClip.GetMaxSec() - BattleUniqueSkillScene::FADE_TIME);
    EXPECT_LT(ownerClip.GetPlayingSec(), ownerClip.GetMaxSec() - BattleUniqueSkillScene::FADE_TIME + 0.07f);
    EXPECT_FALSE(scene.ExecutedSkip());
    ASSERT_TRUE(RunUntil([&] {
        frame();
        return scene.IsCompltePlay();
    }));
    // One cover belongs to Prepare and one to the closing fade. Starting the fade again on each
    // remaining frame would raise the count.
    EXPECT_EQ(std::ranges::count(host.calls, "cover"), 2);
    // Destory only begins the teardown; frames have to go on until it reports completion, and only
    // then are the characters off the stage.
    ASSERT_TRUE(scene.Destory());
    ASSERT_TRUE(RunUntil([&] {
        frame();
        return scene.IsComplteDestory();
    }));
    EXPECT_EQ(host.calls.back(), "take back");
    EXPECT_FALSE(owner->GetNode()->Parent());
    EXPECT_FALSE(target->GetNode()->Parent());
    EXPECT_FALSE(scene.GetLocator(eLocatorType::LOC_TGT_0));
}

// Takes away the reasons to ignore a touch one at a time: first the opening second, then the
// option. The last tap differs from the one before it only in the option.
TEST_F(UniqueSkillStageTest, ATouchSkipsOnlyAfterTheFirstSecondWithTheOptionOn) {
    const Handle<CharacterHandler> owner = LoadCard(10000);
    // The card was loaded for the menus, so it is given a battle component here, with the
    // unique-skill command it is carrying out.
    const Handle<StandInBattler> battler = owner->GetNode()->AddComponent<StandInBattler>();
    battler->SetOwner(owner);
    battler->SetParam(MakeRef<CharacterBattleParam>());
    owner->SetCharaBattle(battler);
    battler->m_Exec = MakeRef<BattleCommandData>();
    battler->m_Exec->Setup(BattleCommandData::eCommandType::UniqueSkill, 0, owner, 100000, 1, 5, 0, 0, false, true);
    // Both fields share one command object, so reading either gives the same skill.
    battler->m_Unique = battler->m_Exec;
    const Handle<CharacterHandler> target = MakeBattler({.name = "Target"});
    StandInHost host;
    BattleUniqueSkillScene scene;
    Finger finger;
    const auto frame = [&] {
        RunFrames(1);
        host.Tick();
        scene.Update();
        scene.LateUpdate();
    };
    // A released touch keeps its slot for the frame after, so each tap begins on a frame of its own.
    const auto tapThenFrame = [&] {
        // The scene is updated once while the finger is down, before any world frame runs. The two
        // frames after the release let the touch's slot empty before the next tap.
        finger.Press({667, 375});
        scene.Update();
        finger.Release();
        frame();
        frame();
    };

    // Set outright instead of relying on the saved value, and set back to off at the end, because
    // the save data is shared beyond this test.
    LocalSaveData::Inst()->SetBattleIsSkipUniqueSkill(false);
    // No camera is passed here, and the scene still has to become ready.
    ASSERT_TRUE(scene.Prepare("koharu_01", &host, nullptr, owner, {target}, target, {owner}, nullptr, false, 0));
    ASSERT_TRUE(RunUntil([&] {
        frame();
        return scene.IsCompltePrepare();
    }));
    ASSERT_TRUE(scene.Play());
    // Drops the cues recorded so far, so that the counts below cover only what starts while the
    // clip runs.
    AudioEngine::Get().TakeStartedCues();
    const BattleUniqueSkillOwnerControllHandler& ownerClip = *scene.OwnerControllHandler();
    tapThenFrame();
    EXPECT_FALSE(scene.ExecutedSkip()) << "the first second";
    // Goes 0.1 s past the limit, which leaves the option as the only thing holding back the next
    // tap.
    ASSERT_TRUE(RunUntil([&] {
        frame();
        return ownerClip.GetPlayingSec() >= BattleUniqueSkillScene::SKIPPABLE_TIME_FROM_START + 0.1f;
    }));
    // The voice sheet's lines are numbered by their place in its row, whatever the row calls them.
    const std::vector<std::string> started = AudioEngine::Get().TakeStartedCues();
    EXPECT_EQ(std::ranges::count(started, "voice_mirelojump_000"), 1);
    EXPECT_EQ(std::ranges::count(started, "voice_mirelojump_001"), 1);
    EXPECT_EQ(std::ranges::count(started, "todoke"), 0);
    tapThenFrame();
    EXPECT_FALSE(scene.ExecutedSkip()) << "the option is off";
    // Changed in the middle of the playback: the option counts at the moment of the touch, not as
    // it was when the scene began.
    LocalSaveData::Inst()->SetBattleIsSkipUniqueSkill(true);
    tapThenFrame();
    EXPECT_TRUE(scene.ExecutedSkip());
    EXPECT_EQ(scene.MainStep(), BattleUniqueSkillScene::eMainStep::SkipWait);
    ASSERT_TRUE(RunUntil([&] {
        frame();
        return scene.IsCompltePlay();
    }));
    // More than a second of the clip is left, so it was the skip that ended the play and not the
    // clip's own end.
    EXPECT_LT(ownerClip.GetPlayingSec(), ownerClip.GetMaxSec() - 1) << "it ended well before its clip";
    LocalSaveData::Inst()->SetBattleIsSkipUniqueSkill(false);
}

TEST(UniqueSkillScene, AnOwnerWithoutAClipHoldsTheCinematicForTheStandInLength) {
    StartGameRoot();
    const auto owner = Node::Create("Owner")->AddComponent<BattleUniqueSkillOwnerControllHandler>();
    // Set up with nothing to play, the handler has to run on a clock of its own with a fixed
    // length.
    owner->Setup({}, {});
    owner->Play();
    EXPECT_TRUE(owner->IsPlaying());
    EXPECT_EQ(owner->GetMaxSec(), BattleUniqueSkillOwnerControllHandler::STAND_IN_SEC);
    RunSeconds(1);
    EXPECT_TRUE(owner->IsPlaying()) << "it ended as it started";
    EXPECT_NEAR(owner->GetPlayingSec(), 1, 0.1f);
    owner->Pause();
    RunSeconds(0.5f);
    EXPECT_NEAR(owner->GetPlayingSec(), 1, 0.1f) << "a paused clock stands";
    EXPECT_FALSE(owner->IsPlaying());
    owner->Play();
    // Long enough whether Play goes on from one second or starts over. The position must stop
    // exactly at the length and not run past it.
    RunSeconds(BattleUniqueSkillOwnerControllHandler::STAND_IN_SEC + 0.1f);
    EXPECT_FALSE(owner->IsPlaying());
    EXPECT_EQ(owner->GetPlayingSec(), BattleUniqueSkillOwnerControllHandler::STAND_IN_SEC);
}

// Prepare accepts a name it cannot serve, and the failure shows only in later updates. The tables
// at the end check the static lookups for music and clip names, which need no scene.
TEST(UniqueSkillScene, AMissingStageOrABundleWithoutItIsAPrepareErrorAndTheMusicFollowsTheOwner) {
    GameSystem& game = StartGameRoot();
    (void)game;
    // A bundle that does not load, and one that loads without the stage and its clip.
    for (const char* name : {"none", "bare"}) {
        BattleUniqueSkillScene scene;
        // There is no host, camera or cast here, so the scene has to reach its error state without
        // needing them.
        ASSERT_TRUE(scene.Prepare(name, nullptr, nullptr, nullptr, {}, nullptr, {}, nullptr, false, 0));
        ASSERT_TRUE(RunUntil([&] {
            scene.Update();
            // Stops on success as well, so a scene that wrongly gets ready fails at the check
            // below instead of running into the timeout.
            return scene.IsPrepareError() || scene.IsCompltePrepare();
        }));
        EXPECT_TRUE(scene.IsPrepareError()) << name;
        EXPECT_FALSE(scene.BaseObjectHandler()) << name;
    }

    using Bgm = eSoundBgmListDB;
    struct Case {
        eRare rare;
        eClassType classType;
        int bgm;
    };
    // Rarity and class together choose the cue. A result of -1 means no cue: Priest has one at
    // Star5 but none at Star3, and the class None has none even at Star5.
    for (const Case& c :
         {Case{eRare::Star5, eClassType::Priest, ToInt(Bgm::BGM_5_PRIEST)},
          Case{eRare::Star5, eClassType::Fighter, 30000}, Case{eRare::Star5, eClassType::Alchemist, 30004},
          Case{eRare::Star4, eClassType::Knight, 30005}, Case{eRare::Star3, eClassType::Priest, -1},
          Case{eRare::Star5, eClassType::None, -1}}) {
        EXPECT_EQ(ToInt(BattleUniqueSkillScene::GetBgmCueID(c.rare, c.classType)), c.bgm);
    }
    EXPECT_EQ(BattleUniqueSkillScene::GetOwnerAnimObjectPath(0), "CorvelAC_owner_head@skill");
    EXPECT_EQ(BattleUniqueSkillScene::GetOwnerAnimObjectPath(1), "CorvelAC_owner_body@skill");
    EXPECT_EQ(BattleUniqueSkillScene::GetOwnerAnimObjectPath(2), "CorvelAC_owner@skill");
}

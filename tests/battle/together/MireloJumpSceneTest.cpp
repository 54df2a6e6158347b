#include "assets/ABResourceLoader.h"
#include "assets/ABResourceObjectHandler.h"
#include "battle/action/BattleCamera.h"
#include "battle/battler/CharacterBattle.h"
#include "battle/param/CharacterBattleParam.h"
#include "battle/together/BattleMireloJumpObjectHandler.h"
#include "battle/together/BattleMireloJumpScene.h"
#include "battle/uniqueskill/BattleCinematicHost.h"
#include "character/CharacterUtility.h"
#include "character/runtime/CharacterAnim.h"
#include "character/runtime/CharacterManager.h"
#include "platform/assets/LayoutAsset.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Png.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"
#include "platform/scene/World.h"
#include "support/GameRoot.h"
#include "support/ScreenLooks.h"
#include "support/WorldTest.h"
#include "system/FadeManager.h"

namespace {

using CharaList = std::vector<Handle<CharacterHandler>>;

// A ceiling and not an expected time: the wait ends as soon as the card is ready, so a slow load
// does not fail the test.
constexpr int LOAD_FRAMES = 1'000'000;

/// The battle's driver as the jump sees it.
class StandInHost : public BattleCinematicHost {
public:
    void TransitFadePlayIn(Color) override { calls.push_back("cover"); }
    void TransitFadePlayInQuick(Color) override { calls.push_back("cover at once"); }
    void TransitFadePlayOut() override { calls.push_back("uncover"); }
    // The covers are noted but not played, so a scene that asks is told at once that no fade is
    // running.
    bool IsTransitFadeAnimating() const override { return false; }
    void UniqueSkillScenePreProcess() override {}
    void RevertUniqueSkillSceneToSystem() override {}
    void MireloJumpScenePreProcess() override { calls.push_back("hand over"); }
    void RevertMireloJumpSceneToSystem() override { calls.push_back("take back"); }
    void RequestSort() override { ++sorts; }
    SkillActionPlayer* CinematicSkillActionPlayer() override { return nullptr; }
    void SetUniqueSkillName(const std::string&, int) override {}
    void FinishTogetherCutIn() override { calls.push_back("cut-in done"); }

    // Holds the calls in the order they came. Sorting is counted apart, so that its requests do
    // not break up the sequence the test compares.
    std::vector<std::string> calls;
    int sorts = 0;
};

Handle<CharacterHandler> LoadCard(int charaID, CharacterDefine::eMode mode) {
    CharacterSetup setup{.charaParam = MakeRef<CharacterParam>(), .resourceID = charaID, .mode = mode};
    CharacterUtility::SetupCharacterParam(*setup.charaParam, -1, charaID, charaID, 1, 99, 0, 0, 0, 0);
    const Handle<CharacterHandler> chara = GameSystem::Inst()->CharaMng()->InstantiateCharacter(setup);
    chara->Prepare();
    // EXPECT and not ASSERT, which cannot be used in a function that returns a value. The handle
    // is returned even if the wait runs out.
    EXPECT_TRUE(RunUntil([&] { return !chara->IsPreparing(); }, LOAD_FRAMES));
    // A card of the menus stands on the interface's layer; a battler on the characters', which the battle's camera
    // sees.
    chara->GetNode()->SetLayerRecursively(Layers::IndexOf("Character"));
    return chara;
}

/// A card loaded as the menus show it, with a battler and the jumps of the battle's clips, which are all the jump
/// needs of a battle.
Handle<CharacterHandler> LoadJumper(int charaID, ABResourceLoader& loader) {
    const Handle<CharacterHandler> chara = LoadCard(charaID, CharacterDefine::eMode::Menu);
    const Handle<CharacterBattle> battler = chara->GetNode()->AddComponent<CharacterBattle>();
    // The battler and the character point to each other, so both links are set before the jump
    // uses either.
    battler->SetOwner(chara);
    battler->SetParam(MakeRef<CharacterBattleParam>());
    chara->SetCharaBattle(battler);
    // Head and body are animated separately, so each part gets its own bundle and its own set of
    // clips.
    for (const auto& [part, bundle, prefix] :
         {std::tuple{CharacterDefine::ePlayerModelParts::Head, "anim/player/common_battle_head_0.cuast",
                     "corvelac_common_head_0@"},
          std::tuple{CharacterDefine::ePlayerModelParts::Body, "anim/player/common_battle_body.cuast",
                     "corvelac_common_body@"}}) {
        const Ref<ABResourceObjectHandler> clips = loader.Load(bundle);
        EXPECT_TRUE(RunUntil([&] {
            loader.Update();
            return clips->IsDone();
        }));
        // Clips are added between the open and the close call for the same part.
        chara->SetupAnimClip_Open(ToInt(part));
        for (int i = 0; i < 3; ++i) {
            // The key is the same for both parts and only the prefix differs: for i = 1 the body's
            // clip is "corvelac_common_body@mirelojump_1", stored under "mirelojump_1".
            const std::string key = Format("mirelojump_{0}", i);
            chara->SetupAnimClip(key, clips->FindObj(prefix + key, true).As<LayoutAsset>()->Root(), ToInt(part));
        }
        chara->SetupAnimClip_Close(ToInt(part));
    }
    return chara;
}

} // namespace

TEST(MireloJumpScene, ThreeMembersJumpFromTheirLocatorsWhileTheOthersStayHidden) {
    GameSystem& game = StartGameRoot();
    (void)game;
    Screen::SetSize(1334, 750);
    const Ref<SceneOperation> load = Scenes::Load("BattleStage", SceneMode::Additive);
    ASSERT_TRUE(RunUntil([&] { return load->IsDone(); }));
    const Handle<Camera> camera = World::FindComponent<BattleCamera>()->GetCamera();
    ABResourceLoader loader;
    const CharaList members = {LoadJumper(10000, loader), LoadJumper(10100, loader), LoadJumper(10200, loader)};
    // Loaded into the same world but not passed to the scene, to show that the scene also hides
    // characters it was not given.
    const Handle<CharacterHandler> other = LoadCard(10300, CharacterDefine::eMode::Menu);
    StandInHost host;
    BattleMireloJumpScene scene;
    // One battle frame: the world first, then the scene. The waits below call this in their
    // condition, so the scene moves on with each pass.
    const auto frame = [&] {
        RunFrames(1);
        scene.Update();
    };

    ASSERT_TRUE(scene.Prepare(&host, camera, members));
    // Refused while the first preparation is under way. The three members stay in place, as the
    // locator checks below show.
    EXPECT_FALSE(scene.Prepare(&host, camera, {}));
    ASSERT_TRUE(RunUntil([&] {
        frame();
        return scene.IsCompltePrepare() || scene.IsPrepareError();
    }));
    ASSERT_TRUE(scene.IsCompltePrepare());
    EXPECT_FALSE(other->IsEnableRender());
    for (int i = 0; i < 3; ++i) {
        // The first number is how many members jump and the second is the member's place among
        // them, hence "loc_3_0" for the first of three.
        EXPECT_EQ(members[i]->GetNode()->Parent(), scene.ObjectHandler()->GetLocator(3, i)) << i;
        EXPECT_TRUE(members[i]->IsEnableRender());
    }
    EXPECT_EQ(scene.ObjectHandler()->GetLocator(3, 0)->Name(), "loc_3_0");
    EXPECT_TRUE(scene.GetBaseObjectRenderers());
    ASSERT_TRUE(scene.Play());
    for (int i = 0; i < 30; ++i) {
        frame();
    }
    // Compared as a whole list, so a cover requested during these 30 frames would fail it as well.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"hand over", "cut-in done"}));
    const Ref<Texture> screen = Graphics::Screenshot();
    const std::string picture = Format("{0}/build/screens/battle/together_jump.png", TSUDOI_SOURCE_DIR);
    SavePng(*screen, picture);
    ScreenLooks::Check("battle/together_jump", *screen, picture, std::source_location::current());

    // The white fade starts 0.2 s before the first member's jump ends, once, and the scene waits for it.
    const CharacterAnim& first = *members[0]->CharaAnim();
    ASSERT_TRUE(RunUntil([&] {
        frame();
        return scene.WasStartedLastFadeOut();
    }));
    // At or past the mark and not equal to it, because playback moves in steps of a frame and may
    // overshoot.
    EXPECT_GE(first.GetPlayingSec(BattleMireloJumpScene::ANIM_KEY),
              first.GetMaxSec(BattleMireloJumpScene::ANIM_KEY) - BattleMireloJumpScene::LAST_FADEOUT_START_TIME);
    ASSERT_TRUE(RunUntil([&] {
        frame();
        return scene.IsCompltePlay();
    }));
    // The scene may call itself complete only once the fade has ended; otherwise the stage would
    // be seen while the scene is taken down.
    EXPECT_TRUE(FadeManager::Inst()->IsComplete());
    EXPECT_GT(host.sorts, 0);
    ASSERT_TRUE(scene.Destory());
    ASSERT_TRUE(RunUntil([&] {
        frame();
        return scene.IsComplteDestory();
    }));
    EXPECT_EQ(host.calls.back(), "take back");
    // Counted over the whole run, teardown included, so a second cover at any point would show up
    // here.
    EXPECT_EQ(std::ranges::count(host.calls, "cover at once"), 1) << "the screen stays white";
    for (const auto& member : members) {
        // The members belong to the battle, so they have to be taken off the locators before the
        // scene's objects go.
        EXPECT_FALSE(member->GetNode()->Parent());
    }
}

TEST(MireloJumpScene, OneMemberStandsOnTheLocatorForOne) {
    GameSystem& game = StartGameRoot();
    (void)game;
    const Handle<CharacterHandler> member = LoadCard(10000, CharacterDefine::eMode::Menu);
    BattleMireloJumpScene scene;
    // Neither a host nor a camera is given, so preparation has to do without both.
    ASSERT_TRUE(scene.Prepare(nullptr, nullptr, {member}));
    ASSERT_TRUE(RunUntil([&] {
        scene.Update();
        return scene.IsCompltePrepare();
    }));
    // A single member uses the set for one and not the first place of the set for three.
    EXPECT_EQ(member->GetNode()->Parent()->Name(), "loc_1_0");
    // Refused here, where the scene has been prepared but not played.
    EXPECT_FALSE(scene.Destory());
}

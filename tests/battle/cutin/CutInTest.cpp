/*
 * Plays the battle's cut-ins in their real scenes and checks when each is preparing, playing and
 * complete. Play may have to load a model first, so the tests step frames until a state is
 * reached, with a frame limit on each wait. Several tests then advance a fixed number of frames,
 * save a screenshot and hand it to ScreenLooks. Later plays check that models already made are
 * kept, and that whatever a play switched on is hidden, released or restored at its end.
 */
#include "assets/sprites/SpriteManager.h"
#include "battle/cutin/BattleCharaCutIn.h"
#include "battle/cutin/BattleFriendCutIn.h"
#include "battle/cutin/BattleMasterSkillCutIn.h"
#include "battle/cutin/BattleTitleCutIn.h"
#include "battle/cutin/BattleUniqueSkillCutIn.h"
#include "engine/effects/EffectHandler.h"
#include "engine/effects/EffectManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Png.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"
#include "platform/scene/World.h"
#include "support/GameRoot.h"
#include "support/ScreenLooks.h"
#include "support/WorldTest.h"
#include "system/AspectScopeFilter.h"

namespace {

// Holds the loaded scene's three cut-ins for the tests. The game root is started by a member
// initializer, so it is running before SetUp loads the scene that needs it.
class CutInTest : public testing::Test {
protected:
    void SetUp() override {
        // The screenshots and the scale checks count on this size, so it is set before anything is
        // loaded or drawn.
        Screen::SetSize(1334, 750);
        const Ref<SceneOperation> load = Scenes::Load("BattleCutIns", SceneMode::Additive);
        ASSERT_TRUE(RunUntil([&] { return load->IsDone(); }));
        chara = World::FindComponent<BattleCharaCutIn>();
        title = World::FindComponent<BattleTitleCutIn>();
        friendCutIn = World::FindComponent<BattleFriendCutIn>();
        ASSERT_TRUE(chara && title && friendCutIn);
    }

    GameSystem& game = StartGameRoot();
    Handle<BattleCharaCutIn> chara;
    Handle<BattleTitleCutIn> title;
    Handle<BattleFriendCutIn> friendCutIn;
};

} // namespace

TEST_F(CutInTest, TheCharacterCutInSweepsInWithItsElementAndLoadsItsModelOnce) {
    chara->Play(10000, eElementType::Sun);
    EXPECT_FALSE(chara->IsCompletePlay());
    // A preparation error also ends the wait, so a failed load is reported by the next line at
    // once instead of after 600 frames.
    ASSERT_TRUE(RunUntil([&] { return chara->IsPlaying() || chara->IsPrepareError(); }, 600));
    ASSERT_FALSE(chara->IsPrepareError());
    const Handle<Node> model = chara->GetNode()->FindDescendant("CharaCutIn(Clone)");
    ASSERT_TRUE(model);
    EXPECT_TRUE(model->FindDescendant("sun")->IsActiveSelf());
    EXPECT_FALSE(model->FindDescendant("fire")->IsActiveSelf());
    // A fixed number of frames after playing began puts the sweep at the same point in each run's
    // picture.
    RunFrames(12);
    const Ref<Texture> screen = Graphics::Screenshot();
    const std::string picture = Format("{0}/build/screens/battle/chara_cutin.png", TSUDOI_SOURCE_DIR);
    // Saved before the check, so the picture is on disk even when the check fails.
    SavePng(*screen, picture);
    ScreenLooks::Check("battle/chara_cutin", *screen, picture, std::source_location::current());
    ASSERT_TRUE(RunUntil([&] { return chara->IsCompletePlay(); }, 120));
    // The model is only switched off at the end, which is what lets the next play use it again.
    EXPECT_FALSE(model->IsActiveSelf());

    // A second play keeps the model and puts another card's bust and element on it.
    chara->Play(10400, eElementType::Water);
    ASSERT_TRUE(RunUntil([&] { return chara->IsPlaying(); }, 600));
    // The same handle as before, so no second clone was made.
    EXPECT_EQ(chara->GetNode()->FindDescendant("CharaCutIn(Clone)"), model);
    EXPECT_TRUE(model->FindDescendant("water")->IsActiveSelf());
    EXPECT_FALSE(model->FindDescendant("sun")->IsActiveSelf());
    ASSERT_TRUE(RunUntil([&] { return chara->IsCompletePlay(); }, 120));
}

TEST_F(CutInTest, ATitleWithoutItsEffectCompletesAtOnceAndOneWithItPlaysItOut) {
    // The effect pack is not loaded yet. The title then has to count as complete, or a battle
    // waiting for it would never go on.
    title->Play(BattleTitleCutIn::eType::Clear);
    RunFrames(2);
    EXPECT_TRUE(title->IsCompletePlay()) << "its effect is not loaded";

    EffectManager& effects = *game.EffectMng();
    // Loading runs over several frames; playing before it is done would repeat the case above.
    effects.LoadPack("btl_always");
    ASSERT_TRUE(RunUntil([&] { return !effects.IsLoadingAny(); }));
    title->Play(BattleTitleCutIn::eType::Start);
    RunFrames(2);
    ASSERT_FALSE(title->IsCompletePlay());
    ASSERT_TRUE(title->EffectHndl());
    EXPECT_EQ(title->EffectHndl()->GetNode()->Layer(), Layers::IndexOf("Graphic2D"));
    EXPECT_FLOAT_EQ(title->EffectHndl()->GetNode()->LocalScale().x, 2.5f);
    RunFrames(10);
    const Ref<Texture> screen = Graphics::Screenshot();
    const std::string picture = Format("{0}/build/screens/battle/title_start.png", TSUDOI_SOURCE_DIR);
    SavePng(*screen, picture);
    ScreenLooks::Check("battle/title_start", *screen, picture, std::source_location::current());
    ASSERT_TRUE(RunUntil([&] { return title->IsCompletePlay(); }, 300));
    // The title lets go of its effect once it has played out, so the handle is valid only during
    // play.
    EXPECT_FALSE(title->EffectHndl());
}

TEST_F(CutInTest, TheSupportCharacterRisesIntoItsWreathAndAPreparedCutInPlaysAtOnce) {
    friendCutIn->Play(10310);
    // The first play may spend up to 600 frames loading. The second one below gets two, which is
    // enough only if nothing is loaded again.
    ASSERT_TRUE(RunUntil([&] { return friendCutIn->IsPlaying() || friendCutIn->IsPrepareError(); }, 600));
    ASSERT_FALSE(friendCutIn->IsPrepareError());
    RunFrames(14);
    const Ref<Texture> screen = Graphics::Screenshot();
    const std::string picture = Format("{0}/build/screens/battle/friend_cutin.png", TSUDOI_SOURCE_DIR);
    SavePng(*screen, picture);
    ScreenLooks::Check("battle/friend_cutin", *screen, picture, std::source_location::current());
    ASSERT_TRUE(RunUntil([&] { return friendCutIn->IsCompletePlay(); }, 120));

    friendCutIn->Play(10310);
    RunFrames(2);
    EXPECT_TRUE(friendCutIn->IsPlaying()) << "its model and picture are held";
    ASSERT_TRUE(RunUntil([&] { return friendCutIn->IsCompletePlay(); }, 120));
}

// This cut-in lives in a scene of its own, so the test starts the root and loads the scene without
// the fixture. Preparing and playing are separate steps here, unlike the cut-ins that load from
// Play.
TEST(MasterSkillCutIn, PreparedOnceItPlaysAnySkillAndBeforeThatIgnoresPlay) {
    GameSystem& game = StartGameRoot();
    (void)game;
    Screen::SetSize(1334, 750);
    const Ref<SceneOperation> load = Scenes::Load("BattleMasterCutIn", SceneMode::Additive);
    ASSERT_TRUE(RunUntil([&] { return load->IsDone(); }));
    const Handle<BattleMasterSkillCutIn> cutIn = World::FindComponent<BattleMasterSkillCutIn>();
    ASSERT_TRUE(cutIn);
    cutIn->Play(0);
    EXPECT_FALSE(cutIn->IsPlaying()) << "not prepared";
    cutIn->Prepare(2, 5);
    EXPECT_FALSE(cutIn->IsCompletePrepare());
    // Preparation is under way but not done. The call is dropped and not kept for later: the model
    // is still hidden once preparation completes.
    cutIn->Play(0);
    EXPECT_FALSE(cutIn->IsPlaying());
    ASSERT_TRUE(RunUntil([&] { return cutIn->IsCompletePrepare() || cutIn->IsPrepareError(); }, 600));
    ASSERT_TRUE(cutIn->IsCompletePrepare());
    const Handle<Node> model = cutIn->GetNode()->FindDescendant("MasterSkillCutIn(Clone)");
    ASSERT_TRUE(model);
    EXPECT_FALSE(model->IsActiveInHierarchy()) << "hidden until played";
    // A second Prepare with another first argument leaves the cut-in ready, since Play follows
    // without a wait and is running 16 frames later.
    cutIn->Prepare(3, 5);
    cutIn->Play(1);
    RunFrames(16);
    ASSERT_TRUE(cutIn->IsPlaying());
    const Ref<Texture> screen = Graphics::Screenshot();
    const std::string picture = Format("{0}/build/screens/battle/master_skill_cutin.png", TSUDOI_SOURCE_DIR);
    SavePng(*screen, picture);
    ScreenLooks::Check("battle/master_skill_cutin", *screen, picture, std::source_location::current());
    ASSERT_TRUE(RunUntil([&] { return cutIn->IsCompletePlay(); }, 120));
    cutIn->Play(0);
    RunFrames(2);
    EXPECT_TRUE(cutIn->IsPlaying()) << "again, without preparing";
}

TEST_F(CutInTest, TheTogetherSelectionsModelPlaysUnderTheInterfaceAndFitsTheScreensShape) {
    const Handle<BattleUniqueSkillCutIn> rays = World::FindComponent<BattleUniqueSkillCutIn>();
    ASSERT_TRUE(rays);
    const Handle<Camera> camera = rays->GetNode()->Find("Eye")->GetComponent<Camera>();
    // The model has a camera of its own, which is enabled only between Play and Stop.
    EXPECT_FALSE(camera->IsEnabled());
    rays->Play();
    const Handle<Node> model = rays->GetNode()->Find("TogetherRays(Clone)");
    ASSERT_TRUE(model);
    EXPECT_TRUE(model->IsActiveSelf());
    EXPECT_TRUE(camera->IsEnabled());
    // One less than the interface's camera, so the rays are drawn before it and the interface lies
    // on top. Stop puts the depth back to 20.
    EXPECT_FLOAT_EQ(camera->Depth(), game.UICamera()->Depth() - 1);
    const Handle<Node> root = model->Find("MeshRoot_TogetherRays/TogetherRays(Clone)");
    // 1334 by 750 is a hair wider than 16:9, so its bars are a third of a pixel each.
    EXPECT_NEAR(root->LocalScale().x, 1, 1e-3f) << "1334 by 750";
    RunFrames(20);
    const Ref<Texture> screen = Graphics::Screenshot();
    const std::string picture = Format("{0}/build/screens/battle/together_rays.png", TSUDOI_SOURCE_DIR);
    SavePng(*screen, picture);
    ScreenLooks::Check("battle/together_rays", *screen, picture, std::source_location::current());
    rays->Stop();
    EXPECT_FALSE(camera->IsEnabled());
    EXPECT_EQ(camera->Depth(), 20);
    EXPECT_FALSE(model->IsActiveSelf());

    // A wider screen has a bar of 160 pixels each side, and the model fills the 16:9 box between them as it fills a
    // 16:9 screen.
    Screen::SetSize(1600, 720);
    RunFrames();
    // The 16:9 box of a screen 720 high is 1280 wide, and (1600 - 1280) / 2 = 160. The frame
    // before this lets the filter take up the new size before Play fits the model to it.
    ASSERT_FLOAT_EQ(game.GetAspectScopeFilter()->GetCineScoImagesSizeDelta().x, 160);
    rays->Play();
    // The ratio is 0.5625 / 0.56222, about 1.0005. The tolerance of 0.0001 is tight enough to tell
    // that from a scale left at 1.
    EXPECT_NEAR(root->LocalScale().x, 720.0f / 1280 / (750.0f / 1334), 1e-4f);
    EXPECT_FLOAT_EQ(root->LocalScale().z, 1);
    EXPECT_EQ(rays->GetNode()->Find("TogetherRays(Clone)"), model) << "made once";
    rays->Stop();
}

/*
 * Drives the effect manager inside a started game root: effects are loaded by id or by pack, lent
 * from a pool, run for some frames, and checked by what is drawn, heard or given back. Loading has
 * to finish before an instance can be borrowed, and until then a borrow yields an empty handle. A
 * borrowed instance is returned with DestroyToCache, whereas one started with Play leaves the
 * stage by itself once its particles are gone. Several tests watch the pool through handle
 * identity, since a returned instance is lent again rather than made anew.
 */
#include "engine/effects/EffectManager.h"

#include "assets/sound/SoundManager.h"
#include "data/master/DatabaseManager.h"
#include "data/master/tables/EffectListDB.h"
#include "engine/effects/EffectHandler.h"
#include "engine/effects/EffectObjectManager.h"
#include "engine/effects/ModelEmitters.h"
#include "engine/effects/TrailHandler.h"
#include "platform/audio/AudioEngine.h"
#include "platform/render/TrailRenderer.h"
#include "support/Drawing.h"
#include "support/Fields.h"
#include "support/GameRoot.h"
#include "support/WorldTest.h"

namespace {

constexpr const char* PACK = "ef_ADV_emo";
constexpr const char* HEART = "ef_ADV_emo_heart";
constexpr const char* WIND = "ef_ADV_wind";
constexpr const char* SPARKLE = "ef_ADV_sparkle";

class Effects : public DrawingTest {
protected:
    // Runs frames until nothing is loading, so that a caller may borrow at once. A failed ASSERT
    // leaves only this method: the test is marked as failed but runs on.
    void Load(const std::string& id) {
        effects.LoadSingleEffect(id, true);
        ASSERT_TRUE(RunUntil([&] { return !effects.IsLoadingAny(); }));
    }
    // Plays at the middle of the picture, half a turn about Y, under the stage. The handle is
    // empty when the effect is not loaded, so callers that go on to use it should assert it first.
    Handle<EffectHandler> Borrow(const std::string& id, bool hasSound = false) {
        return effects.PlayUnManaged(id, {SIZE / 2, SIZE / 2, 0}, Quaternion::Euler(0, 180, 0), stage, true,
                                     WrapMode::ClampForever, 1, 1, hasSound);
    }

    // Members are initialised in the order of their declaration, and effects is taken from game,
    // so game has to stay above it.
    GameSystem& game = StartGameRoot();
    EffectManager& effects = *game.EffectMng();
    Handle<Node> stage = Node::Create("Stage");
};

TEST_F(Effects, EveryListedEffectShowsAndEnds) {
    camera = AddCamera(0, ClearMode::Color);
    Screen::SetSize(320, 180);
    camera->SetOrthographicSize(0.5f);
    camera->GetNode()->SetPosition({SIZE / 2, SIZE / 2, -10});
    // Taken once, before any effect is lent, this picture serves each row twice: the playing
    // effect must differ from it, and after the return nothing may.
    const Ref<Texture> empty = Graphics::Screenshot();
    for (const EffectListDB_Param& row : game.DbMng()->GetEffectListDB().m_Params) {
        SCOPED_TRACE(row.m_EffectID);
        Load(row.m_EffectID);
        // A weapon's trail is lent, not played, and draws only as its weapon moves: the battle's stage tests show one.
        if (row.m_EffectID.find("_trail_") != std::string::npos) {
            const auto trail = effects.BorrowTrail(row.m_EffectID, {}, {}, stage, true, 1);
            ASSERT_TRUE(trail);
            effects.DestroyToCache(trail);
            continue;
        }
        const auto effect = Borrow(row.m_EffectID);
        ASSERT_TRUE(effect);
        // Small enough for a screen effect to reach the middle.
        effect->SetScale(0.25f);
        RunFrames(22);
        EXPECT_GT(CountDifferentPixels(*empty, *Graphics::Screenshot()), 0);
        // The effect has to end by itself in this time, for IsPlaying is read before
        // DestroyToCache could stop it.
        RunFrames(400);
        EXPECT_FALSE(effect->IsPlaying());
        effects.DestroyToCache(effect);
        EXPECT_EQ(CountDifferentPixels(*empty, *Graphics::Screenshot()), 0);
    }
}

TEST_F(Effects, OneThatStartsInTheMiddleOfAFrameShowsItsFirstPose) {
    struct Story : Component {
        void Update() override { step(); }
        std::function<void()> step;
    };
    Load(HEART);
    Handle<EffectHandler> effect;
    // The borrow happens inside an update, with the frame already under way, and the first pose,
    // with alpha and scale at 0, must be in place when that frame ends. The step would borrow
    // again at each further update, so only one frame is run.
    stage->AddComponent<Story>()->step = [&] { effect = Borrow(HEART); };
    RunFrames(1);
    const auto mark = effect->GetCsbHandler()->GetCsbObjectHandlerByName("Mark");
    EXPECT_EQ(mark->GetWork()->m_MeshColor.a, 0);
    EXPECT_EQ(mark->Transform()->LocalScale().x, 0);
}

TEST_F(Effects, OnePlaysWithItsSoundAndGoesBackWhenItsLastParticleDies) {
    Load(WIND);
    game.SoundMng()->LoadCueSheet(eSoundCueSheetDB::ADV);
    ASSERT_TRUE(RunUntil([&] { return !game.SoundMng()->IsLoadingCueSheets(); }));
    effects.Play(WIND, {}, {}, {2, 2, 2}, stage, true, 1);
    // The test looks the playing instance up under the stage, and keeps the handle to examine it
    // after it has left.
    const auto effect = stage->GetComponentInChildren<EffectHandler>();
    EXPECT_EQ(effect->CacheTransform()->LocalScale(), Vector3(2, 2, 2));
    RunFrames(90);
    EXPECT_EQ(AudioEngine::Get().TakeStartedCues(), std::vector<std::string>{"adv_wind"});
    // The clip has reached its end, yet the instance stays on the stage while particles live.
    // After 90 more frames it is off the stage and inactive, but the handle still works because
    // the instance was pooled, not destroyed.
    EXPECT_EQ(effect->GetPlayingSec(), effect->GetMaxSec());
    EXPECT_EQ(stage->ChildCount(), 1);
    RunFrames(90);
    EXPECT_EQ(stage->ChildCount(), 0);
    EXPECT_FALSE(effect->CacheTransform()->IsActiveSelf());
}

TEST_F(Effects, AFullPoolRestartsItsLastInstanceWithoutItsOldParticles) {
    Load(WIND);
    // These two borrows use up the pool, so the third gets the very instance that second still
    // refers to, and both handles then share it.
    const auto first = Borrow(WIND), second = Borrow(WIND);
    RunFrames(20);
    ASSERT_TRUE(IsAnyEmitterAlive(second->GetCsbHandler()));
    EXPECT_EQ(Borrow(WIND), second);
    // No frame runs between the borrow and this check: the old particles must be gone at once, and
    // those of first must be untouched.
    EXPECT_FALSE(IsAnyEmitterAlive(second->GetCsbHandler()));
    EXPECT_TRUE(IsAnyEmitterAlive(first->GetCsbHandler()));
    effects.DestroyToCache(first);
    EXPECT_EQ(Borrow(WIND), first);
}

TEST_F(Effects, PacksLoadWholeAndCanBeKept) {
    EXPECT_FALSE(effects.LoadSingleEffect("unknown") || effects.LoadPack("unknown"));
    // Asking for one effect brings in its whole pack: LoadPack is refused meanwhile, and an id
    // never asked for can be borrowed further down.
    EXPECT_TRUE(effects.LoadSingleEffect(HEART, true));
    EXPECT_FALSE(effects.LoadPack(PACK)) << "it is loading";
    effects.UnloadPack(PACK);
    Load(WIND);
    EXPECT_FALSE(effects.LoadSingleEffect(WIND));

    // The list names the packs to keep, so the wind effect goes and PACK stays.
    effects.UnloadEffectAll({PACK});
    EXPECT_FALSE(Borrow(WIND));
    const auto joy = Borrow("ef_ADV_emo_joy");
    ASSERT_TRUE(joy) << "unloading calls off no load";
    // The reset spares nothing, kept packs included, and the handle still held by the test becomes
    // empty within a frame.
    effects.ForceResetOnReturnTitle();
    RunFrames(1);
    EXPECT_FALSE(joy || Borrow(HEART));
}

TEST_F(Effects, APackMakesItsInstancesOverFramesAndIsLoadingUntilTheLast) {
    // The pool's root gains a child for each instance made, so counting its children shows the
    // progress of the load.
    const Handle<Node>& pool = Field<Handle<Node>>(effects, "m_CacheRoot");
    int instances = 0;
    std::vector<std::string> packed;
    for (const EffectListDB_Param& row : game.DbMng()->GetEffectListDB().m_Params) {
        if (row.m_PackName == PACK) {
            packed.push_back(row.m_EffectID);
            instances += row.m_InstanceMax;
        }
    }
    // If the pack fitted into one frame's allowance, the check below for more than one growth step
    // could not hold.
    ASSERT_GT(instances, EffectManager::PACK_INSTANCES_A_FRAME);
    const int before = pool->ChildCount();
    ASSERT_TRUE(effects.LoadPack(PACK));
    std::vector<int> grown;
    int made = 0;
    ASSERT_TRUE(RunUntil([&] {
        const int now = pool->ChildCount() - before;
        if (now > made) {
            // The exchange returns the old count while storing the new one: with 3 made before and
            // 8 now, it records 5 for this step.
            grown.push_back(now - std::exchange(made, now));
        }
        if (effects.IsLoadingAny()) {
            EXPECT_FALSE(effects.LoadPack(PACK)) << "it is loading";
            // Unloading calls off no load, a pack's making included.
            effects.UnloadPack(PACK);
        }
        return !effects.IsLoadingAny();
    }));
    EXPECT_EQ(made, instances) << "loading until the last is made";
    EXPECT_GT(grown.size(), 1u);
    EXPECT_LE(std::ranges::max(grown), EffectManager::PACK_INSTANCES_A_FRAME);
    for (const std::string& id : packed) {
        const auto effect = Borrow(id);
        EXPECT_TRUE(effect) << id;
        effects.DestroyToCache(effect);
    }
}

TEST_F(Effects, TheRootHoldsTheOneRootOfParticlesAndASecondGoes) {
    const Handle<EffectObjectManager> root = EffectObjectManager::Instance();
    ASSERT_TRUE(root);
    EXPECT_TRUE(root->GetNode()->IsUnder(game.GetNode()));
    // The later root gives way together with its node and child, and the first one remains the
    // instance.
    const Handle<Node> second = Node::Create("SecondRoot");
    Node::Create("Child", second);
    second->AddComponent<EffectObjectManager>();
    RunFrames(3);
    EXPECT_FALSE(second);
    EXPECT_EQ(EffectObjectManager::Instance(), root);
}

TEST_F(Effects, AMissingBundleLeavesItsEffectAbsent) {
    const CapturedLog log;
    // Starting the load still succeeds. The missing bundle shows only once loading is over, as an
    // empty handle from the borrow.
    EXPECT_TRUE(effects.LoadSingleEffect(HEART, false));
    ASSERT_TRUE(RunUntil([&] { return !effects.IsLoadingAny(); }));
    EXPECT_FALSE(Borrow(HEART));
}

TEST_F(Effects, AFadeHoldsItsEndAgainstTheClipUntilTheNextPlay) {
    Load(SPARKLE);
    const auto effect = Borrow(SPARKLE);
    // A reference, not a copy, so each check below reads the colour as the last frame left it.
    const Color& flash = effect->GetCsbHandler()->GetCsbObjectHandlerByName("Flash")->GetWork()->m_MeshColor;
    // FadeIn takes the alpha down to 0 and FadeOut brings it up to 1. With a duration of 0 the end
    // is reached immediately and must hold while the clip keeps playing.
    effect->FadeIn(0, false);
    RunFrames(4);
    EXPECT_EQ(flash.a, 0);
    effect->FadeOut(0, true);
    RunFrames(1);
    EXPECT_EQ(effect->CurrentAlpha(), 1) << "a fade-out raises the alpha";
    effect->FadeIn(0, false);
    RunFrames(4);
    // The instance goes back while faded to 0, and its next borrower must see the clip's own alpha
    // again.
    effects.DestroyToCache(effect);
    ASSERT_EQ(Borrow(SPARKLE), effect);
    RunFrames(4);
    EXPECT_GT(flash.a, 0.3f);

    effect->ChangeMeshColor(RED, BLUE, 1);
    // A frame lasts a thirtieth of a second, so 15 frames are half of the one-second change and
    // blue stands at 0.5.
    RunFrames(15);
    EXPECT_NEAR(flash.b, 0.5f, 0.01f);
    const EffectControllParam_Color variants{{"Flash"}, {{{0}, GREEN}}};
    // The variant reaches the part named Flash directly: green is 1 without another frame.
    variants.Apply(0, *effect);
    EXPECT_EQ(flash.g, 1);
}

TEST_F(Effects, ATrailRunsFromItsLastColourAndGoesWhenItIsNoPools) {
    const auto renderer = stage->AddComponent<TrailRenderer>();
    const auto trail = stage->AddComponent<TrailHandler>();
    Field<std::vector<Handle<TrailRenderer>>>(*trail, "m_TrailRenders") = {renderer};
    trail->Setup(std::array{RED, GREEN, BLUE}, 1, 0, 1);
    // The keys run against the order of the colours: of three, the first sits at time 1, the
    // second at 0.5.
    EXPECT_EQ(renderer->Gradient()[0].time, 1);
    EXPECT_EQ(renderer->Gradient()[1].time, 0.5f);
    // No pool lent this trail, so handing it in destroys its node, which here is the stage itself.
    effects.DestroyToCache(trail);
    RunFrames(1);
    EXPECT_FALSE(stage);
}

} // namespace

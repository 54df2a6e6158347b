/*
 * Tests the growth effects from the timing of their parts up to whole scenes. A scene is prepared
 * over several frames, then played, then moved on by touches: the first skips the effect to its
 * loop, the next starts the fade, and one more ends it at once. GrowthEffectScene does nothing by
 * itself, so the fixture's helpers call Update each frame. MixEffectScene, tested last, is a
 * component in a layout and needs no more than running frames. Several tests check that a callback
 * comes exactly once, whether the effect is watched or skipped.
 */
#include "growth/effect/GrowthEffectScene.h"

#include "assets/sound/SoundManager.h"
#include "data/player/UserCharacterData.h"
#include "engine/core/model/CsbHandler.h"
#include "engine/core/model/CsbObjectHandler.h"
#include "engine/core/shading/CorvelShaderUtility.h"
#include "growth/effect/MixEffectScene.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/assets/LayoutAsset.h"
#include "platform/audio/AudioEngine.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "support/Belongings.h"
#include "support/ServedGame.h"

namespace {

using Handler = LimitBreakEffectHandler;
using eAnimType = GrowthEffectHandler::eAnimType;
using eAnimIndex = Handler::eAnimIndex;

constexpr int CARD = 10000;

TEST(LimitBreakTiming, LeavesFlashAndLetterFollowTheCounts) {
    struct Case {
        int before, after;
        // Both times are in frames here and are divided by 30 for the comparison, as the handler
        // reports seconds. An empty flash means that the clover is not completed.
        float letter;
        std::optional<float> flash;
    };
    // From no leaves, the letter starts at frame 47 for one leaf and 65 for four. From a later
    // start the difference is added to 47: 1 to 3 gives 47 + 55 - 47 = 55, and 3 to 4 gives 47 +
    // 65 - 55 = 57. The flash comes with the fourth leaf, at frame 29 plus 3 for each new leaf
    // before it, so 0 to 4 gives 29 + 9 = 38.
    for (const auto& [before, after, letter, flash] : std::vector<Case>{
             {0, 1, 47, std::nullopt},
             {1, 3, 47 + 55 - 47, std::nullopt},
             {3, 4, 47 + 65 - 55, 29},
             {0, 4, 65, 29 + 3 * 3},
         }) {
        SCOPED_TRACE(fmt::format("{} to {}", before, after));
        const Handler::Timing timing = Handler::CalcTiming(before, after);
        EXPECT_FLOAT_EQ(timing.m_CloverStart, 29.0f / 30);
        EXPECT_FLOAT_EQ(timing.m_CloverInterval, 3.0f / 30);
        EXPECT_FLOAT_EQ(timing.m_LetterStart, letter / 30);
        // Both must agree on whether there is a flash before its value is read, since an empty
        // optional must not be dereferenced.
        ASSERT_EQ(timing.m_CloverFlashSec.has_value(), flash.has_value());
        if (flash) {
            EXPECT_FLOAT_EQ(*timing.m_CloverFlashSec, *flash / 30);
        }
    }
}

TEST(LimitBreakTiming, CountsFromTheServerStayInsideTheClover) {
    // The second count is held within 0 to 4, and the first within 0 to the second. So 5 and 5
    // become 4 and 4, while 3 and 1 become 1 and 1, which adds no leaf instead of a negative
    // number.
    for (const auto& [before, after, expected] : std::vector<std::tuple<int, int, std::pair<int, int>>>{
             {1, 2, {1, 2}}, {5, 5, {4, 4}}, {2, 7, {2, 4}}, {3, 1, {1, 1}}, {-1, 2, {0, 2}}, {0, -3, {0, 0}}}) {
        EXPECT_EQ(Handler::ClampLevels(before, after), expected) << before << " to " << after;
    }
    // A leaf adds its number to the clip name and the letter adds its own word, while the label
    // uses the bare name of the animation type.
    EXPECT_EQ(Handler::GetClipName(eAnimIndex::Leaf_2, eAnimType::Effect), "effect_2");
    EXPECT_EQ(Handler::GetClipName(eAnimIndex::Letter, eAnimType::Loop), "loop_letter");
    EXPECT_EQ(Handler::GetClipName(eAnimIndex::Label, eAnimType::Effect), "effect");
}

// Holds a character to show and the helpers that stand in for the sequence owning a scene. The
// count of gauge starts lives here so that a callback can raise it.
class GrowthEffect : public ServedGame {
protected:
    GrowthEffect() {
        GiveChara(7, CARD, 19, 50);
        chara = player.GetUserCharaData(int64_t{7});
        // The edit scene holds the growth sounds.
        game.SoundMng()->LoadCueSheet(eSoundCueSheetDB::Mix);
        // Drops whatever was started during the setup, so Started answers for the test alone.
        AudioEngine::Get().TakeStartedCues();
    }

    /// Runs frames, updating the scene as its sequence would.
    bool Drive(GrowthEffectScene& scene, const std::function<bool()>& done, int maxFrames = 300) {
        return RunUntil(
            [&] {
                // The scene is updated before the condition is checked, so the condition sees the
                // state of the present frame.
                scene.Update();
                return done();
            },
            maxFrames);
    }

    void Prepare(GrowthEffectScene& scene) {
        ASSERT_TRUE(scene.Prepare());
        // Stopping on an error too lets a failed preparation show at once in the next check,
        // rather than after the full frame limit.
        ASSERT_TRUE(Drive(scene, [&] { return scene.IsCompletePrepare() || scene.IsPrepareError(); }));
        ASSERT_TRUE(scene.IsCompletePrepare());
    }

    // The touch is noted first and acted on by the Update that follows. Doing both here lets a
    // test check the outcome without a frame passing in between.
    void Touch(GrowthEffectScene& scene) {
        scene.DetectTouch();
        scene.Update();
    }

    static bool Started(std::string_view cue) {
        // Asking also clears the list, including the cues that were not asked for. A test that
        // needs two sounds from the same stretch of frames cannot ask for them one after the
        // other.
        return std::ranges::count(AudioEngine::Get().TakeStartedCues(), cue) > 0;
    }

    Ref<UserCharacterData> chara;
    int gauges = 0;
};

TEST_F(GrowthEffect, AnUpgradeShowsItsGradeAndStartsTheGaugeOnceAtFrameEight) {
    UpgradeEffectScene scene;
    scene.SetPlayExpGaugeCallback(Unowned([this] { ++gauges; }));
    Prepare(scene);
    scene.Play(chara, 2);
    const auto model = World::FindComponent<UpgradeEffectHandler>();
    ASSERT_TRUE(model);
    // Grade 2 must show its own lettering and hide that of the lower grade.
    EXPECT_FALSE(model->GetNode()->FindDescendant("Success1")->IsActiveSelf());
    EXPECT_TRUE(model->GetNode()->FindDescendant("Success2")->IsActiveSelf());

    int frames = 0;
    // Counts the frames up to the first call of the gauge callback. The limit of 30 ends the loop
    // if the call never comes, and the comparison below then fails.
    for (; gauges == 0 && frames < 30; ++frames) {
        RunFrames();
        scene.Update();
    }
    EXPECT_EQ(frames, 8) << "8 frames at 30 a second, the last landing on 0";
    EXPECT_TRUE(Drive(
        scene, [&] { return Started("mix_upgrade_2"); }, 10));
    EXPECT_TRUE(Drive(scene, [&] { return model->CurrentAnimType() == eAnimType::Loop; }));
    // The effect has reached its loop, so this touch starts the fade instead of skipping.
    Touch(scene);
    EXPECT_TRUE(Drive(
        scene, [&] { return !scene.IsPlaying(); }, 30))
        << "the loop fades out and ends";
    EXPECT_EQ(gauges, 1);
    scene.Destroy();
}

TEST_F(GrowthEffect, AnUpgradeSkippedEarlyStillStartsTheGaugeOnce) {
    UpgradeEffectScene scene;
    scene.SetPlayExpGaugeCallback(Unowned([this] { ++gauges; }));
    Prepare(scene);
    scene.Play(chara, 0);
    // Two frames are well before frame 8, so the gauge has not started and the skip has to start
    // it.
    RunFrames(2);
    Touch(scene);
    EXPECT_EQ(gauges, 1);
    EXPECT_EQ(World::FindComponent<UpgradeEffectHandler>()->CurrentAnimType(), eAnimType::Loop);
    // The condition is never met, so this runs all 20 frames. They pass the point where the gauge
    // would have started by itself, and the count must stay at 1.
    Drive(
        scene, [] { return false; }, 20);
    EXPECT_EQ(gauges, 1);
    Touch(scene);
    Touch(scene);
    EXPECT_FALSE(scene.IsPlaying()) << "a touch during the fade ends at once";
    // The model is looked for after one more frame, by which time the ended effect must have
    // removed it.
    RunFrames();
    EXPECT_FALSE(World::FindComponent<UpgradeEffectHandler>());
}

TEST_F(GrowthEffect, ALimitBreakAddsItsLeavesAndASkipShowsThemAll) {
    LimitBreakEffectScene scene;
    Prepare(scene);
    // Going from 1 to 4 means that leaf 0 is there from the start and leaves 1, 2 and 3 are added
    // in turn.
    scene.Play(chara, 1, 4);
    const auto model = World::FindComponent<LimitBreakEffectHandler>();
    ASSERT_TRUE(model);
    const auto leaf = [&](int i) { return model->GetNode()->FindDescendant(fmt::format("Leaf{}", i))->IsActiveSelf(); };
    EXPECT_TRUE(leaf(0));
    EXPECT_FALSE(leaf(1));
    ASSERT_TRUE(Drive(scene, [&] { return leaf(1); }));
    EXPECT_FALSE(leaf(2)) << "one leaf at a time";
    ASSERT_TRUE(Drive(scene, [&] { return Started("mix_limitbreak_3"); })) << "the full clover flashes";

    // Skips while the effect still runs: the last leaf must appear, and both the main animation
    // and the letter must go to their loops, leaving no part behind.
    Touch(scene);
    EXPECT_TRUE(leaf(3));
    EXPECT_EQ(model->CurrentAnimType(), eAnimType::Loop);
    EXPECT_EQ(model->GetProgressAnimType(eAnimIndex::Letter), eAnimType::Loop);
    Touch(scene);
    EXPECT_TRUE(scene.IsPlaying()) << "fading";
    Touch(scene);
    EXPECT_FALSE(scene.IsPlaying());
}

TEST_F(GrowthEffect, ALimitBreaksPartsPlayOnTogetherEachOnItsOwnLayer) {
    LimitBreakEffectScene scene;
    Prepare(scene);
    scene.Play(chara, 0, 2);
    const auto model = World::FindComponent<LimitBreakEffectHandler>();
    ASSERT_TRUE(model);
    const Handle<ClipPlayer> clips = model->GetComponent<CsbHandler>()->GetAnimationTarget();
    ASSERT_TRUE(clips);
    const auto state = [&](eAnimIndex index, eAnimType type) {
        return clips->State(
            fmt::format(fmt::runtime(Handler::FULL_CLIP_NAME_FORMAT), Handler::GetClipName(index, type)));
    };
    // Waits for the letter to begin, the moment at which the parts listed below overlap.
    ASSERT_TRUE(Drive(scene, [&] { return model->GetProgressAnimType(eAnimIndex::Letter) == eAnimType::Effect; }));
    // The label's loop, the first leaf's loop, the second leaf and the letter all play at once on one model.
    const struct {
        eAnimIndex index;
        int layer;
    } parts[] = {{eAnimIndex::Label, Handler::LAYER_INDEX_LABEL},
                 {eAnimIndex::Letter, Handler::LAYER_INDEX_LETTER},
                 {eAnimIndex::Leaf_0, Handler::LAYER_INDEX_CLOVER},
                 {eAnimIndex::Leaf_1, Handler::LAYER_INDEX_CLOVER + 1}};
    for (const auto& part : parts) {
        // Asks each part what it is playing now, since some are already looping while others are
        // still in their effect.
        const eAnimType type = model->GetProgressAnimType(part.index);
        const Ref<ClipState> playing = state(part.index, type);
        ASSERT_TRUE(playing) << Handler::GetClipName(part.index, type);
        EXPECT_TRUE(playing->IsEnabled()) << playing->name;
        EXPECT_EQ(playing->Layer(), part.layer) << playing->name;
    }
    EXPECT_EQ(model->GetProgressAnimType(eAnimIndex::Label), eAnimType::Loop);
    // The label's halo goes on turning under the letter.
    const Handle<Node> halo = model->GetNode()->FindDescendant("Halo");
    // An enabled clip might still stand still, so the halo's angle is compared across ten frames
    // to show that the label really moves.
    const float turned = halo->LocalEulerAngles().z;
    Drive(
        scene, [] { return false; }, 10);
    EXPECT_NE(halo->LocalEulerAngles().z, turned);
    scene.Destroy();
}

TEST_F(GrowthEffect, AnEvolutionSwapsTheCardOnceAtItsEvent) {
    EvolutionEffectScene scene(nullptr);
    // The same card serves as both forms, because these tests count the swap and do not look at
    // the picture.
    scene.SetCharacterID(CARD, CARD);
    Prepare(scene);
    const auto model = World::FindComponent<EvolutionEffectHandler>();
    ASSERT_TRUE(model);
    // The callback sits on the model's handler, which exists once the scene is prepared, so it is
    // set between Prepare and Play.
    model->OnReplaceCardCallback = Counted();
    scene.Play(chara);
    ASSERT_TRUE(Drive(
        scene, [&] { return calls > 0; }, 90));
    EXPECT_TRUE(Drive(scene, [&] { return model->CurrentAnimType() == eAnimType::Loop; }));
    // Calls the swap by hand a second time, as a repeated animation event would. The count must
    // not rise.
    model->OnReplaceCard();
    EXPECT_EQ(calls, 1) << "once a play";
    scene.Destroy();
}

TEST_F(GrowthEffect, AnEvolutionSkippedBeforeItsEventStillSwapsTheCardOnce) {
    EvolutionEffectScene scene(nullptr);
    scene.SetCharacterID(CARD, CARD);
    Prepare(scene);
    const auto model = World::FindComponent<EvolutionEffectHandler>();
    ASSERT_TRUE(model);
    model->OnReplaceCardCallback = Counted();
    scene.Play(chara);
    RunFrames(2);
    // Makes sure that the event is still ahead. Otherwise the swap counted below could have come
    // from the clip and not from the skip.
    ASSERT_EQ(calls, 0);
    Touch(scene);
    EXPECT_EQ(model->CurrentAnimType(), eAnimType::Loop);
    EXPECT_EQ(calls, 1) << "the skip passes the card's change";
    // Twenty more frames give the event a chance to come again after the skip.
    Drive(
        scene, [] { return false; }, 20);
    EXPECT_EQ(calls, 1);
    scene.Destroy();
}

/// A scene whose model came without its handler.
class BareScene : public GrowthEffectScene {
public:
    // Starts the play without a character, which is enough because there is no handler to show
    // one.
    void Play() { BeginPlay(nullptr); }
    eSoundVoiceListDB GetPlayInVoiceCueID() const override { return eSoundVoiceListDB::voice_006; }

private:
    const char* ResourcePath() const override { return UpgradeEffectScene::RESOURCE_PATH; }
    // The layout is a real one and loads, but this path matches nothing in it, so the preparation
    // still completes.
    const char* ObjectPath() const override { return "no such model"; }
    std::vector<SoundSeRequest*> SeRequests() override { return {}; }
    void TakeHandler(const Handle<Node>& /*effect*/) override {}
    GrowthEffectHandler* Handler() const override { return nullptr; }
    void ConnectHandler(bool /*isFirst*/) override {}
    void PlayHandler() override {}
    void SkipHandler() override {}
};

TEST_F(GrowthEffect, WithoutItsHandlerATouchEndsTheEffect) {
    BareScene scene;
    Prepare(scene);
    scene.Play();
    // An Update alone must not end the play. With no handler to report a loop or an end, the touch
    // is what finishes it.
    scene.Update();
    EXPECT_TRUE(scene.IsPlaying());
    Touch(scene);
    EXPECT_FALSE(scene.IsPlaying());
}

} // namespace

namespace {

class StandaloneMixEffect : public GrowthEffect {
protected:
    // Runs frames without calling Update on the scene, which is a component and is updated with
    // the layout that holds it.
    bool Step(const std::function<bool()>& done, int maxFrames = 300) { return RunUntil(done, maxFrames); }

    // Gives null when the model, the object, its renderer or its material is missing, so a test
    // can check the picture in one step. Inactive nodes are searched too, because the model may be
    // hidden between plays.
    Ref<Texture> CardTexture(std::string_view name) const {
        const auto model = effect->GetNode()->GetComponentInChildren<CsbHandler>(Inactive::Include);
        const auto object = model ? model->GetCsbObjectHandlerByName(name) : nullptr;
        const auto material = object && object->GetRenderer() ? object->GetRenderer()->GetMaterial() : nullptr;
        return material ? CorvelShaderUtility::GetTexture(*material, eTextureType_Albedo, 0) : nullptr;
    }

    // The sheet must stay the first of these members: they are initialised in the order of
    // declaration, and the other two are looked up in it.
    Handle<Node> sheet = Resources::Load<LayoutAsset>("test/GrowthMixEffect")->Instantiate();
    Handle<MixEffectScene> effect = sheet->Find("Effect")->GetComponent<MixEffectScene>();
    Handle<Camera> eye = sheet->Find("Eye")->GetComponent<Camera>();
};

TEST_F(StandaloneMixEffect, APreparationMakesTheModelOnceAndPutsTheCardOnBothObjects) {
    RunFrames();
    EXPECT_FALSE(eye->IsEnabled()) << "the camera is off until a play";
    effect->Prepare(CARD);
    // Even straight after the call the old state must not show through. The same holds for the
    // second Prepare below, which has nothing left to load.
    EXPECT_FALSE(effect->IsCompletePrepare());
    ASSERT_TRUE(Step([&] { return effect->IsCompletePrepare(); }));
    ASSERT_FALSE(effect->IsPrepareError());
    ASSERT_EQ(effect->GetNode()->ChildCount(), 1);
    const Ref<Texture> card = CardTexture("Mix_card");
    ASSERT_TRUE(card);
    // The model has two card objects, and both must hold the very same texture, not two loaded
    // copies.
    EXPECT_EQ(CardTexture("Mix_card_2"), card);

    effect->Prepare(CARD);
    EXPECT_FALSE(effect->IsCompletePrepare());
    RunFrames();
    EXPECT_TRUE(effect->IsCompletePrepare()) << "the same character again loads nothing and is ready next frame";
    EXPECT_EQ(effect->GetNode()->ChildCount(), 1) << "one model, made once";
    EXPECT_EQ(CardTexture("Mix_card"), card);
}

TEST_F(StandaloneMixEffect, TheEffectPlaysItsSoundAndEndsWhileTheLoopGoesOn) {
    effect->Prepare(CARD);
    ASSERT_TRUE(Step([&] { return effect->IsCompletePrepare(); }));
    // Forgets the sounds of the preparation, so the cue checked below can only come from the play.
    AudioEngine::Get().TakeStartedCues();

    effect->Play(MixEffectScene::eAnimType::Effect);
    EXPECT_TRUE(eye->IsEnabled());
    EXPECT_FALSE(effect->IsCompletePlay());
    EXPECT_GT(effect->GetMaxSec(MixEffectScene::eAnimType::Effect), 1.0f);
    RunFrames();
    EXPECT_TRUE(Started("mix_evolution"));
    EXPECT_TRUE(effect->IsPlaying());
    ASSERT_TRUE(Step([&] { return effect->IsCompletePlay(); }));
    // The time must stop exactly at the clip's length and not run past it on the last frame.
    EXPECT_FLOAT_EQ(effect->GetPlayingSec(MixEffectScene::eAnimType::Effect),
                    effect->GetMaxSec(MixEffectScene::eAnimType::Effect));

    effect->Play(MixEffectScene::eAnimType::Loop);
    RunFrames(90);
    EXPECT_EQ(effect->Step(), MixEffectScene::eStep::PlayEffect_Wait) << "a loop does not end by itself";
    EXPECT_FALSE(Started("mix_evolution")) << "only the effect has a sound";
    // Suspending ends even a loop: the camera goes off, the play counts as complete, and the model
    // is hidden but stays in place.
    effect->Suspend();
    EXPECT_FALSE(eye->IsEnabled());
    EXPECT_TRUE(effect->IsCompletePlay());
    EXPECT_FALSE(effect->GetNode()->Children()[0]->IsActiveSelf());

    // Unlike Suspend, Destroy gives up the model and the picture. The next Prepare has to load
    // both again, although the character is the same.
    effect->Destroy();
    effect->Prepare(CARD);
    ASSERT_TRUE(Step([&] { return effect->IsCompletePrepare(); }));
    EXPECT_TRUE(CardTexture("Mix_card")) << "the forgotten picture of the same character is loaded again";
    EXPECT_EQ(effect->GetNode()->ChildCount(), 1) << "the model that Destroy forgot is gone, not beside the new one";
    effect->Play(MixEffectScene::eAnimType::Effect);
    EXPECT_TRUE(effect->IsCompletePlay()) << "without its controller a play is over at once";
}

} // namespace

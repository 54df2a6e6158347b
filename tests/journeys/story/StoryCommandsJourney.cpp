/*
 * Runs a story written to exercise the script commands and inspects the stage at named stops.
 * ReadTo carries the story forward to a line, after which the cast, layers, effects, filters or
 * mixer are compared with what the rows before it should have left. Stops are therefore visited in
 * story order within a test. Some tests instead build their own section out of Row and hand it to
 * the script player, to reach arguments and combinations chosen on the spot.
 */
#include "data/player/UserDataManager.h"
#include "engine/core/filters/FilterRendererBase.h"
#include "engine/core/filters/PostProcessRenderer.h"
#include "engine/core/filters/ScrollDistortionRenderer.h"
#include "engine/core/filters/ShadeOffRenderer.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/Mixer.h"
#include "platform/render/Graphics.h"
#include "platform/scene/Scene.h"
#include "story/player/ADVPlayer.h"
#include "story/script/ADVCommandTable.h"
#include "story/script/ScriptPlayer.h"
#include "story/stage/ADVBackGround.h"
#include "story/stage/ADVBackGroundManager.h"
#include "story/stage/ADVEffectManager.h"
#include "story/stage/ADVShake.h"
#include "story/stage/ADVSprite.h"
#include "story/stage/ADVSpriteManager.h"
#include "story/stage/StandPicManager.h"
#include "support/Fields.h"
#include "support/GameRoot.h"
#include "support/StoryJourney.h"
#include "system/GameGlobalParameter.h"
#include "system/GameSystem.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

namespace {

/// tests/content/stories/test_commands.story
constexpr int COMMANDS_STORY = 9900002;
// The limit for reading the whole story without a tap; the short sections built below make do with
// the default wait.
constexpr int WHOLE_STORY_FRAMES = 9000;

class StoryCommandsJourney : public testing::Test {
protected:
    StoryCommandsJourney() { game.StartStory(COMMANDS_STORY); }

    ADVPlayer& Player() { return game.Player(); }
    Handle<ADVStandPic> Pic(const std::string& id) { return Player().GetStandPicManager()->GetStandPic(id); }
    // The layer must be active at the time of the call, since the lookup is dereferenced
    // unchecked. Ask again after reading on instead of keeping the reference.
    Node& Layer(int id) { return *Player().BackGroundManager()->GetActiveMatchIdInstance(id)->RectTransform(); }

    /// Who is shown and where, from back to front.
    std::vector<std::string> Cast() {
        // The order is that of the child components, so comparing the whole list also checks who
        // stands in front. Hidden pictures are left out and x is rounded: "suzu" at 443.7 would be
        // listed as "suzu 444".
        std::vector<std::string> cast;
        for (const auto& pic : Player().GetStandPicManager()->GetComponentsInChildren<ADVStandPic>()) {
            if (pic->IsActive()) {
                cast.push_back(Format("{0} {1}", pic->ADVCharaID(), RoundToInt(pic->GetNode()->AnchoredPosition().x)));
            }
        }
        return cast;
    }

    /// A row as the packer would write it, with the argument types of the form that has that many arguments.
    static ScriptData_FuncParam Row(const std::string& name, const std::vector<std::string>& arguments) {
        // The number of arguments selects the form, and the signature found is dereferenced at
        // once, so name and count must belong to an existing command. Row("Wait", {"30"}) looks up
        // the form with one argument and stores "30" with the type of that form's first parameter.
        ADVCommand row;
        row.param = {name, Count(arguments), {}};
        const ADVSignature& signature = *ADVCommandTable::Find(name, Count(arguments));
        for (int i = 0; i < Count(arguments); ++i) {
            row.param.argParam[i] = {ToInt(signature.parameters[i].type), arguments[i]};
        }
        return row.ToRow();
    }

    StoryJourney game;
};

TEST_F(StoryCommandsJourney, AutoModePlaysEveryCommandToTheEndAndRecordsTheStory) {
    // With no taps to help, each wait in the story must end by itself, or the frame limit below is
    // reached.
    Player().EnableAuto(true, false);
    game.WaitUntil(
        "the end", [&] { return Player().IsEnd(); }, WHOLE_STORY_FRAMES);
    game.WaitUntil("the scene to go", [] { return !World::FindComponent<ADVPlayer>(); });
    EXPECT_TRUE(UserDataManager::Current().GetUserAdvData()->IsOccurredAdv(COMMANDS_STORY));
}

TEST_F(StoryCommandsJourney, SoundsAreAwaitedAndBackgroundsZoomAndStayPut) {
    game.ReadTo("sound");
    // Other cues may have started too, so these need only be among them.
    EXPECT_THAT(AudioEngine::Get().TakeStartedCues(),
                IsSupersetOf({"adv_knock_1", "adv_wind", "voice_007", "voice_greeting", "voice_008"}));
    EXPECT_THAT(Mixer::Main().SoundingCues("BGM"), ElementsAre("bgm_adv_1"));
    // The voices were started, as checked above, yet none sounds at this stop: the story has
    // waited for them.
    EXPECT_THAT(Mixer::Main().SoundingCues("Voice"), IsEmpty());
    // Corners 0 and 2 are opposite each other, so the difference of their x is the width in the
    // world. It is kept from before the zoom, and the ratio has to come out as 2.
    const float width = Layer(0).WorldCorners()[2].x - Layer(0).WorldCorners()[0].x;
    game.ReadTo("zoomed");
    EXPECT_NEAR((Layer(0).WorldCorners()[2].x - Layer(0).WorldCorners()[0].x) / width, 2, 0.01f);
    game.ReadTo("layers");
    const Vector3 corner = Layer(1).WorldCorners()[0];
    game.ReadTo("pivot");
    EXPECT_EQ(Layer(1).Pivot(), Vector2());
    // The pivot has moved to the corner, but the picture must not move with it: a thousandth of
    // the first layer's width is the slack.
    EXPECT_LT(Distance(Layer(1).WorldCorners()[0], corner), width / 1000);
}

TEST_F(StoryCommandsJourney, TheCastStandsWhereItIsPut) {
    // Compared in order, from back to front. Between "five" and "reordered" suzu and shion swap
    // the places at -222 and 222, while the other three keep theirs and only their depth changes.
    const std::pair<std::string, std::vector<std::string>> stops[] = {
        {"one slot", {"suzu 444"}},
        {"five", {"nagi 444", "koharu -444", "shion 222", "suzu -222", "fumi 0"}},
        {"reordered", {"shion -222", "fumi 0", "nagi 444", "suzu 222", "koharu -444"}},
    };
    for (const auto& [stop, cast] : stops) {
        game.ReadTo(stop);
        EXPECT_EQ(Cast(), cast) << stop;
    }
    using testing::UnorderedElementsAre;
    // From here on only the places matter, not the depth. They need not be slots: the slots above
    // lie 222 apart, while 424 and -212 fall between them and 555 lies beyond the outermost.
    game.ReadTo("entered");
    EXPECT_THAT(Cast(),
                UnorderedElementsAre("koharu -444", "suzu 0", "fumi 424", "shion -555", "nagi 555", "mei -212"));
    game.ReadTo("aligned");
    EXPECT_THAT(Cast(), UnorderedElementsAre("mei -222", "fumi 222"));
    game.ReadTo("left together");
    EXPECT_THAT(Cast(), IsEmpty());
    game.ReadTo("came together");
    EXPECT_THAT(Cast(), UnorderedElementsAre("koharu -414", "fumi 30"));
    game.ReadTo("looks");
    EXPECT_EQ(Pic("koharu")->CurrentPoseIdx(), 1);
    // Red stands for brightness here: fumi has to be the darker of the two.
    EXPECT_LT(Pic("fumi")->GetColor().r, Pic("koharu")->GetColor().r);
    game.Screenshot("story/commands_looks");
}

TEST_F(StoryCommandsJourney, EffectsSpritesAndTagsActOnTheStage) {
    using enum ADVEffectManager::eEffectPlayState;
    const ADVEffectManager& effects = *Player().GetADVEffectManager();
    game.ReadTo("effects");
    EXPECT_EQ(effects.FilterEffects(PlayLoop, "ef_ADV_lantern_glow").size(), 4);
    // The looping glow is still there four times, whereas the sparkle, played once, has to be over
    // by this stop.
    EXPECT_THAT(effects.FilterEffects(Play, "ef_ADV_sparkle"), IsEmpty());
    game.Screenshot("story/commands_effects");
    game.ReadTo("sprite");
    EXPECT_THAT(effects.FilterEffects(PlayLoop, "ef_ADV_lantern_glow"), IsEmpty());
    const Node& sprite = *Player().GetSpriteManager()->GetADVSpriteFromInstID(0)->RectTransform();
    EXPECT_EQ(sprite.LocalPosition().XY(), Vector2(120, 100));
    EXPECT_EQ(sprite.LocalScale().XY(), Vector2(0.5f, 0.5f));

    game.ReadTo("seven");
    // Measuring the script for the skip log passes a <mov>, which acts after a tap that completes a line.
    game.Player().Tap();
    game.RunFrames();
    // The first tap leaves "seven" and the frames let the next line begin; this one completes it.
    // That is the state in which measuring could move somebody, so the cast is noted just after
    // it.
    game.Player().Tap();
    const std::vector<std::string> cast = Cast();
    Player().CreateSkipLogText();
    EXPECT_EQ(Cast(), cast);
    // Clears the sounds of the lines tapped through, so those found next belong to the way to
    // "tags".
    AudioEngine::Get().TakeStartedCues();
    game.ReadTo("tags");
    EXPECT_THAT(AudioEngine::Get().TakeStartedCues(), IsSupersetOf({"adv_knock_1", "voice_008", "voice_007"}));
    EXPECT_EQ(Pic("koharu")->CurrentPoseIdx(), 3);
    EXPECT_THAT(Cast(), testing::Contains("koharu -444"));
}

TEST_F(StoryCommandsJourney, AJumpLoadsItsSectionAndFiltersComeAndGo) {
    game.ReadTo("jumped");
    EXPECT_THAT(Cast(), testing::UnorderedElementsAre("koharu -444", "fumi 444", "shion 0"));
    EXPECT_EQ(Pic("shion")->CurrentPoseIdx(), 2);
    game.Screenshot("story/commands_jumped");
    // Switched on for the corrections to come, with every stage still off, the colour filter costs a frame nothing.
    // The frames are drawn without running the story on, which would move its looks.
    const Handle<MultiCameraPostProcessFilter> colour = Player().postProcessRenderer();
    ASSERT_TRUE(colour->IsEnabled());
    Graphics::DrawFrame();
    // Copied now, because the next draw replaces the figures of the last frame.
    const int blits = Graphics::LastFrame().blits;
    colour->SetEnabled(false);
    Graphics::DrawFrame();
    EXPECT_EQ(Graphics::LastFrame().blits, blits);
    // Put back before the story runs on to the rows that set its corrections.
    colour->SetEnabled(true);
    game.ReadTo("graded");
    EXPECT_FLOAT_EQ(Player().postProcessRenderer()->CorrectContrastLevel(), 0.2f);
    EXPECT_FLOAT_EQ(Player().postProcessRenderer()->CorrectChromaLevel(), -1);
    game.Screenshot("story/commands_graded");
    game.ReadTo("distorted");
    EXPECT_EQ(Pic("shion")->GetNode()->Layer(), Layers::IndexOf("SaveArea"));
    EXPECT_EQ(Cast().size(), 2);
    const Handle<Node> quad = World::FindComponent<FilterRendererBase>()->GetNode();
    // An orthographic size is half the height of the view, so twice that means the quad fills the
    // screen from top to bottom.
    EXPECT_NEAR(quad->GetComponent<MeshRenderer>()->GetBounds().size.y, 2 * Camera::Main()->OrthographicSize(), 0.01f);
    game.Screenshot("story/commands_distorted");
    game.ReadTo("blurred");
    EXPECT_EQ(Cast().size(), 3);
    game.Screenshot("story/commands_blurred");
    // The warp follows the line at "blurred", so it takes a tap to set it off. The picture is
    // taken 0.4 seconds into it.
    game.TapScreen();
    game.WaitUntil("the warp", [&] { return Player().isPlayingPixelCrash(); });
    game.RunSeconds(0.4f);
    game.Screenshot("story/commands_warp");
    game.ReadTo("warped");
    EXPECT_THAT(Cast(), ElementsAre("koharu -444"));
}

TEST_F(StoryCommandsJourney, AWaitForTheWarpsPreparationWithNoneRunningEndsAtOnce) {
    game.ReadTo("jumped");
    ASSERT_TRUE(Player().pixelCrashWrapper()) << "the section warps";
    // Asked for directly, with no frame run before the update below, so that the flag can be seen
    // set and then cleared by that single call.
    Player().WaitPixelCrashPrepare();
    EXPECT_TRUE(Player().isWaitPixelCrashPrepare());
    EXPECT_TRUE(Player().UpdatePixelCrashAndCheckProgress());
    EXPECT_FALSE(Player().isWaitPixelCrashPrepare());
    game.ReadTo("graded");
}

// Without the stage's camera nothing is there for a filter to draw over: none is set up, and the story reads on
// through the rows that would use them.
TEST(StoryFiltersJourney, WithoutTheStagesCameraNoFilterIsSetUpAndTheStoryReadsOn) {
    StoryJourney game;
    // The scene is loaded by hand instead of through StartStory, because the camera has to be
    // taken away between its appearance and the start of play. The parameters are set before the
    // load so that the scene finds its story.
    StartGameRoot().GlobalParam()->SetAdvParam(COMMANDS_STORY, eSceneID::Title, false);
    Scenes::Load("ADV");
    game.WaitUntil("the stage's camera", [] { return static_cast<bool>(Camera::Main()); });
    Camera::Main()->SetMain(false);
    game.WaitUntil("the story to play", [&] { return game.Player().IsPlay(); });
    game.ReadTo("blurred");
    EXPECT_FALSE(game.Player().pixelCrashWrapper());
    EXPECT_FALSE(game.Player().postProcessRenderer());
    EXPECT_FALSE(World::FindComponent<ScrollDistortionRenderer>());
    EXPECT_FALSE(World::FindComponent<ShadeOffRenderer>());
    // This component exists even without the camera, as the dereference requires; it just has
    // nothing to offer.
    EXPECT_FALSE(World::FindComponent<FilterRendererBase>()->IsAvailable()) << "the capture's quad";
    game.ReadTo("warped");
}

TEST_F(StoryCommandsJourney, RowsThatNameWhatIsNotThereArePassedOver) {
    game.ReadTo("sound");
    // The table's last line closes the section below with words that do exist.
    const ADVTextDB_Param& last = Player().GetScriptPlayer()->TextDB().m_Params.back();
    constexpr const char* MISSING_LINE = "99999";
    ScriptData_Param section;
    // Nearly all of these rows give a slot, pose, anchor, kind or line that is not there, and each
    // must let the next one run. The closing talk is an ordinary one, so reaching the end shows
    // that the whole list was passed.
    section.FuncParam = {
        Row("SetCharaShotPosition", {"20", "1"}),
        Row("CharaShot", {"suzu", "koharu"}),
        Row("CharaIn", {"koharu", "11"}),
        Row("CharaIn", {"koharu", "-3", "0", "0.2", "0"}),
        Row("CharaMove", {"koharu", "40", "0", "0.2", "0"}),
        Row("CharaPosition", {"koharu", "12", "10", "10"}),
        Row("CharaFace", {"koharu", "25"}),
        Row("CharaEmotion", {"koharu", "joy", "9"}),
        Row("Effect", {"ef_ADV_sparkle", "15"}),
        Row("EffectScreen", {"ef_ADV_sparkle", "6"}),
        Row("EffectChara", {"ef_ADV_sparkle", "koharu", "5"}),
        Row("WaitEffect", {"ef_ADV_sparkle"}),
        Row("Shake", {"12", "0.2"}),
        Row("SetBGAnchor", {"0", "8"}),
        Row("NovelAnchorSetting", {"12", "0", "0"}),
        Row("SetCaptionTextAlignment", {"-2"}),
        Row("CharaTalk", {MISSING_LINE, "1"}),
        Row("AddNovelText", {MISSING_LINE}),
        Row("PlayCaption", {MISSING_LINE}),
        Row("CharaTalk", {std::to_string(last.m_id)}),
    };
    // The list goes in first, so that loading sees the rows of this section. Auto mode then reads
    // it with no taps.
    Player().GetScriptPlayer()->SetCommandList(section);
    Player().LoadFirstNeedResource();
    Player().EnableAuto(true, false);
    game.WaitUntil("the end", [&] { return Player().IsEnd(); });
    EXPECT_THAT(Cast(), ElementsAre("koharu -222"));
}

TEST_F(StoryCommandsJourney, TheBehindCommandsDrawBehindTheCastAndTheScreensUpperAndLowerAnchorsSitAboveAndBelow) {
    using enum ADVEffectManager::eEffectPlayState;
    game.ReadTo("sound");
    const ADVTextDB_Param& last = Player().GetScriptPlayer()->TextDB().m_Params.back();
    const std::string glow = "ef_ADV_lantern_glow";
    // Row takes text, so the enum values are turned into digits here rather than written out as
    // numbers.
    const std::string right = std::to_string(ToInt(eADVStandPosition::Right));
    const std::string upper = std::to_string(ToInt(eADVScreenAnchor::Upper));
    const std::string middle = std::to_string(ToInt(eADVScreenAnchor::Middle));
    const std::string lower = std::to_string(ToInt(eADVScreenAnchor::Lower));
    ScriptData_Param section;
    section.FuncParam = {
        // As many as the effect's pool holds.
        Row("EffectLoop_CharaBehind", {glow, right}),
        Row("EffectScreenLoop_CharaBehind", {glow, upper}),
        Row("EffectScreenLoop", {glow, middle}),
        Row("EffectScreenLoop", {glow, lower}),
        Row("Wait", {"30"}),
        Row("CharaTalk", {std::to_string(last.m_id)}),
    };
    Player().GetScriptPlayer()->SetCommandList(section);
    Player().LoadFirstNeedResource();
    Player().EnableAuto(true, false);
    const ADVEffectManager& effects = *Player().GetADVEffectManager();
    // Waits for all four together; the list is then taken without another frame between, so the
    // indices below exist.
    game.WaitUntil("the four effects", [&] { return effects.FilterEffects(PlayLoop, glow).size() == 4; });
    const auto playing = effects.FilterEffects(PlayLoop, glow);
    std::vector<bool> behind;
    // An effect counts as behind when it lies on the background's layer. The effects are expected
    // in the order of their rows: the two behind, then middle and lower.
    for (const auto& effect : playing)
        behind.push_back(effect->GetEffectTransform()->Layer() == Layers::IndexOf("BG"));
    EXPECT_EQ(behind, (std::vector<bool>{true, true, false, false}));

    const float above = playing[1]->GetEffectTransform()->Position().y;
    const float centre = playing[2]->GetEffectTransform()->Position().y;
    const float below = playing[3]->GetEffectTransform()->Position().y;
    EXPECT_GT(above, centre) << "Upper is half the story's screen above the middle";
    EXPECT_LT(below, centre) << "and Lower as far below it";
    // Both distances from the middle must agree, whatever the size of the screen.
    EXPECT_NEAR(above - centre, centre - below, 1e-3f);
}

TEST_F(StoryCommandsJourney, EachShakeKindShakesTheStageAlongItsAxesByItsRadiusAndPace) {
    using eType = ADVShake::eShakeType;
    game.ReadTo("sound");
    // Each row gives a kind, then movement and radius along x, the same along y, and the cycle.
    // HorizontalM, for instance, goes round with radius 7 along x, has none along y, and takes
    // 0.02.
    const struct {
        eADVShakeType kind;
        eType x;
        float radiusX;
        eType y;
        float radiusY;
        float cycle;
    } cases[] = {
        {eADVShakeType::RandomS, eType::Random, 1, eType::Random, 1, 0.01f},
        {eADVShakeType::RandomM, eType::Random, 7, eType::Random, 7, 0.01f},
        {eADVShakeType::RandomL, eType::Random, 20, eType::Random, 20, 0.01f},
        {eADVShakeType::HorizontalS, eType::Round, 2, eType::None, 0, 0.02f},
        {eADVShakeType::HorizontalM, eType::Round, 7, eType::None, 0, 0.02f},
        {eADVShakeType::HorizontalL, eType::Round, 20, eType::None, 0, 0.02f},
        {eADVShakeType::VerticalS, eType::None, 0, eType::Round, 2, 0.02f},
        {eADVShakeType::VerticalM, eType::None, 0, eType::Round, 7, 0.02f},
        {eADVShakeType::VerticalL, eType::None, 0, eType::Round, 20, 0.02f},
    };
    // The fields are reached by their names as text, so renaming one in the player means changing
    // it here too.
    const std::vector<Handle<ADVShake>> shakers = {Field<Handle<ADVShake>>(Player(), "m_ShakeChara"),
                                                   Field<Handle<ADVShake>>(Player(), "m_ShakeSpr"),
                                                   Field<Handle<ADVShake>>(Player(), "m_ShakeBG")};
    for (const auto& c : cases) {
        SCOPED_TRACE(ToInt(c.kind));
        Player().ShakeAll(c.kind, 1);
        for (const Handle<ADVShake>& shaker : shakers) {
            EXPECT_TRUE(shaker->IsShake());
            EXPECT_EQ(shaker->GetShakeTypeX(), c.x);
            EXPECT_EQ(shaker->GetRadiusX(), c.radiusX);
            EXPECT_EQ(shaker->GetShakeTypeY(), c.y);
            EXPECT_EQ(shaker->GetRadiusY(), c.radiusY);
            EXPECT_EQ(shaker->GetCycle(), c.cycle);
        }
        // Stops each case before the next, and leaves all three shakers still for the check that
        // follows.
        Player().StopShake();
    }
    // Neither number names a kind, so after such a call nothing may have begun to shake.
    for (const int outside : {-1, 9}) {
        Player().ShakeAll(static_cast<eADVShakeType>(outside), 1);
        for (const Handle<ADVShake>& shaker : shakers)
            EXPECT_FALSE(shaker->IsShake()) << outside;
    }
}

TEST_F(StoryCommandsJourney, MusicFadesOutOverTheTimeOfTheNextStopOfItsSection) {
    game.ReadTo("sound");
    // The text must match a whole line of the table exactly, because the result of the search is
    // dereferenced without a check.
    const auto idOf = [&](const std::string& text) {
        const auto& lines = Player().GetScriptPlayer()->TextDB().m_Params;
        return std::to_string(std::ranges::find(lines, text, &ADVTextDB_Param::m_text)->m_id);
    };
    ScriptData_Param section;
    // The two stops differ so that it shows which one sets the fade. With 1.5 the music is still
    // fading after one second and gone after two; with the 0.1 of the later stop it would be gone
    // at the first look.
    section.FuncParam = {Row("PlayBGM", {"bgm_adv_2", "0.5"}), Row("CharaTalk", {idOf("sound")}),
                         Row("StopBGM", {"1.5"}), Row("CharaTalk", {idOf("zoomed")}), Row("StopBGM", {"0.1"})};
    Player().GetScriptPlayer()->SetCommandList(section);
    Player().GetScriptPlayer()->Play(0);
    game.ReadTo("zoomed");
    EXPECT_THAT(Mixer::Main().SoundingCues("BGM"), IsEmpty());
    // Fading music no longer counts as a sounding cue but still holds a playback, so the playbacks
    // are counted to see when it really ends.
    const size_t playing = Mixer::Main().PlaybackCount();
    game.RunSeconds(1);
    EXPECT_EQ(Mixer::Main().PlaybackCount(), playing) << "still fading";
    game.RunSeconds(1);
    EXPECT_EQ(Mixer::Main().PlaybackCount(), playing - 1);
}

} // namespace

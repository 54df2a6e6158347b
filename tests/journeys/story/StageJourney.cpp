#include "support/StoryJourney.h"

#include "assets/sound/SoundDefine.h"
#include "platform/device/ReadTally.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Texture.h"
#include "story/player/ADVPlayer.h"
#include "story/stage/ADVEffectManager.h"
#include "story/stage/StandPicManager.h"
#include "support/Drawing.h"
#include "support/FrameReads.h"

namespace {

/// tests/content/stories/test_stage.story
constexpr int STORY = 9900004;
/// On the talker's teal plate, and in the night sky.
constexpr Vector2 NAME_PLATE{120, 194};
constexpr Vector2 SKY{300, 700};

class StageJourney : public testing::Test {
protected:
    StageJourney() { game.StartStory(STORY); }

    void Show(const std::string& stop) {
        game.ReadTo(stop);
        game.RunSeconds(0.3f);
        game.Screenshot("story/stage_" + stop);
    }

    Vector2 FaceOf(const std::string& id) {
        const StandPicManager& cast = *game.Player().GetStandPicManager();
        const Vector2 place = cast.GetStandPic(id)->GetCharaFacePosition();
        return Camera::Main()->WorldToScreenPoint(cast.ConvertPositionTo3D(place)).XY();
    }

    static Color PixelAt(Vector2 point) {
        return Graphics::Screenshot()->GetPixel(RoundToInt(point.x), RoundToInt(point.y));
    }

    static bool IsGrey(Color color) { return IsNear(color, {color.r, color.r, color.r, color.a}); }

    StoryJourney game;
};

TEST_F(StageJourney, EffectsAndFiltersLieBetweenBackgroundCastAndTalkWindow) {
    Show("cast");
    Show("effects");
    ADVEffectManager& effects = *game.Player().GetADVEffectManager();
    effects.Stop("ef_ADV_petals");
    game.RunFrames();
    const Color beforeItsGlow = PixelAt(FaceOf("shion"));
    const Color behindItsGlow = PixelAt(FaceOf("nagi"));
    effects.StopAllEffect();
    game.RunFrames();
    EXPECT_TRUE(IsNear(PixelAt(FaceOf("shion")), beforeItsGlow));
    EXPECT_FALSE(IsNear(PixelAt(FaceOf("nagi")), behindItsGlow));

    Show("grey");
    EXPECT_TRUE(IsGrey(PixelAt(SKY)));
    EXPECT_TRUE(IsGrey(PixelAt(FaceOf("shion"))));
    EXPECT_FALSE(IsGrey(PixelAt(NAME_PLATE)));

    const Color plate = PixelAt(NAME_PLATE);
    Show("distorted");
    EXPECT_TRUE(IsNear(PixelAt(NAME_PLATE), plate));
    Show("warp");
}

// An effect comes in a bundle, which brings the pictures that its particles name, read on the bundle's worker: the
// frame that builds the effect reads none of them itself. The story's sound sheet and its speakers' voice sheets were
// read ahead as well.
TEST(StageLoads, TheStorysEffectsAreBuiltAndItsSpeakersHeardWithoutAFrameReadingTheirFiles) {
    StoryJourney game;
    Files::StartTally();
    game.StartStory(STORY);
    game.ReadTo("effects");
    game.RunSeconds(0.3f);
    std::vector<std::string> effectReads;
    std::ranges::copy_if(Files::Tally().paths, std::back_inserter(effectReads), [](const std::string& path) {
        // The root object's own shine and touch are built in, loaded with it before the story.
        return Strings::Contains(path, "/resources/effects/") && !Strings::Contains(path, "/effects/shine/") &&
               !Strings::Contains(path, "/effects/touch/");
    });
    // The frames read the story's own files.
    EXPECT_FALSE(Files::Tally().paths.empty());
    const std::vector<std::string> bankReads = TalliedReadsOf(SoundDefine::EXT_CBK);
    Files::StopTally();
    EXPECT_EQ(effectReads, std::vector<std::string>());
    EXPECT_EQ(bankReads, std::vector<std::string>());
}

TEST_F(StageJourney, EffectsStayOnTheCastOnTallAndWideScreens) {
    game.ReadTo("effects");
    game.Player().GetADVEffectManager()->StopAllEffect();
    game.RunFrames();
    const Color skin = PixelAt(FaceOf("shion"));
    for (const auto& [width, height] : {std::pair(1024, 768), std::pair(1624, 750)}) {
        game.Resize(width, height);
        game.RunFrames(3);
        game.Screenshot(Format("story/stage_{0}", width));
        EXPECT_TRUE(IsNear(PixelAt(FaceOf("shion")), skin, 0.1f)) << width;
    }
}

} // namespace

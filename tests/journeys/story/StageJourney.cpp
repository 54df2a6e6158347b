#include "support/StoryJourney.h"

namespace {

/// tests/content/stories/test_stage.story
constexpr int STORY = 9900004;

TEST(StageJourney, EffectsAndFiltersLieBetweenBackgroundCastAndTalkWindow) {
    StoryJourney game;
    game.StartStory(STORY);
    for (const std::string stop : {"cast", "effects", "grey", "distorted", "warp"}) {
        game.ReadTo(stop);
        game.RunSeconds(0.3f);
        game.Screenshot("story/stage_" + stop);
    }
}

TEST(StageJourney, TheStageFillsTallAndWideScreens) {
    StoryJourney game;
    game.StartStory(STORY);
    game.ReadTo("effects");
    game.Resize(1024, 768);
    game.RunFrames(3);
    game.Screenshot("story/stage_tall");
    game.Resize(1624, 750);
    game.RunFrames(3);
    game.Screenshot("story/stage_wide");
}

} // namespace

/*
 * Runs the third chapter's opening in the whole game, once to its end and once cut short by
 * destroying its node. Both tests share a set-up that serves a quest list without chapter 3 among
 * the played openings, presets a return to the chapter list and enters by the header's shortcut.
 * They then follow the opening's step next to what it changes outside itself: the bloom on the UI
 * camera, the global input block and the save sent to the server.
 */
#include "engine/core/filters/PostProcessRenderer.h"
#include "platform/render/Camera.h"
#include "quest/model/QuestManager.h"
#include "quest/scene/chapter/ChapterOpenAnim.h"
#include "support/GameJourney.h"
#include "support/QuestWorld.h"
#include "system/GameGlobalParameter.h"
#include "ui/framework/UIInputBlock.h"
#include "ui/framework/overlays/GlobalUI.h"

namespace {

constexpr const char* CHAPTERS = "Quest_QuestChapterSelectUI";
constexpr const char* FLAG_SAVE = "player/general_flag_save";

/// The quest world in which the third chapter's opening has not been seen.
std::string UnseenThirdChapter() {
    std::string quests = QuestWorld::QUESTS;
    // This text has to match the shared world exactly: if it is not found, replace gets npos and
    // throws, so the test stops instead of running with the opening already seen.
    const std::string played = R"("playedOpenChapterIds": [3, 101])";
    return quests.replace(quests.find(played), played.size(), R"("playedOpenChapterIds": [2, 101])");
}

void OpenTheFirstPartsChapters(GameJourney& game) {
    game.Server().Answer(QuestWorld::QUEST_LIST, UnseenThirdChapter());
    game.Server().Answer(QuestWorld::CHAPTER_LIST, QuestWorld::CHAPTERS);
    game.Server().Answer(FLAG_SAVE);
    game.StartToMenu();
    game.Root().QuestMng()->GetSelectQuest().SetupChapter(3, -1);
    game.Root().GlobalParam()->SetQuestStartMode(GameGlobalParameter::eQuestStartMode::NotTop);
    // The flag picks the screen: the same selection and mode without it open the chapter's quest
    // list, where no opening is waited for.
    game.Root().GlobalParam()->SetIsChapterSelectStart(true);
    const Handle<GlobalUI> header = game.Root().GetGlobalUI();
    game.WaitUntil("the header to settle", [&] { return header->IsWait(); });
    header->StartShortCut(GlobalUI::eShortCutButton::Quest);
}

bool HasBloom(GameJourney& game) {
    return static_cast<bool>(game.Root().UICamera()->GetComponent<PostProcessRenderer>());
}

TEST(ChapterOpeningJourney, ANewChapterOfTheFirstPartBreaksApartSettlesAndIsAnnounced) {
    GameJourney game;
    OpenTheFirstPartsChapters(game);
    // The reference is read again after the tap, so the component has to outlive its own
    // animation; its step then goes back to None.
    const auto& opening = *game.Get<ChapterOpenAnim>(std::string(CHAPTERS) + "/ChapterOpenAnim");
    game.WaitUntil("the opening", [&] { return opening.Step() == ChapterOpenAnim::eStep::Play; });
    EXPECT_TRUE(HasBloom(game));
    EXPECT_TRUE(UIInputBlock::IsGloballyBlocked());
    game.WaitUntil("the tap", [&] { return opening.Step() == ChapterOpenAnim::eStep::WaitTap; });
    EXPECT_FLOAT_EQ(opening.FadeAlpha(), ChapterOpenAnim::MAX_FADE_ALPHA) << "darkened by half, and no more";
    EXPECT_FALSE(UIInputBlock::IsGloballyBlocked());
    game.Screenshot("quest/chapter_opening");

    game.Tap(std::string(CHAPTERS) + "/ChapterOpenAnim/Screen");
    game.WaitUntil("the end of the opening", [&] { return opening.Step() == ChapterOpenAnim::eStep::None; });
    EXPECT_FALSE(HasBloom(game));
    EXPECT_EQ(game.Root().UICamera()->GetClearMode(), ClearMode::Depth);
    game.WaitUntil("the opening to be saved", [&] { return game.Server().CountOf(FLAG_SAVE) == 1; });
    EXPECT_EQ(game.Server().Last(FLAG_SAVE)["type"], 0) << "the first part's flag";
    EXPECT_EQ(game.Server().Last(FLAG_SAVE)["data"], "3");
    // One more second shows that the finished opening does not send its save a second time.
    game.RunSeconds(1);
    EXPECT_EQ(game.Server().CountOf(FLAG_SAVE), 1);
}

TEST(ChapterOpeningJourney, GoneInTheMiddleItLeavesNoBloomBehind) {
    GameJourney game;
    OpenTheFirstPartsChapters(game);
    game.WaitUntil("the bloom", [&] { return HasBloom(game); });
    game.Get<ChapterOpenAnim>(std::string(CHAPTERS) + "/ChapterOpenAnim")->GetNode()->Destroy();
    game.RunFrames(2);
    EXPECT_FALSE(HasBloom(game));
    EXPECT_FALSE(game.Root().GetSaveAreaCamera()->IsEnabled());
}

} // namespace

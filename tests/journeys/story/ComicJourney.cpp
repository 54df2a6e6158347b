/*
 * Plays one comic from the library as a player would, by taps on named screen objects, and checks
 * the screen, the music and the saved record of what has been read. OpenComic comes first in the
 * two reading tests and ends with an idle player; from then on Player, ReadTo and OpenMenu have
 * something to work on. The third test stays in the library and spoils the comic's files before
 * each tap on its title. Music is judged from two sides: the cues that have started and the cues
 * still sounding.
 */
#include "comic/ComicMain.h"
#include "comic/player/ComicPlayer.h"
#include "data/player/UserDataManager.h"
#include "menu/MenuMain.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/Mixer.h"
#include "support/LibraryJourney.h"

namespace {

constexpr int KAZEYOMI = 3000101;
constexpr const char* MUSIC = "bgm_adv_4";

struct ComicJourney : LibraryJourney {
    void OpenComic() {
        OpenPerson(0, "すず");
        game.Tap("Person/Single");
        game.WaitUntilTouchable(ByText("風よみ速達便"));
        Picture("comic_in_library");
        game.Tap(ByText("風よみ速達便"));
        // The scene may not exist yet on the first tries, so the handle is tested before its
        // player is asked.
        game.WaitUntil("the comic", [] {
            const Handle<ComicMain> scene = World::FindComponent<ComicMain>();
            return scene && scene->Player()->IsIdle();
        });
    }

    // Nothing is checked here: call it after OpenComic and before the scene has gone back to the
    // menu.
    ComicPlayer& Player() { return *World::FindComponent<ComicMain>()->Player(); }

    std::string Counter() { return game.TextOf("Counter/Count"); }

    /// Taps the page until the counter reads `count`.
    void ReadTo(const std::string& count) {
        // The counter is compared before each tap, so no tap follows once the count is reached.
        // The match is exact: asked for "1/4" while "2/4" shows, it would tap on towards the end.
        game.WaitUntil(count, [&] {
            if (Counter() == count)
                return true;
            game.Tap("ComicUI/TapArea");
            return false;
        });
    }

    void OpenMenu() {
        // The toggle is left alone when the bar can already be touched, so calling this with the
        // menu open is harmless.
        if (!game.CanTouch("Bar/Next"))
            game.Tap("Menu/Toggle");
        game.WaitUntilTouchable("Bar/Next");
    }

    static std::vector<std::string> StartedMusic() {
        std::vector<std::string> music;
        // Taking the cues empties the record, so each call reports what has started since the one
        // before.
        for (const std::string& cue : AudioEngine::Get().TakeStartedCues()) {
            if (cue.starts_with("bgm_"))
                music.push_back(cue);
        }
        return music;
    }

    void Picture(const std::string& name) {
        game.RunSeconds(0.6f);
        game.Screenshot("story/" + name);
    }

    static bool IsRead() { return UserDataManager::Current().GetUserAdvData()->IsOccurredAdv(KAZEYOMI); }
};

TEST_F(ComicJourney, AComicIsReadToItsEndStepsBackAndForthWithItsMusicAndStaysRead) {
    ASSERT_FALSE(IsRead());
    // The result is dropped on purpose: it clears music started earlier, so that the later
    // comparison finds the comic's cue alone.
    StartedMusic();
    OpenComic();
    game.WaitUntil("the first panel", [&] { return Counter() == "1/4"; });
    game.WaitUntil("the music", [] { return Contains(Mixer::Main().SoundingCues("BGM"), std::string(MUSIC)); });
    EXPECT_EQ(StartedMusic(), std::vector<std::string>{MUSIC});
    game.WaitFor("TapMark/Bob/Ring");
    Picture("comic_first");

    ReadTo("2/4");
    Picture("comic_second");
    OpenMenu();
    Picture("comic_menu");
    game.Tap("Bar/Next");
    game.WaitUntil("the third panel", [&] { return Counter() == "3/4"; });
    game.Tap("Bar/Prev");
    game.WaitUntil("the second panel again", [&] { return Counter() == "2/4"; });
    game.Tap("Bar/Prev");
    game.WaitUntil("the first panel again", [&] { return Counter() == "1/4"; });
    // Gives a wrongly restarted cue a second to turn up in the record before it is read.
    game.RunSeconds(1);
    EXPECT_TRUE(StartedMusic().empty()) << "stepping between panels goes on with the same music";
    EXPECT_TRUE(Contains(Mixer::Main().SoundingCues("BGM"), std::string(MUSIC)));

    ReadTo("4/4");
    game.WaitUntil("the heart", [&] { return Player().IsPlayingEffect(); });
    game.RunSeconds(0.3f);
    game.Screenshot("story/comic_heart");
    game.WaitFor("TapMark/Bob/Ring");
    Picture("comic_last");
    game.WaitUntil(
        "the menu",
        [&] {
            // The menu is looked for first, since by then the comic's scene may be gone. Until it
            // appears, taps go on past the last panel, within 3000 frames.
            if (World::FindComponent<MenuMain>())
                return true;
            if (World::FindComponent<ComicMain>() && game.CanTouch("ComicUI/TapArea"))
                game.Tap("ComicUI/TapArea");
            return false;
        },
        3000);
    game.WaitUntilUncovered("Menu");
    EXPECT_TRUE(IsRead());
    game.WaitUntilTouchable(ByText("風よみ速達便", "Stories"));

    // The first check could be met from memory; after a restart the mark has to come from the
    // save.
    game.Restart();
    EXPECT_TRUE(IsRead()) << "after a restart";
    game.Tap("MenuTopUI/Library");
    OpenPerson(0, "すず");
    EXPECT_FALSE(game.Shows("Person/Single/New"));
}

TEST_F(ComicJourney, AutoModeReadsOnAndSkipAsksFirst) {
    OpenComic();
    OpenMenu();
    game.Tap("Bar/Auto");
    game.WaitUntilTouchable("AutoMark/Release");
    EXPECT_TRUE(Player().IsAuto());
    Picture("comic_auto");
    game.WaitUntil(
        "the second panel by itself", [&] { return Counter() == "2/4"; }, 600);
    game.Tap("AutoMark/Release");
    EXPECT_FALSE(Player().IsAuto());

    // The first press opens the question and the second answers it with no. The half second after
    // that would show a question opened again by the same press.
    game.Back();
    game.WaitUntilTouchable("MessageWindow/No");
    game.Back();
    game.WaitUntilGone("MessageWindow/Buttons/No");
    game.RunSeconds(0.5f);
    EXPECT_FALSE(game.Shows("MessageWindow/Buttons/No")) << "the key that answers no asks nothing more";
    EXPECT_TRUE(Player().IsIdle());

    OpenMenu();
    game.Tap("Bar/Skip");
    EXPECT_EQ(game.AnswerMessage("No"), "スキップ\nこのストーリーをスキップしますか？");
    EXPECT_TRUE(Player().IsIdle());
    // The bar is still open after the "No", so the button is tapped again without OpenMenu.
    game.Tap("Bar/Skip");
    game.AnswerMessage("Yes");
    game.WaitUntilUncovered("Menu");
    EXPECT_TRUE(IsRead()) << "a skipped comic has been read too";
}

TEST_F(ComicJourney, TheLibraryRefusesAComicWhoseFilesAreMissingOrBroken) {
    const auto expectRefusal = [&](const char* message) {
        game.Tap(ByText("風よみ速達便"));
        EXPECT_EQ(game.AnswerMessage(), message);
        EXPECT_TRUE(World::FindComponent<MenuMain>());
    };
    OpenPerson(0, "すず");
    game.Tap("Person/Single");
    RemoveBundle("comic/resource/kazeyomi.cuast");
    expectRefusal("データエラー\nデータが不足しているため\nシナリオを再生できません");
    // A table that is there but cannot be read is as good as missing.
    ASSERT_TRUE(Files::Write(FileOf("comic/script/comicscript_kazamizaka.cuast"), Bytes(64, 'x')));
    // The bundle removed above is still gone, so this different message shows that the unreadable
    // table is noticed before the missing bundle.
    expectRefusal("データエラー\nデータが存在しないため\nシナリオを再生できません");
    EXPECT_FALSE(IsRead());
}

} // namespace

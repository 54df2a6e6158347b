// Round after round of the same visit leaves the game as it was: no node, picture, sound or memory piles up.
#include "menu/MenuMain.h"
#include "platform/audio/AudioEngine.h"
#include "platform/render/Texture.h"
#include "soak/Soak.h"
#include "story/player/ADVPlayer.h"
#include "support/GameJourney.h"
#include "support/ServedTour.h"
#include "support/WorldTest.h"
#include "system/GameSystem.h"
#include "ui/framework/CustomWindow.h"
#include "ui/framework/overlays/CharaQuestUnlockWindow.h"

#include <gtest/gtest.h>
#include <numeric>
#include <span>

namespace {

/// The first rounds fill the caches and pools that then stay.
constexpr int WARM_UP_ROUNDS = 2;
/// Workers and caches of fixed size make the heap sway by a little, whatever the number of rounds.
constexpr int64_t HEAP_SWAY_BYTES = 2 << 20;
/// The sway alone gives the heap no slope; something kept a round at a time, small enough to stay inside the sway for
/// a hundred rounds, gives one. The heap after each of the later half of the rounds may rise by no more than this a
/// round, in the line that fits them best, once there are enough of them for a line to mean something.
constexpr double HEAP_RISE_PER_ROUND_BYTES = 2 << 10;
constexpr size_t HEAP_TREND_ROUNDS = 20;
constexpr int MAX_STORY_TAPS = 2000;
/// What a quest of the warm-up gives each member of the party: enough for a member to reach a level that opens a
/// person's quest.
constexpr int WARM_UP_CARD_EXP = 20000;

struct Census {
    int nodes = 0;
    int textures = 0;
    int soundSheets = 0;
    int playbacks = 0;
    int64_t heap = 0;

    static Census Now() {
        return {World::NodeCount(), Texture::LiveCount(), AudioEngine::Get().CueSheetCount(),
                static_cast<int>(AudioEngine::Get().GetMixer().PlaybackCount()), Soak::HeapBytes()};
    }

    std::string Describe() const {
        return fmt::format("{} nodes, {} textures, {} sound sheets, {} playbacks, {:.1f} MB of heap", nodes, textures,
                           soundSheets, playbacks, static_cast<double>(heap) / (1 << 20));
    }
};

class Rounds : public testing::Test {
protected:
    /// From the waiting title, through a story and the character list, back to the waiting title.
    void PlayRound() {
        game.EnterMenu();
        ReadAStory();
        BackUntilTouchable("MenuTopUI/CharaList");
        game.Tap("MenuTopUI/CharaList");
        game.WaitUntilTouchable("Edit_CharaListUI/Sort");
        game.RunSeconds(0.5f);
        BackUntilTouchable("MenuTopUI/Title");
        game.Tap("MenuTopUI/Title");
        game.AnswerMessage("Yes");
        game.WaitForTitle();
    }

    void ReadAStory() {
        game.Tap("MenuTopUI/Library");
        game.Tap("MenuLibraryUI/ADV");
        game.Tap("Categories/Main");
        game.Tap("Parts/Cell");
        game.Tap("Lists/Cell[0]");
        game.Tap("Stories/Cell[0]");
        game.WaitUntilUncovered("ADV");
        for (int taps = 0; !World::FindComponent<MenuMain>(); ++taps) {
            ASSERT_LT(taps, MAX_STORY_TAPS) << "the story did not end";
            game.TapScreen();
            game.RunFrames(8);
        }
        game.WaitUntilUncovered("Menu");
    }

    /// The header's back button leads up the menu's screens.
    void BackUntilTouchable(const std::string& wanted) {
        for (int frame = 0; !game.CanTouch(wanted); ++frame) {
            ASSERT_LT(frame, Journey::DEFAULT_WAIT_FRAMES) << "the way back did not reach " << wanted;
            if (game.CanTouch("GlobalUI/Back")) {
                game.Tap("GlobalUI/Back");
            }
            game.RunFrames(1);
        }
    }

    GameJourney game;
};

/// The slope of the line that fits the heaps best, by least squares, in bytes a round.
double HeapRisePerRound(std::span<const int64_t> heaps) {
    const double count = static_cast<double>(heaps.size());
    const double meanRound = (count - 1) / 2;
    const double meanHeap = static_cast<double>(std::accumulate(heaps.begin(), heaps.end(), int64_t{0})) / count;
    double covariance = 0;
    double variance = 0;
    for (size_t round = 0; round < heaps.size(); ++round) {
        const double offset = static_cast<double>(round) - meanRound;
        covariance += offset * (static_cast<double>(heaps[round]) - meanHeap);
        variance += offset * offset;
    }
    return variance > 0 ? covariance / variance : 0;
}

/// `heaps` holds the heap after each round since the warm-up.
void ExpectNothingPiledUp(const Census& before, const Census& after, int64_t rounds,
                          const std::vector<int64_t>& heaps) {
    SCOPED_TRACE(
        fmt::format("after {} rounds: {}\nafter {}: {}", WARM_UP_ROUNDS, before.Describe(), rounds, after.Describe()));
    EXPECT_LE(after.nodes, before.nodes);
    EXPECT_LE(after.textures, before.textures);
    EXPECT_LE(after.soundSheets, before.soundSheets);
    EXPECT_LE(after.playbacks, before.playbacks);
    EXPECT_LE(after.heap, before.heap + HEAP_SWAY_BYTES);
    const std::span later = std::span(heaps).subspan(heaps.size() / 2);
    if (later.size() >= HEAP_TREND_ROUNDS) {
        EXPECT_LE(HeapRisePerRound(later), HEAP_RISE_PER_ROUND_BYTES)
            << "bytes a round over the last " << later.size() << " rounds";
    }
}

TEST_F(Rounds, TitleMenuStoryAndCharactersLeaveNothingBehind) {
    game.StartToTitle();
    const int64_t rounds = Soak::Rounds(WARM_UP_ROUNDS + 2, 100);
    Census before;
    std::vector<int64_t> heaps;
    for (int64_t round = 0; round < rounds; ++round) {
        if (round == WARM_UP_ROUNDS) {
            before = Census::Now();
        }
        SCOPED_TRACE(fmt::format("round {}", round));
        ASSERT_NO_FATAL_FAILURE(PlayRound());
        if (round >= WARM_UP_ROUNDS) {
            heaps.push_back(Soak::HeapBytes());
        }
    }
    ExpectNothingPiledUp(before, Census::Now(), rounds, heaps);
}

TEST(ServedRounds, TitleTownQuestBattleRoomAndGachaLeaveNothingBehind) {
    GameJourney game(GameJourney::Save::None);
    ServedPlayer served(game.Server());
    ServedTour tour(game, served);
    tour.SignUp("ひかり");
    tour.ReturnToTheTitle();
    const size_t cards = served.cards.size();
    const int64_t gems = served.gems;
    const int64_t stamina = served.stamina;
    const auto friendship = served.friendship;
    const int cardExp = served.questCardExp;
    const int64_t rounds = Soak::Rounds(WARM_UP_ROUNDS + 2, 100);
    Census before;
    std::vector<int64_t> heaps;
    for (int64_t round = 0; round < rounds; ++round) {
        if (round == WARM_UP_ROUNDS) {
            ASSERT_TRUE(
                GameSystem::Inst()->GetCharaQuestUnlockWindow()->GetNode()->GetComponentInChildren<CustomWindow>(
                    Inactive::Include))
                << "the warm-up did not meet the window of a person's opened quest";
            before = Census::Now();
        }
        SCOPED_TRACE(fmt::format("round {}", round));
        // The party's members gain levels round after round, and the round in which one reaches the level that opens
        // a person's quest meets the window that tells of it. That window stays with the game and builds its frame the
        // first time it opens, once for the whole run; the warm-up gives the party enough experience to meet it there,
        // so that the census counts the frame before as after, as it does every other window that stays.
        served.questCardExp = round < WARM_UP_ROUNDS ? WARM_UP_CARD_EXP : cardExp;
        // The cards of the last draw are parted with again, so that the player's lists keep their size.
        served.cards.resize(cards);
        served.gems = gems;
        // A round takes less time than a server needs to give back a quest's stamina; without this the full run's
        // player runs out of stamina after a few rounds and meets the stamina shop instead of the party.
        served.stamina = stamina;
        // And each person's friendship stays where it was, so that no round meets a window of a level newly reached,
        // which the first time it shows builds what later rounds reuse.
        served.friendship = friendship;
        // The server's record of every request sent grows by some 30 a round; it belongs to the tests, not to the game
        // or to what a server keeps, so each round starts without it.
        game.Server().ForgetRequests();
        game.EnterMenu();
        ASSERT_NO_FATAL_FAILURE(tour.GoHome());
        ASSERT_NO_FATAL_FAILURE(tour.WinAQuest());
        ASSERT_NO_FATAL_FAILURE(tour.VisitTheRoom());
        ASSERT_NO_FATAL_FAILURE(tour.DrawTen());
        ASSERT_NO_FATAL_FAILURE(tour.ReturnToTheTitle());
        if (round >= WARM_UP_ROUNDS) {
            heaps.push_back(Soak::HeapBytes());
        }
    }
    ExpectNothingPiledUp(before, Census::Now(), rounds, heaps);
}

} // namespace

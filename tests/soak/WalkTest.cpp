// A restless player: seeded random taps, drags and back keys for a long while. Nothing may fail, print an error or
// leave the game stuck with its input blocked.
#include "platform/input/InputFeed.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectUtility.h"
#include "platform/ui/events/EventSystem.h"
#include "soak/Soak.h"
#include "support/GameJourney.h"
#include "support/ServedTour.h"
#include "support/WorldTest.h"
#include "system/session/LoginManager.h"
#include "ui/framework/UIInputBlock.h"
#include "ui/framework/overlays/GlobalUI.h"

#include <gtest/gtest.h>

#include <random>

namespace {

constexpr int64_t FINGER = 0;
/// Half a minute of game time.
constexpr int MAX_STUCK_FRAMES = 900;

/// What leads to a screen that a later version brings; the walker does not press these, so that it tests what exists.
/// Each is a piece of a node's path.
const std::vector<std::string> NOT_YET_BUILT = {};
/// The same among the scenes that need a server.
const std::vector<std::string> NOT_YET_BUILT_WITH_A_SERVER = {};
/// How often the server refuses a request, with a result code that the game handles.
constexpr int REFUSE_ONE_IN = 20;

class Walker {
public:
    Walker(GameJourney& game, uint64_t seed, const std::vector<std::string>& avoided = NOT_YET_BUILT)
        : m_Game(game), m_Random(seed), m_Avoided(avoided) {}

    /// Runs before each action; a walk over the server's scenes leads the player back to them through it.
    std::function<void()> beforeAct;

    /// The walk's own count: the game's frame clock starts again with each new start.
    void Walk(int64_t frames) {
        const int64_t end = m_Frames + frames;
        // The first failure ends the walk: what follows it says little more.
        while (m_Frames < end && !testing::Test::HasFailure()) {
            if (World::IsQuitRequested()) {
                // The player said yes to quitting; a new start goes on with the same save.
                m_LastAction = "a new start after quitting";
                m_Game.Restart();
                continue;
            }
            Act();
        }
    }

    /// The last few actions, the latest last, for a failure's report.
    int64_t Frames() const { return m_Frames; }

    std::string LastActions() const {
        std::string actions;
        for (const std::string& action : m_History) {
            actions += "\n  " + action;
        }
        return actions + "\n  " + m_LastAction;
    }

private:
    void Act() {
        if (beforeAct) {
            beforeAct();
        }
        Remember();
        const int roll = Pick(0, 99);
        if (roll < 50) {
            TapSomething();
        } else if (roll < 62) {
            Tap(RandomPoint());
        } else if (roll < 80) {
            Drag(RandomPoint(), RandomPoint(), Pick(2, 12));
        } else if (roll < 86) {
            m_LastAction = "the back key";
            InputFeed::PressBack();
            Step(2);
        } else {
            m_LastAction = "a pause";
            Step(Pick(5, 90));
        }
    }

    /// One of the shown things that take a touch.
    void TapSomething() {
        std::vector<Vector2> points;
        for (const Handle<Node>& root : World::Roots()) {
            root->Walk(Inactive::Skip, [&](Node& node) {
                if (node.IsRect() && IsShown(node) && EventSystem::PressTargetOf(&node) == &node) {
                    points.push_back(RectUtility::ScreenRect(&node).Center());
                }
                return false;
            });
        }
        if (points.empty()) {
            Step(1);
            return;
        }
        Tap(points[Pick(0, Count(points) - 1)]);
    }

    void Tap(Vector2 point) {
        if (IsAvoided(point)) {
            Step(1);
            return;
        }
        InputFeed::Press(FINGER, point);
        Step(Pick(1, 3));
        InputFeed::Release(FINGER, point);
        Step(2);
    }

    void Drag(Vector2 from, Vector2 to, int moveFrames) {
        if (IsAvoided(from)) {
            Step(1);
            return;
        }
        m_LastAction += fmt::format(" on to ({:.0f}, {:.0f})", to.x, to.y);
        InputFeed::Press(FINGER, from);
        Step(1);
        for (int frame = 1; frame <= moveFrames; ++frame) {
            InputFeed::Move(FINGER, Lerp(from, to, static_cast<float>(frame) / moveFrames));
            Step(1);
        }
        InputFeed::Release(FINGER, to);
        Step(2);
    }

    /// Also names the touch, for a failure's report.
    bool IsAvoided(Vector2 point) {
        const std::vector<PointerHit> hits = EventSystem::RaycastAll(point);
        const Handle<Node> pressed = hits.empty() ? Handle<Node>() : EventSystem::PressTargetOf(hits.front().node);
        const std::string path = pressed ? pressed->Path() : hits.empty() ? "nothing" : hits.front().node->Path();
        m_LastAction = fmt::format("a touch at ({:.0f}, {:.0f}) on {}", point.x, point.y, path);
        return pressed &&
               std::ranges::any_of(m_Avoided, [&](const std::string& piece) { return Strings::Contains(path, piece); });
    }

    void Remember() {
        m_History.push_back(fmt::format("frame {}: {}", m_Frames, m_LastAction));
        if (m_History.size() > HISTORY) {
            m_History.pop_front();
        }
    }

    void Step(int frames) {
        for (int i = 0; i < frames && !testing::Test::HasFailure(); ++i) {
            m_Game.RunFrames(1);
            ++m_Frames;
            WatchForAStall();
        }
    }

    /// Input blocked while the scenes and their nodes stay as they are means the game waits for what never comes.
    void WatchForAStall() {
        const bool blocked = UIInputBlock::IsGloballyBlocked() || !EventSystem::IsEnabled();
        const uint64_t version = Node::HierarchyVersion();
        if (!blocked || version != m_StuckVersion) {
            m_StuckFrames = 0;
            m_StuckVersion = version;
            return;
        }
        if (++m_StuckFrames == MAX_STUCK_FRAMES) {
            ADD_FAILURE() << "input has been blocked for 30 s with nothing changing, since" << LastActions();
        }
    }

    Vector2 RandomPoint() {
        return {static_cast<float>(Pick(0, Screen::Width() - 1)), static_cast<float>(Pick(0, Screen::Height() - 1))};
    }

    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_Random); }

    GameJourney& m_Game;
    std::mt19937_64 m_Random;
    const std::vector<std::string>& m_Avoided;
    static constexpr size_t HISTORY = 12;
    std::string m_LastAction = "the start";
    std::deque<std::string> m_History;
    int64_t m_Frames = 0;
    int m_StuckFrames = 0;
    uint64_t m_StuckVersion = 0;
};

/// Every failure, printed errors among them, names the seed and what the walker did last.
class WalkReport {
public:
    WalkReport(const Walker& walker, uint64_t seed) : m_Previous(Log::SetSink({})) {
        Log::SetSink([&walker, seed, this](Log::Level level, std::string_view message) {
            if (level == Log::Level::Error) {
                fmt::print(stderr, "{}, at frame {}, after{}\n", Soak::Replay(seed), walker.Frames(),
                           walker.LastActions());
            }
            m_Previous(level, message);
        });
    }
    ~WalkReport() { Log::SetSink(m_Previous); }
    WalkReport(const WalkReport&) = delete;

private:
    Log::Sink m_Previous;
};

TEST(Walk, RandomTouchesNeverBreakOrStallTheGame) {
    const uint64_t seed = Soak::Seed();
    GameJourney game;
    Walker walker(game, seed);
    const WalkReport report(walker, seed);
    SCOPED_TRACE(Soak::Replay(seed));
    try {
        game.StartToMenu();
        walker.Walk(Soak::Rounds(6000, 1'000'000));
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what() << " after" << walker.LastActions();
    }
}

TEST(Walk, RandomTouchesOverTheScenesOfAServerThatRefusesAtTimesNeverBreakOrStallTheGame) {
    const uint64_t seed = Soak::Seed();
    GameJourney game(GameJourney::Save::None);
    ServedPlayer served(game.Server());
    ServedTour tour(game, served);
    Walker walker(game, seed, NOT_YET_BUILT_WITH_A_SERVER);
    // The menu needs no server, and no tap leads from its top to what does. From there the player logs in again and
    // the header's shortcut takes them home, as the tour does; a refusal on the way leads to the title as ever.
    int fetched = 0;
    walker.beforeAct = [&] {
        const Handle<Scene> active = Scenes::Active();
        if (!active || active->Name() != "Menu" || !game.CanTouch("MenuTopUI/Title")) {
            return;
        }
        if (game.Server().CountOf("player/get_all") == fetched) {
            game.Root().GetLoginManager()->Request_Login(false, {}, {});
            fetched = game.Server().CountOf("player/get_all") + 1;
        } else if (const auto header = game.Root().GetGlobalUI(); header->IsWait()) {
            header->StartShortCut(GlobalUI::eShortCutButton::Home);
        }
    };
    const WalkReport report(walker, seed);
    SCOPED_TRACE(Soak::Replay(seed));
    try {
        tour.SignUp("ひかり");
        served.RefuseAtRandom(REFUSE_ONE_IN, seed);
        walker.Walk(Soak::Rounds(6000, 1'000'000));
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what() << " after" << walker.LastActions();
    }
}

} // namespace

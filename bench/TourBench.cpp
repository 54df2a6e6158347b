// The real game, played by taps at the pace of its frame loop: from the launch through the title, the menu, a story and
// the character list. Each screen's frames are timed in turns with the floor's (FloorBench.cpp), which draws in a
// process of its own, so that both see the same load. The figures of the floor's first frame and memory, which must
// be taken in a fresh process, arrive in TSUDOI_FLOOR_FIRST_FRAME_MS (for GameStart) and TSUDOI_FLOOR_MB.
#include "Floor.h"

#include "data/save/StarterSave.h"
#include "menu/MenuMain.h"
#include "platform/device/Device.h"
#include "platform/device/Window.h"
#include "platform/input/InputFeed.h"
#include "platform/render/Graphics.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectUtility.h"
#include "platform/ui/events/EventSystem.h"
#include "system/GameSystem.h"
#include "ui/framework/UIInputBlock.h"
#include "ui/framework/overlays/LoadingUI.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

/// A frame whose own work takes longer than this is printed with where its time went.
constexpr double SLOW_FRAME_MS = 8;

/// The moments at which the frame reached each of its phases, for the account of a slow frame.
struct PhaseMarks {
    std::array<Clock::time_point, ToInt(FramePhase::Count)> at{};
};
PhaseMarks s_Marks;

#define MARK_PHASE(phase)                                                                                              \
    EVERY_FRAME_NAMED(phase, Mark##phase) {                                                                            \
        s_Marks.at[ToInt(FramePhase::phase)] = Clock::now();                                                           \
    }
MARK_PHASE(Input)
MARK_PHASE(Loading)
MARK_PHASE(Events)
MARK_PHASE(Animation)
MARK_PHASE(Layout)
MARK_PHASE(Audio)
MARK_PHASE(End)
#undef MARK_PHASE

/// A minute at 30 frames a second: any step of the tour that waits longer is broken.
constexpr int MAX_WAIT_FRAMES = 1800;
/// Drawn frames timed on each screen once it has settled.
constexpr int MEASURED_FRAMES = 150;
/// Each screen is timed in as many turns with the floor, each of as many frames for the screen as for the floor, both
/// at the pace of the frame loop: a turn takes a third of a second, so that a change in the machine's load reaches
/// both of its halves alike.
constexpr int TURNS = 30;
constexpr int FRAMES_A_TURN = MEASURED_FRAMES / TURNS;
constexpr int MAX_STORY_TAPS = 600;
constexpr int FRAMES_BETWEEN_STORY_TAPS = 8;
constexpr int64_t FINGER = 0;
/// From the top of the menu through the library to the first main story.
constexpr std::pair<const char*, const char*> TO_THE_FIRST_STORY[] = {{"Menu_MenuTopUI", "Library"},
                                                                      {"Menu_LibraryUI", "ADV"},
                                                                      {"Categories", "Main"},
                                                                      {"Parts", "Cell"},
                                                                      {"Lists", "Cell"},
                                                                      {"Stories", "Cell"}};

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

double StatusMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != field) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

std::optional<double> FloorFigure(const char* name) {
    const char* text = std::getenv(name);
    const double value = text ? std::atof(text) : 0;
    return value > 0 ? std::optional(value) : std::nullopt;
}

/// The first active node of that name, or a copy of it, below a node of the other name.
Handle<Node> Find(std::string_view parentName, std::string_view name) {
    const Handle<Node> parent = Node::FindInWorld(parentName);
    if (!parent)
        return {};
    // The cells of a list are copies of a template.
    const Handle<Node> node = parent->FindDescendant(name, Inactive::Skip);
    return node ? node : parent->FindDescendant(std::string(name) + "(Clone)", Inactive::Skip);
}

std::string Obstacle(std::string_view parentName, std::string_view name) {
    const Handle<Node> node = Find(parentName, name);
    if (!node)
        return "there is none";
    if (UIInputBlock::IsGloballyBlocked() || !EventSystem::IsEnabled())
        return "input is blocked";
    const std::vector<PointerHit> hits = EventSystem::RaycastAll(RectUtility::ScreenRect(node).Center());
    return hits.empty() ? "nothing takes a touch there" : "a touch lands on " + hits.front().node->Path();
}

/// Where a touch would reach the named node now.
std::optional<Vector2> Reach(std::string_view parentName, std::string_view name) {
    const Handle<Node> node = Find(parentName, name);
    if (!node || !node->IsRect() || UIInputBlock::IsGloballyBlocked() || !EventSystem::IsEnabled())
        return std::nullopt;
    const Vector2 point = RectUtility::ScreenRect(node).Center();
    const std::vector<PointerHit> hits = EventSystem::RaycastAll(point);
    const bool reaches =
        !hits.empty() && EventSystem::PressTargetOf(hits.front().node) == EventSystem::PressTargetOf(node);
    return reaches ? std::optional(point) : std::nullopt;
}

class Tour {
public:
    /// Launch to the end of the first frame that shows the first scene, which is white like the fade to the title.
    /// The data folder is prepared first, as by the install.
    double Launch() {
        using enum std::filesystem::copy_options;
        std::filesystem::create_directories(Device::DataFolder());
        std::filesystem::copy(Device::BuiltInFolder() + "/../install", Device::DataFolder(), recursive | skip_existing);
        if (const Result<bool> installed = StarterSave::Install(); !installed)
            throw std::runtime_error(installed.Error());
        m_Launch = Clock::now();
        Scenes::Load("Boot");
        m_LastFrame = m_NextFrame = Clock::now();
        WaitUntil("the first scene", [] { return static_cast<bool>(Scenes::Find("Boot")); });
        Frame();
        return Milliseconds(m_FrameEnd - m_Launch);
    }

    /// Launch to the logos, the first picture of the game's own.
    double WaitForLogos() {
        WaitUntil("the logos", [] { return static_cast<bool>(Node::FindInWorld("Logos")); });
        return Milliseconds(m_FrameEnd - m_Launch);
    }

    void Tap(std::string_view parent, std::string_view name) {
        const Vector2 point = WaitUntilTouchable(parent, name);
        InputFeed::Press(FINGER, point);
        Frame();
        InputFeed::Release(FINGER, point);
        Frame();
        Frame();
    }

    void TapScreen() {
        const Vector2 middle = Screen::Size() / 2;
        InputFeed::Press(FINGER, middle);
        Frame();
        InputFeed::Release(FINGER, middle);
        Frame();
    }

    void WaitUntil(std::string_view what, const std::function<bool()>& done) {
        for (int frame = 0; !done(); ++frame) {
            if (frame == MAX_WAIT_FRAMES)
                throw std::runtime_error(fmt::format("the tour gave up waiting for {}", what));
            Frame();
        }
    }

    void WaitUntilUncovered(const std::string& scene) {
        WaitUntil(scene, [&] { return Scenes::Find(scene) && !GameSystem::Inst()->GetLoadingUI()->IsOverlay(); });
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }

    /// The median of the drawn frames, sleeps aside.
    double MeasureScreen(int frames = MEASURED_FRAMES) {
        std::vector<double> times;
        for (int i = 0; i < frames; ++i)
            times.push_back(Frame());
        return Median(times);
    }

    struct Measured {
        /// The median of the screen's frames.
        double frameMs = 0;
        /// The median of the turns' ratios of the screen's frame to the floor's.
        double vsFloor = 0;
        double floorFrameMs = 0;
    };

    /// The screen and the floor in turns.
    Measured MeasureAgainst(FloorOnCall& floor) {
        std::vector<double> frames;
        std::vector<double> floors;
        std::vector<double> ratios;
        for (int turn = 0; turn < TURNS; ++turn) {
            floors.push_back(floor.MeasureFrames(FRAMES_A_TURN, World::TargetFrameRate()));
            // The game stood still while the floor drew: its clock goes on from here, not by the pause.
            m_LastFrame = m_NextFrame = Clock::now();
            frames.push_back(MeasureScreen(FRAMES_A_TURN));
            ratios.push_back(frames.back() / floors.back());
        }
        return {Median(frames), Median(ratios), Median(floors)};
    }

    /// One frame of the game's loop: its work, the picture on the screen, and the sleep until the next. Gives the
    /// milliseconds of work.
    double Frame() {
        const Clock::time_point start = Clock::now();
        const std::chrono::duration<float> elapsed = start - std::exchange(m_LastFrame, start);
        Clock::duration drawing{};
        World::RunFrame(elapsed.count(), [&] {
            const Clock::time_point drawStart = Clock::now();
            Graphics::DrawFrame();
            drawing = Clock::now() - drawStart;
        });
        const Clock::time_point ran = Clock::now();
        Window::Get().Present();
        Graphics::Finish();
        const Clock::time_point end = Clock::now();
        m_FrameEnd = end;
        // With a software device, issuing the draws also uploads, compiles and rasterises on this thread, so the
        // game's own work is counted without them; the draws' issuing is a figure of its own.
        m_Logic.push_back(Milliseconds(ran - start - drawing));
        if (m_Logic.back() > SLOW_FRAME_MS)
            PrintSlowFrame(start, ran, drawing);
        m_Drawing.push_back(Milliseconds(drawing));
        const auto period = Clock::duration(std::chrono::seconds(1)) / std::max(World::TargetFrameRate(), 1);
        m_NextFrame = std::max(m_NextFrame + period, Clock::now());
        std::this_thread::sleep_until(m_NextFrame);
        return Milliseconds(end - start);
    }

    const std::vector<double>& LogicTimes() const { return m_Logic; }
    const std::vector<double>& DrawingTimes() const { return m_Drawing; }

private:
    /// Where a slow frame's time went: from the start of the frame to each phase, the drawing aside.
    void PrintSlowFrame(Clock::time_point start, Clock::time_point ran, Clock::duration drawing) const {
        // Each names what runs before the mark of a phase, since the one before.
        static constexpr const char* BEFORE[] = {"start", "input",  "loading+fixed", "update",
                                                 "late",  "layout", "audio+sweep"};
        std::string account;
        Clock::time_point from = start;
        for (int phase = 0; phase < ToInt(FramePhase::Count); ++phase) {
            const Clock::time_point to = s_Marks.at[phase];
            double spent = Milliseconds(to - from);
            if (phase == ToInt(FramePhase::End))
                spent -= Milliseconds(drawing);
            account += fmt::format(" {} {:.1f}", BEFORE[phase], spent);
            from = to;
        }
        account += fmt::format(" end {:.1f}", Milliseconds(ran - from));
        std::string scenes;
        for (const Handle<Scene>& scene : Scenes::Loaded())
            scenes += " " + scene->Name();
        fmt::print(stderr, "slow frame {} at {:.0f} ms: {:.1f} ms;{} | scenes:{}\n", Count(m_Logic) - 1,
                   Milliseconds(start - m_Launch), m_Logic.back(), account, scenes);
    }

    /// Waits until the named node stands still and a touch at its middle would reach it.
    Vector2 WaitUntilTouchable(std::string_view parentName, std::string_view name) {
        std::optional<Vector2> last;
        for (int frame = 0; frame < MAX_WAIT_FRAMES; ++frame) {
            Frame();
            const std::optional<Vector2> point = Reach(parentName, name);
            if (point && last && Distance(*last, *point) < 0.1f)
                return *point;
            last = point;
        }
        throw std::runtime_error(
            fmt::format("the tour cannot touch {}/{}: {}", parentName, name, Obstacle(parentName, name)));
    }

    Clock::time_point m_Launch;
    Clock::time_point m_FrameEnd;
    Clock::time_point m_LastFrame;
    Clock::time_point m_NextFrame;
    std::vector<double> m_Logic;
    std::vector<double> m_Drawing;
};

void Figure(benchmark::State& state, std::string_view name, std::string_view unit, double value) {
    state.counters[fmt::format("{} {}", name, unit)] = value;
}

/// The whole tour, once. Its figures are printed as lines of their own.
void TakeTheTour(benchmark::State& state) {
    FloorOnCall floor;
    // Until the floor's window is open, before the launch is timed.
    floor.MeasureFrames(1, 1);
    Tour tour;
    tour.Launch();
    const double logos = tour.WaitForLogos();
    tour.Tap("Logos", "Skip");
    tour.WaitUntil("the title", [] { return static_cast<bool>(Node::FindInWorld("TitleUI")); });
    // Until the title has faded in.
    tour.MeasureScreen(60);
    const Tour::Measured title = tour.MeasureAgainst(floor);

    tour.Tap("TitleUI", "Start");
    tour.WaitUntilUncovered("Menu");
    const Tour::Measured menu = tour.MeasureAgainst(floor);

    for (const auto& [parent, button] : TO_THE_FIRST_STORY)
        tour.Tap(parent, button);
    tour.WaitUntilUncovered("ADV");
    tour.TapScreen();
    const Tour::Measured story = tour.MeasureAgainst(floor);
    for (int taps = 0; !World::FindComponent<MenuMain>(); ++taps) {
        if (taps == MAX_STORY_TAPS)
            throw std::runtime_error("the story did not end");
        tour.TapScreen();
        for (int frame = 0; frame < FRAMES_BETWEEN_STORY_TAPS; ++frame)
            tour.Frame();
    }
    tour.WaitUntilUncovered("Menu");
    // Up the library's screens to the top of the menu.
    tour.WaitUntil("the way back", [&] {
        if (Find("Menu_MenuTopUI", "CharaList"))
            return true;
        if (Reach("GameSystem/Header/Place", "Back"))
            tour.Tap("GameSystem/Header/Place", "Back");
        return false;
    });
    tour.Tap("Menu_MenuTopUI", "CharaList");
    tour.WaitUntil("the character list", [] { return static_cast<bool>(Node::FindInWorld("Edit_CharaListUI")); });
    tour.MeasureScreen(30);
    const Tour::Measured characters = tour.MeasureAgainst(floor);

    std::vector<double> logic = tour.LogicTimes();
    std::ranges::sort(logic);
    const Tour::Measured* screens[] = {&title, &menu, &story, &characters};
    // The launch's own figure comes from GameStart, taken in turns with the floor's first frame.
    Figure(state, "logos_ms", "ms", logos);
    Figure(state, "title_frame_ms", "ms", title.frameMs);
    Figure(state, "menu_frame_ms", "ms", menu.frameMs);
    Figure(state, "story_frame_ms", "ms", story.frameMs);
    Figure(state, "character_list_frame_ms", "ms", characters.frameMs);
    Figure(state, "title_vs_floor", "times", title.vsFloor);
    Figure(state, "menu_vs_floor", "times", menu.vsFloor);
    Figure(state, "story_vs_floor", "times", story.vsFloor);
    Figure(state, "character_list_vs_floor", "times", characters.vsFloor);
    Figure(state, "frame_vs_floor", "times",
           std::ranges::max(screens, {}, [](const Tour::Measured* screen) { return screen->vsFloor; })->vsFloor);
    std::vector<double> floorFrames;
    for (const Tour::Measured* screen : screens)
        floorFrames.push_back(screen->floorFrameMs);
    Figure(state, "floor_frame_ms", "ms", Median(floorFrames));
    Figure(state, "load_average", "tasks", LoadAverage());
    Figure(state, "peak_memory_mb", "MB", StatusMegabytes("VmHWM:"));
    Figure(state, "logic_p99_ms", "ms", logic[static_cast<size_t>(0.99 * static_cast<double>(logic.size() - 1))]);
    Figure(state, "logic_worst_ms", "ms", logic.back());
    std::vector<double> drawing = tour.DrawingTimes();
    std::ranges::sort(drawing);
    Figure(state, "draw_issue_p99_ms", "ms",
           drawing[static_cast<size_t>(0.99 * static_cast<double>(drawing.size() - 1))]);
    if (const auto floorMemory = FloorFigure("TSUDOI_FLOOR_MB"))
        Figure(state, "memory_vs_floor", "times", StatusMegabytes("VmHWM:") / *floorMemory);
}

void GameTour(benchmark::State& state) {
    for (auto _ : state) {
        try {
            TakeTheTour(state);
        } catch (const std::runtime_error& error) {
            state.SkipWithError(error.what());
        }
    }
    World::Reset();
}
BENCHMARK(GameTour)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// The launch alone, in a process of its own, to be taken in turns with the floor's first frame: its figure is
/// `start_ms`, and `start_vs_floor` when the floor's first frame is given.
void GameStart(benchmark::State& state) {
    for (auto _ : state) {
        try {
            Tour tour;
            const double start = tour.Launch();
            Figure(state, "start_ms", "ms", start);
            if (const auto floorStart = FloorFigure("TSUDOI_FLOOR_FIRST_FRAME_MS"))
                Figure(state, "start_vs_floor", "times", start / *floorStart);
        } catch (const std::runtime_error& error) {
            state.SkipWithError(error.what());
        }
    }
    World::Reset();
}
BENCHMARK(GameStart)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// The title, the menu, the character list and the first page of the story, each settled and then timed for as many
/// frames as the argument says: the tour's screens without its long read, short enough to run under a profiler.
void ScreenVisit(benchmark::State& state) {
    const int frames = static_cast<int>(state.range(0));
    // The median frame, and the draw calls of the last one.
    const auto measure = [&](std::string_view screen, double milliseconds) {
        state.counters[fmt::format("{}_ms", screen)] = milliseconds;
        state.counters[fmt::format("{}_draws", screen)] = Graphics::LastFrame().drawCalls;
    };
    for (auto _ : state) {
        try {
            Tour tour;
            tour.Launch();
            tour.WaitForLogos();
            tour.Tap("Logos", "Skip");
            tour.WaitUntil("the title", [] { return static_cast<bool>(Node::FindInWorld("TitleUI")); });
            tour.Frames(60);
            measure("title", tour.MeasureScreen(frames));

            tour.Tap("TitleUI", "Start");
            tour.WaitUntilUncovered("Menu");
            measure("menu", tour.MeasureScreen(frames));

            tour.Tap("Menu_MenuTopUI", "CharaList");
            tour.WaitUntil("the character list",
                           [] { return static_cast<bool>(Node::FindInWorld("Edit_CharaListUI")); });
            tour.Frames(30);
            measure("character_list", tour.MeasureScreen(frames));

            tour.Tap("GameSystem/Header/Place", "Back");
            tour.WaitUntilUncovered("Menu");
            for (const auto& [parent, button] : TO_THE_FIRST_STORY)
                tour.Tap(parent, button);
            tour.WaitUntilUncovered("ADV");
            tour.TapScreen();
            measure("story", tour.MeasureScreen(frames));
        } catch (const std::runtime_error& error) {
            state.SkipWithError(error.what());
        }
    }
    World::Reset();
}
BENCHMARK(ScreenVisit)->Arg(30)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

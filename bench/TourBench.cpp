// The real game, played by taps at the pace of its frame loop: from the launch through the title, the menu, a story and
// the character list; then, logged in to the tests' answering server, the town, a battle, a draw's presentation and
// the room. Each screen's frames are timed in turns with the floor's (FloorBench.cpp), which draws in a process of
// its own, so that both see the same load. The figures of the floor's first frame and memory, which must be taken in
// a fresh process, arrive in TSUDOI_FLOOR_FIRST_FRAME_CPU_MS (for GameStart) and TSUDOI_FLOOR_MB.
#include "BusyWork.h"
#include "Floor.h"
#include "FullTown.h"

#include "battle/BattleDefine.h"
#include "battle/BattleEnums.h"
#include "battle/BattleSystem.h"
#include "battle/action/SkillActionPlayer.h"
#include "battle/battler/CharacterBattle.h"
#include "battle/command/BattleCommandData.h"
#include "battle/order/BattleOrder.h"
#include "battle/party/BattlePartyData.h"
#include "battle/result/BattleResultUI.h"
#include "battle/scene/BattleMain.h"
#include "character/CharacterParam.h"
#include "character/runtime/CharacterHandler.h"
#include "data/master/TutorialIds.h"
#include "data/player/UserDataManager.h"
#include "data/save/AccessSaveData.h"
#include "data/save/StarterSave.h"
#include "goals/mission/MissionManager.h"
#include "menu/MenuMain.h"
#include "net/codec/Base64Json.h"
#include "platform/audio/AudioEngine.h"
#include "platform/core/Json.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/device/Window.h"
#include "platform/input/InputFeed.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/scene/FrameAccount.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectUtility.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/web/WebView.h"
#include "quest/model/QuestManager.h"
#include "room/RoomEnums.h"
#include "room/builder/RoomBuilder.h"
#include "room/chara/RoomObjectCtrlChara.h"
#include "room/object/IRoomObjectControll.h"
#include "room/scene/RoomMain.h"
#include "room/ui/RoomUI.h"
#include "support/QuestWorld.h"
#include "support/ServedPlayer.h"
#include "support/ServedValues.h"
#include "support/Target.h"
#include "system/GameSystem.h"
#include "system/session/LoginManager.h"
#include "town/ScheduleTimeUtil.h"
#include "town/UserFieldCharaData.h"
#include "town/UserScheduleData.h"
#include "town/UserTownData.h"
#include "town/UserTownUtil.h"
#include "town/handlers/TownObjModelHandle.h"
#include "town/home/HomeUI.h"
#include "town/world/ITownObjectHandler.h"
#include "town/world/TownBuildCommands.h"
#include "town/world/TownBuildTree.h"
#include "town/world/TownBuilder.h"
#include "town/world/TownCharaManager.h"
#include "town/world/TownEffectManager.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/UIInputBlock.h"
#include "ui/framework/overlays/ConnectingUI.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "ui/framework/overlays/LoadingUI.h"
#include "ui/framework/overlays/web/WebViewWindow.h"

#include <benchmark/benchmark.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <ranges>
#include <set>
#include <sys/resource.h>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

/// A frame whose own work takes longer than this is printed with where its time went.
constexpr double SLOW_FRAME_MS = 8;

/// A minute at 30 frames a second: any step of the tour that waits longer is broken.
constexpr int MAX_WAIT_FRAMES = 1800;
/// Four minutes: a battle by auto, a draw's presentation.
constexpr int LONG_WAIT_FRAMES = 4 * MAX_WAIT_FRAMES;
/// Drawn frames timed on each screen once it has settled.
constexpr int MEASURED_FRAMES = 150;
/// Each screen is timed in as many turns with the floor, each of as many frames for the screen as for the floor, the
/// two taking turns frame by frame at the pace of the frame loop: a turn takes a third of a second, and a change in
/// the machine's load reaches both of its halves alike.
constexpr int TURNS = 30;
/// The heavy screens' busy turns take turns with their quiet ones, as many of each. The busy work is let run a moment
/// before the floor's half, so that both halves of the turn see it under way.
constexpr auto BUSY_WARM_UP = std::chrono::milliseconds(100);
/// Longer than any screen's turns take: the busy work that a screen starts ends by itself after this.
constexpr auto BUSY_LIMIT = std::chrono::minutes(10);
/// The steps of a slow frame that its account names: the others took less.
constexpr double SLOW_STEP_MS = 1;
constexpr int FRAMES_A_TURN = MEASURED_FRAMES / TURNS;
constexpr int MAX_STORY_TAPS = 600;
constexpr int FRAMES_BETWEEN_STORY_TAPS = 8;
constexpr int64_t FINGER = 0;
/// Strokes up the notice, each of a third of the screen's height; its page is some five screens long.
constexpr int NOTICE_STROKES = 40;
constexpr int STROKE_FRAMES = 8;
constexpr float STROKE_LENGTH = 250;
/// From the top of the menu through the library to the first main story.
constexpr std::pair<const char*, const char*> TO_THE_FIRST_STORY[] = {{"Menu_MenuTopUI", "Library"},
                                                                      {"Menu_LibraryUI", "ADV"},
                                                                      {"Categories", "Main"},
                                                                      {"Parts", "Cell"},
                                                                      {"Lists", "Cell"},
                                                                      {"Stories", "Cell"}};

/// What the main thread spent and waited for, from the system's count: its processor time, the times it gave way
/// (to wait for a lock, a page or the disk) and was put aside (for other work of the machine), and its page faults.
struct ThreadUse {
    double cpuMs = 0;
    long gaveWay = 0;
    long putAside = 0;
    long faults = 0;
    long diskFaults = 0;
    /// Ready to run but waiting for a processor, as the system's scheduler counts it.
    double queuedMs = 0;

    static ThreadUse Now() {
        rusage use{};
        getrusage(RUSAGE_THREAD, &use);
        return {std::chrono::duration<double, std::milli>(Time::ThreadTime()).count(),
                use.ru_nvcsw,
                use.ru_nivcsw,
                use.ru_minflt,
                use.ru_majflt,
                QueuedMilliseconds()};
    }
    ThreadUse operator-(const ThreadUse& before) const {
        return {cpuMs - before.cpuMs,   gaveWay - before.gaveWay,       putAside - before.putAside,
                faults - before.faults, diskFaults - before.diskFaults, queuedMs - before.queuedMs};
    }

private:
    static double QueuedMilliseconds() {
        std::ifstream stat("/proc/thread-self/schedstat");
        double running = 0, waiting = 0;
        stat >> running >> waiting;
        return waiting / 1e6;
    }
};

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

/// The value below which that share of the values lies, of at least one.
double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values[static_cast<size_t>(share * static_cast<double>(values.size() - 1))];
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

std::string Obstacle(const Handle<Node>& node) {
    if (!node)
        return "there is none";
    if (UIInputBlock::IsGloballyBlocked() || !EventSystem::IsEnabled())
        return "input is blocked";
    const std::vector<PointerHit> hits = EventSystem::RaycastAll(RectUtility::ScreenRect(node).Center());
    return hits.empty() ? "nothing takes a touch there" : "a touch lands on " + hits.front().node->Path();
}

std::string Obstacle(std::string_view parentName, std::string_view name) {
    return Obstacle(Find(parentName, name));
}

/// The first shown node that the path names, as a journey's step names it.
Handle<Node> FindShown(const std::string& path) {
    const std::vector<Handle<Node>> matches = Target(path).Matches();
    return matches.empty() ? Handle<Node>() : matches.front();
}

/// Where a touch would reach a shown node that the path names now, tried across each as a journey's finger does.
std::optional<Vector2> ReachPath(const std::string& path) {
    if (!EventSystem::IsEnabled())
        return std::nullopt;
    for (const Handle<Node>& node : Target(path).Matches()) {
        for (const Vector2 point : PointsToTry(node)) {
            const std::vector<PointerHit> hits = EventSystem::RaycastAll(point);
            if (hits.empty() || !Reaches(hits.front().node, node))
                continue;
            const Handle<Node> pressed = EventSystem::PressTargetOf(hits.front().node);
            if (!pressed || RefusalOf(pressed).empty())
                return point;
        }
    }
    return std::nullopt;
}

/// Where a touch would reach the node now.
std::optional<Vector2> ReachNode(const Handle<Node>& node) {
    if (!node || !node->IsRect() || UIInputBlock::IsGloballyBlocked() || !EventSystem::IsEnabled())
        return std::nullopt;
    const Vector2 point = RectUtility::ScreenRect(node).Center();
    const std::vector<PointerHit> hits = EventSystem::RaycastAll(point);
    const bool reaches =
        !hits.empty() && EventSystem::PressTargetOf(hits.front().node) == EventSystem::PressTargetOf(node);
    return reaches ? std::optional(point) : std::nullopt;
}

/// Where a touch would reach the named node now.
std::optional<Vector2> Reach(std::string_view parentName, std::string_view name) {
    return ReachNode(Find(parentName, name));
}

class Tour {
public:
    Tour() { FrameAccount::SetOn(true); }
    ~Tour() {
        AudioEngine::Get().CloseDevice();
        FrameAccount::SetOn(false);
    }
    Tour(const Tour&) = delete;
    Tour& operator=(const Tour&) = delete;

    /// A mixing thread, as a player's machine has: where the machine has no sound output, SDL's dummy driver pulls
    /// the mixer in real time all the same.
    static void OpenSound() {
        if (AudioEngine::Get().OpenDevice())
            return;
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!AudioEngine::Get().OpenDevice())
            throw std::runtime_error("no sound device opens, not even SDL's dummy one");
    }

    /// The launch's time and the processor time that it took, all threads counted, in milliseconds.
    struct Launched {
        double ms = 0;
        double cpuMs = 0;
    };

    /// Launch to the end of the first frame that shows the first scene, which is white like the fade to the title.
    /// The data folder is prepared first, as by the install.
    Launched Launch() {
        using enum std::filesystem::copy_options;
        std::filesystem::create_directories(Device::DataFolder());
        std::filesystem::copy(Device::BuiltInFolder() + "/../install", Device::DataFolder(), recursive | skip_existing);
        if (const Result<bool> installed = StarterSave::Install(); !installed)
            throw std::runtime_error(installed.Error());
        m_Launch = Clock::now();
        const double cpuAtLaunch = ProcessCpuMilliseconds();
        Scenes::Load("Boot");
        m_LastFrame = m_NextFrame = Clock::now();
        WaitUntil("the first scene", [] { return static_cast<bool>(Scenes::Find("Boot")); });
        Frame();
        return {Milliseconds(m_FrameEnd - m_Launch), m_FrameEndCpuMs - cpuAtLaunch};
    }

    /// Launch to the logos, the first picture of the game's own.
    double WaitForLogos() {
        WaitUntil("the logos", [] { return static_cast<bool>(Node::FindInWorld("Logos")); });
        return Milliseconds(m_FrameEnd - m_Launch);
    }

    void Tap(std::string_view parent, std::string_view name) { TapAt(WaitUntilTouchable(parent, name)); }

    /// The node that the path names, once it stands still where a touch reaches it. A tip's window in the way is read
    /// to its end first.
    void Tap(const std::string& path, int maxFrames = MAX_WAIT_FRAMES) { TapAt(WaitUntilTouchable(path, maxFrames)); }

    void TapAt(Vector2 point) {
        InputFeed::Press(FINGER, point);
        Frame();
        InputFeed::Release(FINGER, point);
        Frame();
        Frame();
    }

    bool CanTouch(const std::string& path) const { return ReachPath(path).has_value(); }
    bool Shows(const std::string& path) const { return static_cast<bool>(FindShown(path)); }

    /// Waits until the node that the path names stands still and a touch at its middle would reach it, reading the
    /// tips that cover it.
    Vector2 WaitUntilTouchable(const std::string& path, int maxFrames = MAX_WAIT_FRAMES) {
        std::optional<Vector2> last;
        for (int frame = 0; frame < maxFrames; ++frame) {
            Frame();
            const std::optional<Vector2> point = ReachPath(path);
            if (point && last && Distance(*last, *point) < 0.1f)
                return *point;
            last = point;
            if (!point)
                ReadATip();
        }
        throw std::runtime_error(
            fmt::format("the tour cannot touch {}: {}{}", path, Obstacle(FindShown(path)), Message()));
    }

    /// A window that tells of a screen on a first visit: one page on, or closed at its last.
    void ReadATip() {
        for (const char* button : {"TipsWindow/Close", "TipsWindow/Next"}) {
            if (const std::optional<Vector2> point = ReachPath(button)) {
                TapAt(*point);
                Frames(15);
                return;
            }
        }
    }

    void TapScreen() {
        const Vector2 middle = Screen::Size() / 2;
        InputFeed::Press(FINGER, middle);
        Frame();
        InputFeed::Release(FINGER, middle);
        Frame();
    }

    /// Gives up after so many frames, those that `done` runs itself included.
    void WaitUntil(std::string_view what, const std::function<bool()>& done, int maxFrames = MAX_WAIT_FRAMES) {
        const size_t from = m_Logic.size();
        while (!done()) {
            if (m_Logic.size() - from >= size_t(maxFrames))
                throw std::runtime_error(fmt::format("the tour gave up waiting for {}{}", what, Message()));
            Frame();
        }
    }

    /// The message that the game shows, if it shows one, for the account of a step that did not come.
    static std::string Message() {
        const Handle<CommonMessageWindow> window =
            GameSystem::Inst() ? GameSystem::Inst()->CmnMsgWindow() : Handle<CommonMessageWindow>();
        if (!window || !window->IsActive() || window->WindowList().empty())
            return "";
        const CommonMessageWindow::Param& shown = window->WindowList().front();
        return fmt::format(", with the message \"{}: {}\" up", shown.m_TitleText, shown.m_Text);
    }

    void WaitUntilUncovered(const std::string& scene) {
        WaitUntil(scene, [&] { return Scenes::Find(scene) && !GameSystem::Inst()->GetLoadingUI()->IsOverlay(); });
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }

    /// What looks at the screen after each timed frame, outside the frame's time.
    using Watch = std::function<void()>;

    /// The median of the drawn frames, sleeps aside.
    double MeasureScreen(int frames = MEASURED_FRAMES, const Watch& watch = {}) {
        std::vector<double> times;
        for (int i = 0; i < frames; ++i) {
            times.push_back(Frame());
            if (watch)
                watch();
        }
        return Median(times);
    }

    struct Measured {
        /// The median of the screen's frames.
        double frameMs = 0;
        /// The median of the ratios of each of the screen's frames to the floor's frame just before it, in processor
        /// time.
        double vsFloor = 0;
        double floorFrameMs = 0;
        /// The same of the busy turns, for a screen timed beside busy work too.
        double busyFrameMs = 0;
        double busyVsFloor = 0;
        /// The pixels that a frame fills, in screens: the median of a few frames just after the timed ones.
        double filledScreens = 0;
        /// The share of the quiet frames that copied a camera's still start rather than drawing it again.
        double keptShare = 0;
    };

    /// Whether the screen shows what its turn is to be timed with; until it does, the game runs on untimed.
    struct Ready {
        std::string what;
        std::function<bool()> holds;
        int maxFrames = MAX_WAIT_FRAMES;
    };

    /// The screen and the floor in turns, each turn begun once the screen is `ready`. For a heavy screen, as many
    /// turns again take turns with those, beside busy work that runs through both of their halves and ends with them.
    Measured MeasureAgainst(FloorOnCall& floor, const Watch& watch = {}, const std::optional<Ready>& ready = {},
                            bool isHeavy = false) {
        std::optional<BusyWork> busy;
        if (isHeavy)
            busy.emplace(Device::CacheFolder(), BUSY_LIMIT);
        struct Turns {
            std::vector<double> frames;
            std::vector<double> floors;
            std::vector<double> ratios;
        };
        Turns quiet;
        Turns busyTurns;
        int keptFrames = 0;
        for (int turn = 0; turn < (busy ? 2 * TURNS : TURNS); ++turn) {
            if (ready)
                WaitUntil(ready->what, ready->holds, ready->maxFrames);
            m_IsBusy = busy && turn % 2 == 1;
            Turns& turns = m_IsBusy ? busyTurns : quiet;
            if (m_IsBusy) {
                busy->SetRunning(true);
                std::this_thread::sleep_for(BUSY_WARM_UP);
            }
            // A frame of the floor's, then one of the game's, and so on: each pair sees the machine as it is within
            // a frame or two, whatever the load does, the busy work's phases of computing and of writing included.
            for (int frame = 0; frame < FRAMES_A_TURN; ++frame) {
                const FloorOnCall::Frames floorFrame = floor.MeasureFrames(1, World::TargetFrameRate());
                turns.floors.push_back(floorFrame.ms);
                // The game stood still while the floor drew: it goes on by one frame of the loop, not by the pause,
                // so that a timed stretch is the same steps of the game on any machine.
                const Clock::time_point now = Clock::now();
                m_LastFrame = now - FramePeriod();
                m_NextFrame = now;
                turns.frames.push_back(Frame());
                // In processor time, all threads of each process counted, which drawing by software spreads over
                // every core: a frame's time would hold its waits for the processors too, as long in either process
                // on a loaded machine, however much work each did, and the ratio would follow the machine's load.
                turns.ratios.push_back(m_FrameCpuMs / floorFrame.cpuMs);
                keptFrames += !m_IsBusy && Graphics::LastFrame().keptDraws > 0;
                if (watch)
                    watch();
            }
            if (m_IsBusy)
                busy->SetRunning(false);
            m_IsBusy = false;
        }
        Measured measured{Median(quiet.frames), Median(quiet.ratios), Median(quiet.floors)};
        if (busy) {
            measured.busyFrameMs = Median(busyTurns.frames);
            measured.busyVsFloor = Median(busyTurns.ratios);
        }
        measured.filledScreens = FilledScreens();
        measured.keptShare = static_cast<double>(keptFrames) / static_cast<double>(quiet.frames.size());
        return measured;
    }

    /// The pixels that the next few frames fill, the median of them, in screens. Counting costs the processor a walk
    /// of every mesh drawn, so it is done outside the timed frames.
    double FilledScreens() {
        constexpr int FRAMES = 5;
        std::vector<double> screens;
        Graphics::CountFilledPixels(true);
        for (int i = 0; i < FRAMES; ++i) {
            Frame();
            screens.push_back(Graphics::LastFrame().filledPixels / (Screen::Size().x * Screen::Size().y));
        }
        Graphics::CountFilledPixels(false);
        return Median(screens);
    }

    /// One frame of the game's loop: its work, the picture on the screen, and the sleep until the next. Gives the
    /// milliseconds of work.
    double Frame() {
        const ThreadUse usedBefore = ThreadUse::Now();
        const double cpuBefore = ProcessCpuMilliseconds();
        const Clock::time_point start = Clock::now();
        const Clock::duration answeredBefore = m_Server ? m_Server->AnsweringTime() : Clock::duration{};
        const std::chrono::duration<float> elapsed = start - std::exchange(m_LastFrame, start);
        Clock::duration drawing{};
        World::RunFrame(elapsed.count(), [&] {
            const Clock::time_point drawStart = Clock::now();
            Graphics::DrawFrame();
            drawing = Clock::now() - drawStart;
        });
        const Clock::time_point ran = Clock::now();
        const ThreadUse used = ThreadUse::Now() - usedBefore;
        Window::Get().Present();
        Graphics::Finish();
        const Clock::time_point end = Clock::now();
        m_FrameEnd = end;
        // The answering server makes its answers on this thread, where a real one spends no time of the device's.
        const Clock::duration answering = m_Server ? m_Server->AnsweringTime() - answeredBefore : Clock::duration{};
        m_FrameEndCpuMs = ProcessCpuMilliseconds();
        m_FrameCpuMs = m_FrameEndCpuMs - cpuBefore - Milliseconds(answering);
        // With a software device, issuing the draws also uploads, compiles and rasterises on this thread, so the
        // game's own work is counted without them; the draws' issuing is a figure of its own.
        // The frames timed beside busy work are figures of their own.
        std::vector<double>& logic = m_IsBusy ? m_BusyLogic : m_Logic;
        logic.push_back(Milliseconds(ran - start - drawing - answering));
        if (logic.back() > SLOW_FRAME_MS)
            PrintSlowFrame(start, ran, answering, used);
        if (FrameRecord())
            RecordFrame(start, drawing, used);
        m_Drawing.push_back(Milliseconds(drawing));
        m_NextFrame = std::max(m_NextFrame + FramePeriod(), Clock::now());
        std::this_thread::sleep_until(m_NextFrame);
        return Milliseconds(end - start - answering);
    }

    /// The answering server whose time is not the game's, from now on; none for none.
    void AnswerWith(const ScriptedServer* server) { m_Server = server; }

    const std::vector<double>& LogicTimes() const { return m_Logic; }
    const std::vector<double>& BusyLogicTimes() const { return m_BusyLogic; }
    const std::vector<double>& DrawingTimes() const { return m_Drawing; }

private:
    static Clock::duration FramePeriod() {
        return Clock::duration(std::chrono::seconds(1)) / std::max(World::TargetFrameRate(), 1);
    }

    /// With TSUDOI_TOUR_FRAMES naming a file, a line there for each frame: see `docs/speed-and-endurance.md`.
    static FILE* FrameRecord() {
        static FILE* const record = [] {
            const char* path = std::getenv("TSUDOI_TOUR_FRAMES");
            return path ? std::fopen(path, "w") : nullptr;
        }();
        return record;
    }

    /// The thread's counts are taken outside the frame's work: a count taken between the drawing and the end of the
    /// work would be a call to the system there, at which the thread could be put aside, and counted in the work.
    void RecordFrame(Clock::time_point start, Clock::duration drawing, const ThreadUse& used) const {
        const std::vector<double>& logic = m_IsBusy ? m_BusyLogic : m_Logic;
        std::string steps;
        for (const FrameStep& step : FrameAccount::LastSteps()) {
            if (step.milliseconds >= 0.1 && step.name != "draw")
                steps += fmt::format(" {}={:.2f}", step.name, step.milliseconds);
        }
        std::string scenes;
        for (const Handle<Scene>& scene : Scenes::Loaded())
            scenes += " " + scene->Name();
        fmt::print(FrameRecord(), "{}\t{}\t{}\t{:.1f}\t{:.3f}\t{:.3f}\t{:.3f}\t{}\t{}\t{:.3f}\t{}\t{}\n",
                   m_IsBusy ? "busy" : "quiet", Time::FrameCount(), Count(logic) - 1, Milliseconds(start - m_Launch),
                   logic.back(), Milliseconds(drawing), used.cpuMs, used.gaveWay, used.putAside, used.queuedMs, steps,
                   scenes);
    }

    /// Where a slow frame's time went: from the start of the frame to each phase, the drawing aside.
    void PrintSlowFrame(Clock::time_point start, Clock::time_point ran, Clock::duration answering,
                        const ThreadUse& used) const {
        // Spent in the steps below, but not counted.
        const std::string answered =
            answering > Clock::duration{} ? fmt::format(" (answering {:.1f})", Milliseconds(answering)) : "";
        // The steps that took the time, in the frame's order: which service, which component, how many swept.
        std::string steps;
        for (const FrameStep& step : FrameAccount::LastSteps()) {
            if (step.milliseconds < SLOW_STEP_MS || step.name == "draw")
                continue;
            steps += fmt::format(" {} {:.1f}", step.name, step.milliseconds);
            // The file steps count files; the others, the components or routines that they walked.
            if (!step.slowest.empty() && step.name.starts_with("file "))
                steps += fmt::format(" ({} file{}, slowest {} {:.1f})", step.count, step.count == 1 ? "" : "s",
                                     step.slowest, step.slowestMs);
            else if (!step.slowest.empty())
                steps += fmt::format(" ({} walked, slowest {} {:.1f})", step.count, step.slowest, step.slowestMs);
            else if (step.name == "sweep")
                steps += fmt::format(" ({} nodes)", step.count);
        }
        std::string scenes;
        for (const Handle<Scene>& scene : Scenes::Loaded())
            scenes += " " + scene->Name();
        const std::vector<double>& logic = m_IsBusy ? m_BusyLogic : m_Logic;
        // Drawing included: the thread's own count cannot tell it apart.
        const std::string waits = fmt::format(
            "cpu {:.1f} of {:.1f}, gave way {}, put aside {}, queued {:.1f}, faults {} ({} from disk)", used.cpuMs,
            Milliseconds(ran - start), used.gaveWay, used.putAside, used.queuedMs, used.faults, used.diskFaults);
        fmt::print(stderr, "slow {}frame {} at {:.0f} ms: {:.1f} ms{}; steps:{} | {} | scenes:{}\n",
                   m_IsBusy ? "busy " : "", Count(logic) - 1, Milliseconds(start - m_Launch), logic.back(), answered,
                   steps, waits, scenes);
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
    std::vector<double> m_BusyLogic;
    std::vector<double> m_Drawing;
    bool m_IsBusy = false;
    /// The processor time of the last frame, all threads counted, the answering server's aside.
    double m_FrameCpuMs = 0;
    /// The process's processor time at the end of the last frame, before its sleep.
    double m_FrameEndCpuMs = 0;
    const ScriptedServer* m_Server = nullptr;
};

constexpr const char* LOGIN_BONUS_SKIP = "LoginBonus_LoginBonusUI/Skip";
constexpr const char* TEN_DRAW = "Gacha_GachaSelectUI/Buttons/Multi";
constexpr const char* RESULT = "Battle_BattleResultUI";

std::string In(const char* screen, const std::string& what) {
    return std::string(screen) + "/" + what;
}

/// The residents of the town: the main room's five, one of each person but the last, keep to the room all day; the
/// annex's five are out all day, at the post office, at the tea room and practising at the training facilities.
struct Resident {
    int characterId;
    UserScheduleData::eType outing;
    int tag;
};
constexpr Resident RESIDENTS[] = {{10000, UserScheduleData::eType::Room, UserScheduleData::ROOM_TAG},
                                  {10100, UserScheduleData::eType::Room, UserScheduleData::ROOM_TAG},
                                  {10210, UserScheduleData::eType::Room, UserScheduleData::ROOM_TAG},
                                  {10300, UserScheduleData::eType::Room, UserScheduleData::ROOM_TAG},
                                  {10400, UserScheduleData::eType::Room, UserScheduleData::ROOM_TAG},
                                  {10001, UserScheduleData::eType::Office, 100},
                                  {10110, UserScheduleData::eType::Office, 110},
                                  {10310, UserScheduleData::eType::Town, 200},
                                  {10410, UserScheduleData::eType::Town, 200},
                                  {10500, UserScheduleData::eType::Town, 200}};
/// Those who live in the main room: as many as a room holds. A heavier room with six walking was asked for, but
/// the game seats at most this many in one room, so the room is timed full: five residents, three of them walking.
constexpr int ROOM_RESIDENTS = UserFieldCharaData::ROOM_LIVE_MAX;
/// Most of them: each of the room's turns is timed from a moment when as many walk at once.
constexpr int ROOM_WALKING_AT_ONCE = ROOM_RESIDENTS / 2 + 1;
/// The cards that the player owns beside the first three: with those, one of each of the twelve.
constexpr int MORE_CARDS[] = {10001, 10110, 10210, 10300, 10310, 10400, 10410, 10500, 10510};
/// ふみ's other card, a magician whose ripple reaches every enemy, takes her place in the first party.
constexpr int RIPPLE_CARD = 10210;
/// The quest's two waves: the first of three enemies, strong enough to stand until the ripple has reached all three,
/// the second of one; with nothing to drop.
constexpr const char* THREE_ENEMIES = R"({
  "occurEnemy": {"m_Waves": [
    {"m_Enemies": [{"m_EnemyID": 100, "m_EnemyLv": 8, "m_DropID": -1, "m_Scale": 1, "point": 0},
                   {"m_EnemyID": 101, "m_EnemyLv": 8, "m_DropID": -1, "m_Scale": 1, "point": 0},
                   {"m_EnemyID": 102, "m_EnemyLv": 8, "m_DropID": -1, "m_Scale": 1, "point": 0}]},
    {"m_Enemies": [{"m_EnemyID": 102, "m_EnemyLv": 1, "m_DropID": -1, "m_Scale": 1, "point": 0}]}]},
  "dropItem": [{"Items": [{"Datas": []}, {"Datas": []}, {"Datas": []}]}, {"Items": [{"Datas": []}]}]
})";
constexpr int BATTLERS = 2 * BattleDefine::JOIN_NUM;
constexpr int TOWN_RESIDENTS = static_cast<int>(std::size(RESIDENTS));
constexpr int TOWN_BUILDINGS = 30;
constexpr int TOWN_EFFECTS = static_cast<int>(std::size(WORKS_BUILDINGS));
/// An effect plays again this often, before it ends, so that two are always on screen: the tour's frames run at the
/// pace of the clock, where a slow one takes more of an effect's time than a frame of the town's own benchmark.
constexpr int EFFECT_FRAMES = 30;
/// The effect that the works' buildings play.
constexpr int WORKS_EFFECT = 5;
constexpr int ROOM_PIECES = 40;
constexpr int64_t ROOM_ID = 40;
/// The room's look, by access key (category × 100000 + id).
constexpr int ROOM_LOOK[] = {1200001, 1100001, 1000001};
/// The room's forty pieces on its floor of 8 by 8 cells, a row of the plan to a row of cells: lamps (L), tea sets
/// (T), stools (S) and a reading chair (R), one cell each and within what a player may own of each. A walk two cells
/// wide runs across the room and down one side, so that residents pass one another, and every seat lies beside it.
constexpr std::string_view ROOM_PLAN[] = {"LLLLLLLL", "LSLTLSLR", "........", "........",
                                          "SLTLSL..", "LLLLLS..", "LLLLLS..", "LLLLLT.."};
constexpr std::pair<char, int> ROOM_PIECE_KEYS[] = {{'L', 400001}, {'T', 500001}, {'S', 100001}, {'R', 100003}};

/// The scenes that need a server, played by taps with the tests' answering server standing in for the player's: a
/// player past the opening tutorial and the town's, and through the story's third chapter, with the twelve cards, ten
/// of them living in the town, the whole town built on a field of six plots an area, a room of forty pieces, and the
/// gems of a draw of ten. What the game shows of them comes from the server's answers. The shipped game never sets the
/// seam that it answers through.
class ServedScenes {
public:
    explicit ServedScenes(Tour& tour) : m_Tour(tour) {
        // Tips that a player has read, and that would hold the home's notices back, those of the town's tutorial,
        // which is over, and those of the room.
        for (const auto tip : {eTutorialTipsListDB::ContentRoom_001, eTutorialTipsListDB::FIRST_BEGINNERS_MISSION,
                               eTutorialTipsListDB::Town_001, eTutorialTipsListDB::Town_002,
                               eTutorialTipsListDB::Town_003, eTutorialTipsListDB::Town_004}) {
            m_Served.tips.push_back(ToInt(tip));
        }
        for (const int tip : {3000, 3001, 3002}) {
            m_Served.tips.push_back(tip);
        }
        // Before the home, whose town takes the field as it finds it.
        m_Field.emplace(
            [this](std::string_view what, const std::function<bool()>& isDone) { m_Tour.WaitUntil(what, isDone); });
        BuildTheFullTown();
        ClearTheThirdChapter();
        GiveTheCardsAndTheirHomes();
        FurnishTheRoom();
        m_Served.orderedBattle = THREE_ENEMIES;
        m_Tour.AnswerWith(&m_Server);
    }
    ~ServedScenes() { m_Tour.AnswerWith(nullptr); }
    ServedScenes(const ServedScenes&) = delete;
    ServedScenes& operator=(const ServedScenes&) = delete;

    /// From the top of the menu to the home. The steps that are not taps: the shipped title fills the player from
    /// the device and logs in nowhere, so the account of the player's sign-up and the login that a title with a
    /// server would send come first, and then the header's Home shortcut, whose menu stays shut in the shipped game.
    void LogIn() {
        // The account that the player's sign-up left on the device.
        if (!AccessSaveData::Inst()->SaveAccount("tour-player", "tour-token")) {
            throw std::runtime_error("the device cannot keep the player's account");
        }
        const int fetched = m_Server.CountOf("player/get_all");
        Game().GetLoginManager()->Request_Login(false, {}, {});
        m_Tour.WaitUntil("the player's data", [&] {
            return m_Server.CountOf("player/get_all") > fetched && !Game().ConnectingIcon()->IsOpenConnecting();
        });
        // And the quests' lists, their chapters and the missions, as a start that logs in asks for them next.
        bool isListed = false;
        Game().QuestMng()->Request_QuestGetAll(Unowned([&] { isListed = true; }));
        m_Tour.WaitUntil("the quests' lists", [&] { return isListed; });
        bool isChaptered = false;
        Game().QuestMng()->Request_QuestChapterGetAll(Unowned([&] { isChaptered = true; }));
        m_Tour.WaitUntil("the quests' chapters", [&] { return isChaptered; });
        Game().MissionMng()->Prepare();
        m_Tour.WaitUntil("the missions", [&] { return Game().MissionMng()->IsDonePrepare(); });
        const Handle<GlobalUI> header = Game().GetGlobalUI();
        m_Tour.WaitUntil("the header to settle", [&] { return header->IsWait(); });
        header->StartShortCut(GlobalUI::eShortCutButton::Home);
        // The day's login bonus comes before the home.
        BackToTheHome();
    }

    /// The town by itself, from the home's Back, with its ten residents, its thirty buildings and an effect playing at
    /// each works' building.
    Tour::Measured Town(FloorOnCall& floor) {
        m_Tour.Tap("Header/Back");
        m_Tour.WaitUntilTouchable("Town_TownUI/Main/Build");
        m_Tour.Frames(30);
        const Handle<TownBuilder> builder = World::FindComponent<TownBuilder>();
        if (TownBuilder::GetSceneLevel() < THIRD_AREA_LEVEL) {
            throw std::runtime_error("the town does not show its third area");
        }
        const auto playTheEffects = [&] {
            for (const int64_t at : WORKS_BUILDINGS) {
                builder->SendHandleAction(MakeRef<TownHandleActionEffectPlay>(WORKS_EFFECT, Vector3(0, -0.5f, -50),
                                                                              Vector3(1.5f, 1.5f, 1.5f)),
                                          at);
            }
        };
        const auto playing = [] {
            return static_cast<int>(std::ranges::count_if(ComponentsInWorld<TownEffectPlayer>(),
                                                          [](const auto& effect) { return effect->IsActive(); }));
        };
        playTheEffects();
        m_Tour.WaitUntil("the works' effects", [&] { return playing() >= TOWN_EFFECTS; });
        Counted residents;
        Counted buildings;
        Counted effects;
        int frame = 0;
        const Tour::Measured town = m_Tour.MeasureAgainst(
            floor,
            [&] {
                if (++frame % EFFECT_FRAMES == 0) {
                    playTheEffects();
                }
                residents.Add(builder->CharaManager() ? builder->CharaManager()->CharaNum() : 0);
                buildings.Add(static_cast<int>(std::ranges::count_if(FullTown(), [&](const Placed& each) {
                    const auto node = builder->GetBuildTree()->GetBuildPointTreeNode(each.point);
                    return node && node->m_Pakage;
                })));
                effects.Add(playing());
            },
            {}, true);
        residents.Expect("residents in the town", TOWN_RESIDENTS);
        buildings.Expect("buildings in the town", TOWN_BUILDINGS);
        // Each plays again before it ends, so that the two are always on the screen, with their next ones at times.
        effects.ExpectAtLeast("effects playing in the town", TOWN_EFFECTS);
        BackToTheHome();
        return town;
    }

    /// The quest of the third chapter with the first party and the first support against three enemies, timed from
    /// the turn of the magician whose ripple reaches all three while the battle plays by auto, and won. Six battlers
    /// stand on the field, the support waiting to be called.
    Tour::Measured Battle(FloorOnCall& floor) {
        m_Tour.Tap("Town_HomeUI/Quest");
        m_Tour.WaitUntilUncovered("Quest");
        m_Tour.Tap("Quest_QuestCategorySelectUI/Row/Cell[0]");
        // The story's first part, whose third chapter is the one reached.
        m_Tour.Tap("Quest_QuestMainPartSelectUI/Cell[1]");
        m_Tour.Tap("Quest_QuestSelectUI/Cell[1]");
        m_Tour.Tap("Edit_PartyEditUI/Decide");
        m_Tour.Tap("Quest_QuestFriendSelectUI/Cell[0]");
        m_Tour.Tap("Edit_PartyEditUI/Start");
        m_Tour.WaitUntilTouchable("AutoButton", LONG_WAIT_FRAMES);
        // The device keeps the choice from the last battle.
        if (!System()->Option().GetIsAuto()) {
            m_Tour.Tap("AutoButton");
        }
        m_Tour.Frames(30);
        m_Tour.WaitUntil(
            "the ripple's turn",
            [] {
                const Handle<BattleSystem> system = System();
                const Handle<CharacterHandler> owner =
                    system && system->Order() ? system->Order()->GetTurnOwner() : Handle<CharacterHandler>();
                return owner && owner->CharaParam()->CharaID() == RIPPLE_CARD;
            },
            LONG_WAIT_FRAMES);
        Counted battlers;
        int castTargets = 0;
        // The ripple's turn comes at its own pace, the effects of its skill as they load: the first turn waits for
        // them under way, whatever the speed of the machine or of its disk, as long as a battle may take, and the
        // rest follow it.
        bool isUnderWay = false;
        const Tour::Ready underWay{
            "the ripple's skill under way with its effects",
            [&] { return isUnderWay || (isUnderWay = ReachOfASkillAtAll() >= BattleDefine::JOIN_NUM); },
            LONG_WAIT_FRAMES};
        const Tour::Measured battle = m_Tour.MeasureAgainst(
            floor,
            [&] {
                const Handle<BattleSystem> system = System();
                if (!system) {
                    return;
                }
                int standing = 0;
                for (const Ref<BattlePartyData>& party : system->Parties()) {
                    standing += party ? Count(party->GetJoinMembers(false)) : 0;
                }
                castTargets = std::max(castTargets, ReachOfASkillAtAll());
                battlers.Add(standing);
            },
            underWay, true);
        battlers.Expect("battlers on the field", BATTLERS);
        if (castTargets != BattleDefine::JOIN_NUM) {
            throw std::runtime_error(fmt::format("no skill reached three battlers with its effects while the battle "
                                                 "was timed (the most it reached: {})",
                                                 castTargets));
        }
        TakeTheResult();
        BackToTheHome();
        return battle;
    }

    /// A draw of ten for gems, its presentation timed from the summoner's touch, then skipped to its list.
    Tour::Measured DrawPresentation(FloorOnCall& floor) {
        m_Tour.Tap("Town_HomeUI/Gacha");
        m_Tour.WaitUntilUncovered("Gacha");
        m_Tour.Tap(TEN_DRAW);
        m_Tour.Tap("MessageWindow/Buttons/Yes");
        m_Tour.WaitUntil(
            "the summoner", [&] { return m_Tour.Shows("Gacha_GachaPlayUI/WaitTouch/Prompt"); }, LONG_WAIT_FRAMES);
        m_Tour.Tap("Gacha_GachaPlayUI/Tap");
        const Tour::Measured draw = m_Tour.MeasureAgainst(floor, {}, {}, true);
        m_Tour.Tap("Gacha_GachaPlayUI/AllSkip", LONG_WAIT_FRAMES);
        // The tap area lies over everything: the draw's introductions go on by taps anywhere.
        m_Tour.WaitUntil(
            "the draw's list",
            [&] {
                if (m_Tour.CanTouch("Gacha_GachaPlayUI/Result/Buttons/Close")) {
                    return true;
                }
                m_Tour.TapScreen();
                m_Tour.Frames(30);
                return false;
            },
            LONG_WAIT_FRAMES);
        m_Tour.Tap("Gacha_GachaPlayUI/Result/Buttons/Close");
        m_Tour.WaitUntilTouchable(TEN_DRAW);
        BackToTheHome();
        return draw;
    }

    /// The player's room, through the inn, once it stands idle with its screen.
    Tour::Measured Room(FloorOnCall& floor) {
        m_Tour.TapAt(BuildingOnScreen(ServedTown::INN_POINT));
        m_Tour.WaitUntil(
            "the room, idle",
            [&] {
                const auto main = World::FindComponent<RoomMain>();
                return main && main->PlayerID() == -1 && main->GetRoomUI() && main->Step() == RoomMain::eStep::Idle &&
                       main->GetRoomUI()->UIState() == RoomUI::eUIState::Main;
            },
            LONG_WAIT_FRAMES);
        m_Tour.WaitUntil("the curtain to lift", [&] { return !Game().GetLoadingUI()->IsOverlay(); });
        m_Tour.Frames(30);
        const Handle<RoomBuilder> builder = World::FindComponent<RoomMain>()->Builder();
        const auto charas = [&] { return builder->GetNode()->Root()->GetComponentsInChildren<RoomObjectCtrlChara>(); };
        const auto isWalking = [](const Handle<RoomObjectCtrlChara>& chara) {
            return chara->GetActMode() == RoomObjectCtrlChara::eMode::Move;
        };
        Counted residents;
        Counted pieces;
        std::set<const RoomObjectCtrlChara*> walked;
        std::map<const RoomObjectCtrlChara*, std::set<std::string>> modes;
        // A resident sits for five seconds or more, about as long as the turns take together: each turn waits for
        // most of them to walk at once, one of them, while there is one, that has walked in no timed frame yet, so
        // that every timed frame has residents walking and each of them walks in some.
        const auto mostWalkOneNew = [&] {
            const std::vector<Handle<RoomObjectCtrlChara>> now = charas();
            const auto isNew = [&](const Handle<RoomObjectCtrlChara>& chara) {
                return isWalking(chara) && !walked.contains(chara.Get());
            };
            return std::ranges::count_if(now, isWalking) >= ROOM_WALKING_AT_ONCE &&
                   (Count(walked) >= ROOM_RESIDENTS || std::ranges::any_of(now, isNew));
        };
        const Tour::Ready walking{fmt::format("{} residents walking at once, one of them new", ROOM_WALKING_AT_ONCE),
                                  mostWalkOneNew};
        const Tour::Measured room = m_Tour.MeasureAgainst(
            floor,
            [&] {
                const std::vector<Handle<RoomObjectCtrlChara>> present = charas();
                residents.Add(Count(present));
                for (const Handle<RoomObjectCtrlChara>& chara : present) {
                    if (isWalking(chara)) {
                        walked.insert(chara.Get());
                    }
                    modes[chara.Get()].insert(RoomCharaActMode::GetModeName(chara->GetActMode()));
                }
                int furniture = 0;
                for (int floorNo = 0; floorNo < builder->GetFloorNum(); ++floorNo) {
                    for (int i = 0; i < builder->GetActiveObjectNum(floorNo); ++i) {
                        const Handle<IRoomObjectControll> piece = builder->GetActiveObjectAt(floorNo, i);
                        furniture += piece && !piece->GetNode()->GetComponent<RoomObjectCtrlChara>() &&
                                     !IsRoomLook(piece->ObjCategory());
                    }
                }
                pieces.Add(furniture);
            },
            walking, true);
        residents.Expect("residents in the room", ROOM_RESIDENTS);
        if (Count(walked) != ROOM_RESIDENTS) {
            std::string stayed;
            for (const auto& [chara, seen] : modes) {
                if (!walked.contains(chara)) {
                    stayed += fmt::format("; {} at ({}, {}) only {}", chara->GetNode()->Name(), chara->GetGridPos().x,
                                          chara->GetGridPos().y, fmt::join(seen, ", "));
                }
            }
            throw std::runtime_error(fmt::format("{} of the room's {} residents walked while it was timed{}",
                                                 Count(walked), ROOM_RESIDENTS, stayed));
        }
        pieces.Expect("pieces of furniture in the room", ROOM_PIECES);
        BackToTheHome();
        return room;
    }

    /// A request that the answering server could not answer, or refused as the real one would, is a test's failure
    /// of the model: the tour then did not play what it should have.
    /// The server's notice over the home: its page and its pictures from the page server, read by a finger's strokes
    /// down to its end, and closed by the back key.
    void ReadANotice() {
        // Made before, as a page server would have them ready.
        WebView::ReplaceNetwork([site = ServedPlayer::NoticeSite()](const std::string& address) {
            const auto body = site.find(address);
            return body == site.end() ? std::nullopt : std::optional(body->second);
        });
        Game().WebView()->Open("お知らせ", ServedPlayer::NOTICE_PAGE);
        const auto pictures = [] {
            const Handle<Node> page = Node::FindInWorld("WebView/Pane/Page");
            return page ? Count(page->GetComponentsInChildren<RawImage>()) : 0;
        };
        m_Tour.WaitUntil(
            "the notice's first pictures", [&] { return pictures() > 0; }, LONG_WAIT_FRAMES);
        const Handle<Node> page = Node::FindInWorld("WebView/Pane/Page");
        const auto isAtTheEnd = [&] {
            return std::ranges::any_of(page->GetComponentsInChildren<Text>(),
                                       [](const Handle<Text>& text) { return text->GetText() == "おしまい"; });
        };
        const Vector2 middle = Screen::Size() / 2;
        for (int stroke = 0; !isAtTheEnd(); ++stroke) {
            if (stroke == NOTICE_STROKES) {
                throw std::runtime_error("the notice does not scroll to its end");
            }
            InputFeed::Press(FINGER, middle);
            m_Tour.Frame();
            for (int frame = 1; frame <= STROKE_FRAMES; ++frame) {
                InputFeed::Move(FINGER, middle + Vector2(0, STROKE_LENGTH * static_cast<float>(frame) / STROKE_FRAMES));
                m_Tour.Frame();
            }
            InputFeed::Release(FINGER, middle + Vector2(0, STROKE_LENGTH));
            m_Tour.Frames(STROKE_FRAMES);
        }
        m_Tour.WaitUntil("the pictures at the notice's end", [&] { return pictures() > 0; });
        InputFeed::PressBack();
        m_Tour.WaitUntil("the notice to close", [] { return !Game().WebView()->IsOpen(); });
        WebView::ReplaceNetwork({});
        BackToTheHome();
    }

    static void CheckTheAnswers() {
        if (const std::string complaints = Complaints(); !complaints.empty()) {
            throw std::runtime_error("the answering server could not answer every request");
        }
    }

    /// What the answering server found wrong with the requests so far, a line each.
    static std::string Complaints() {
        const testing::TestResult& result = testing::UnitTest::GetInstance()->ad_hoc_test_result();
        std::string complaints;
        for (int i = 0; i < result.total_part_count(); ++i) {
            if (result.GetTestPartResult(i).failed()) {
                complaints += fmt::format("\nthe answering server: {}", result.GetTestPartResult(i).message());
            }
        }
        return complaints;
    }

private:
    using Members = std::vector<Handle<CharacterHandler>>;

    /// How many battlers of the other side a skill at all of them reaches while it is under way with its effects; 0
    /// while none is.
    static int ReachOfASkillAtAll() {
        const Handle<BattleSystem> system = System();
        if (!system) {
            return 0;
        }
        const Handle<SkillActionPlayer>& action = system->GetSkillActionPlayer();
        if (!action || !action->IsPlaying() || action->ActiveEffects().empty()) {
            return 0;
        }
        int reach = 0;
        for (const Ref<BattlePartyData>& party : system->Parties()) {
            for (const Handle<CharacterHandler>& member : party ? party->GetJoinMembers(false) : Members()) {
                const Ref<BattleCommandData> command = member->CharaBattle()->ExecCommand();
                if (command && command->MainSkillTargetType() == eSkillTargetType::TgtAll) {
                    reach = std::max(reach, Count(member->CharaBattle()->TgtParty()->GetJoinMembers(true)));
                }
            }
        }
        return reach;
    }

    /// The fewest and the most of something over the timed frames.
    struct Counted {
        int fewest = std::numeric_limits<int>::max();
        int most = 0;

        void Add(int count) {
            fewest = std::min(fewest, count);
            most = std::max(most, count);
        }
        /// As many in every timed frame.
        void Expect(std::string_view what, int count) const {
            if (fewest != count || most != count) {
                throw std::runtime_error(fmt::format("{} to {} {} while timed, not {}",
                                                     fewest == std::numeric_limits<int>::max() ? 0 : fewest, most, what,
                                                     count));
            }
        }
        /// At least as many in every timed frame.
        void ExpectAtLeast(std::string_view what, int count) const {
            if (fewest < count) {
                throw std::runtime_error(fmt::format("{} {} while timed, not {}", fewest, what, count));
            }
        }
    };

    template <class T>
    static std::vector<Handle<T>> ComponentsInWorld() {
        std::vector<Handle<T>> found;
        for (const Handle<Node>& root : World::Roots()) {
            std::ranges::copy(root->GetComponentsInChildren<T>(), std::back_inserter(found));
        }
        return found;
    }

    static bool IsRoomLook(eRoomObjectCategory category) {
        using enum eRoomObjectCategory;
        return category == Floor || category == Wall || category == Background;
    }

    /// The whole town on the server: its facilities, and its layout as the game writes it, made from a layout that
    /// is cleared again, so that the town that the game shows is the one it asks the server for.
    void BuildTheFullTown() {
        UserTownData& layout = *Game().UserDataMng()->GetUserTownData();
        layout.ClearData(-1, 0);
        for (const Placed& each : FullTown()) {
            m_Served.town.facilities.push_back({each.id, each.objID, each.point, 1, 1, 0, 0});
            layout.AddBuildObjectData(
                MakeRef<UserTownData::BuildObjectData>(each.point, each.objID, true, 0, each.id, 0));
        }
        m_Served.town.towns.push_back({900, UserTownUtil::CreateTownBuildListString()});
        layout.ClearData(-1, 0);
    }

    /// The third chapter cleared, its story quest too: the town's third area opens with it. The answering server's
    /// quests are a new player's first chapter, so this player's are the quest scene's world of three chapters, whose
    /// quest that the battle orders has the two waves of its answer.
    void ClearTheThirdChapter() {
        Value quests = *Json::Parse(QuestWorld::QUESTS);
        for (Value& quest : quests.Find("quests")->Items()) {
            const int64_t id = ServedValues::IntOf(quest["quest"], "id");
            if (id == QuestWorld::QUEST_3_1 || id == QuestWorld::QUEST_3_2 || id == QuestWorld::QUEST_3_3) {
                quest.Set("clearRank", int64_t{3});
            }
            if (id == QuestWorld::QUEST_3_2) {
                Value& record = *quest.Find("quest");
                record.Set("bgId", 1);
                record.Set("bgmCue", "bgm_battle_1");
                record.Set("advId2", -1);
                record.Set("advId3", -1);
                // The forest's first quest's waves, two as the answer's, for the drop window.
                const int waves[] = {11000101, 11000102, -1, -1, -1};
                for (int wave = 0; wave < 5; ++wave) {
                    record.Set(fmt::format("waveId{}", wave + 1), waves[wave]);
                }
            }
        }
        const auto standing = [](std::string answer) {
            return [answer = std::move(answer)](const Value&) { return answer; };
        };
        m_Server.Serve(QuestWorld::QUEST_LIST, standing(Json::Write(quests)));
        for (const char* chapters : {QuestWorld::CHAPTER_LIST, "quest_chapter/get"}) {
            m_Server.Serve(chapters, standing(QuestWorld::CHAPTERS));
        }
    }

    /// One card of each of the twelve, ふみ's magician in the first party, and ten of them living at the inn.
    void GiveTheCardsAndTheirHomes() {
        for (const int characterId : MORE_CARDS) {
            m_Served.cards.push_back({m_Served.NewId(), characterId, 10, 30, 0});
        }
        const auto cardOf = [this](int characterId) {
            return std::ranges::find(m_Served.cards, characterId, &ServedPlayer::Card::characterId)->id;
        };
        m_Served.parties.front().members[2] = cardOf(RIPPLE_CARD);
        // A player through the third chapter has raised her cards: the battle against three enemies who strike back
        // ends in a few minutes of auto play.
        for (ServedPlayer::Card& card : m_Served.cards) {
            card.level = card.levelLimit;
        }
        std::map<int64_t, std::string> schedules;
        const int64_t now = (Game().ServerTime() - DateTime::UnixEpoch()).Ticks();
        for (int i = 0; i < TOWN_RESIDENTS; ++i) {
            const Resident& resident = RESIDENTS[i];
            const int64_t card = cardOf(resident.characterId);
            m_Served.town.members.push_back({.partyId = 700 + i,
                                             .charaId = card,
                                             .roomId = 1 + i / ROOM_RESIDENTS,
                                             .liveIdx = i % ROOM_RESIDENTS,
                                             .flag = 0,
                                             .managedFacilityId = FullTown().front().id});
            // The same place the whole day.
            UserScheduleData::Play play;
            const auto day = MakeRef<UserScheduleData::ListPack>();
            day->m_Table = {{resident.outing, DayClock::DAY_START_SEC, DayClock::TIME_DAY, resident.tag}};
            day->m_SettingTime = day->m_ChangeStateTime = now;
            play.m_DayListUp[0] = day;
            schedules[card] = Base64Json::Write(play);
        }
        m_Served.town.schedule = [schedules](int64_t charaId) {
            const auto found = schedules.find(charaId);
            return found == schedules.end() ? std::string() : found->second;
        };
    }

    /// The player's room on the server, its look and its forty pieces as the plan lays them out.
    void FurnishTheRoom() {
        ServedRoom& rooms = m_Served.room;
        ServedRoom::Room room{.id = ROOM_ID, .floorId = 1, .groupId = 0, .arrangement = {}};
        const auto own = [&](int key) {
            rooms.pieces.push_back({rooms.nextId, key});
            return rooms.nextId++;
        };
        for (const int key : ROOM_LOOK) {
            room.arrangement.push_back({own(key), key, -1, 0, 0, 0});
        }
        for (int y = 0; y < Count(ROOM_PLAN); ++y) {
            for (int x = 0; x < Count(ROOM_PLAN[y]); ++x) {
                const auto piece =
                    std::ranges::find(ROOM_PIECE_KEYS, ROOM_PLAN[y][size_t(x)], &std::pair<char, int>::first);
                if (piece != std::end(ROOM_PIECE_KEYS)) {
                    room.arrangement.push_back({own(piece->second), piece->second, 0, x, y, 0});
                }
            }
        }
        rooms.rooms.push_back(std::move(room));
        rooms.activeRoom = ROOM_ID;
    }

    static GameSystem& Game() { return *GameSystem::Inst(); }

    static Handle<BattleSystem> System() {
        const Handle<Node> scene = Node::FindInWorld("BattleMain");
        return scene ? scene->GetComponent<BattleMain>()->System() : Handle<BattleSystem>();
    }

    bool IsHome() const {
        const auto home = World::FindComponent<HomeUI>();
        return home && home->UIState() == HomeUI::eUIState::Main && m_Tour.CanTouch("Town_HomeUI/Quest");
    }

    /// By the header's Back, past the login bonus and the tips, until the home waits for a tap.
    void BackToTheHome() {
        m_Tour.WaitUntil(
            "the way back home",
            [&] {
                if (IsHome()) {
                    return true;
                }
                if (m_Tour.CanTouch("Header/Back")) {
                    m_Tour.Tap("Header/Back");
                } else if (m_Tour.CanTouch(LOGIN_BONUS_SKIP)) {
                    m_Tour.Tap(LOGIN_BONUS_SKIP);
                } else {
                    m_Tour.ReadATip();
                }
                m_Tour.Frames(4);
                return false;
            },
            LONG_WAIT_FRAMES);
    }

    /// From the battle's end through its result to the quests.
    void TakeTheResult() {
        m_Tour.WaitUntil(
            "the result screen",
            [] {
                // A beaten party never reaches the result: say so at once rather than wait out the limit.
                if (const Handle<BattleSystem> system = System();
                    system && system->MainStep() >= BattleSystem::eMainStep::GameOver &&
                    system->MainStep() <= BattleSystem::eMainStep::Retry_Wait) {
                    throw std::runtime_error("the party was beaten before the result screen");
                }
                const Handle<Node> root = Node::FindInWorld(RESULT);
                return root && root->GetComponent<BattleResultUI>()->State() == BattleResultUI::STATE_WAIT;
            },
            LONG_WAIT_FRAMES);
        m_Tour.WaitUntil("the way out of the result", [&] {
            if (m_Tour.CanTouch(In(RESULT, "Item/Reorder/Next"))) {
                return true;
            }
            // A friendship that reached its next level tells what it unlocked.
            for (const std::string& next : {std::string("UnlockWindow/Window/Ok"), In(RESULT, "Tap")}) {
                if (m_Tour.CanTouch(next)) {
                    m_Tour.Tap(next);
                    break;
                }
            }
            m_Tour.Frames(15);
            return false;
        });
        m_Tour.Tap(In(RESULT, "Item/Reorder/Next"));
        // A guest who lent a support may ask for friendship; this player declines.
        m_Tour.WaitUntil("the way to the quests", [&] {
            if (!Node::FindInWorld(RESULT)) {
                return true;
            }
            if (m_Tour.CanTouch(In(RESULT, "Propose/No"))) {
                m_Tour.Tap(In(RESULT, "Propose/No"));
            }
            m_Tour.Frames(4);
            return false;
        });
        m_Tour.WaitUntilUncovered("Quest");
    }

    /// Where the building at the build point lies on the screen.
    static Vector2 BuildingOnScreen(int point) {
        const Handle<TownBuilder> builder = World::FindComponent<TownBuilder>();
        const auto handle =
            builder->GetBuildTree()->GetBuildPointTreeNode(point)->m_Pakage->GetHandle().As<TownObjModelHandle>();
        const Vector3 at = Camera::Main()->WorldToScreenPoint(handle->Model()->Find("Hit")->Position());
        return {at.x, at.y};
    }

    Tour& m_Tour;
    ScriptedServer m_Server;
    ServedPlayer m_Served{m_Server};
    std::optional<WiderField> m_Field;
};

void Figure(benchmark::State& state, std::string_view name, std::string_view unit, double value) {
    state.counters[fmt::format("{} {}", name, unit)] = value;
}

/// The window that TSUDOI_TOUR_WINDOW names, as `1920x1080`, in place of the design size: the game then plays in it
/// as in a player's window of that size, its atlas fitted to it as the host fits it when the game starts.
void TakeTheWindow() {
    const char* named = std::getenv("TSUDOI_TOUR_WINDOW");
    if (!named)
        return;
    int width = 0, height = 0;
    if (std::sscanf(named, "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0)
        throw std::runtime_error(fmt::format("TSUDOI_TOUR_WINDOW is {}, not a width and a height as 1920x1080", named));
    Screen::SetSize(width, height);
    GlyphAtlas::Get().FitWindow();
}

/// The whole tour, once. Its figures are printed as lines of their own.
void TakeTheTour(benchmark::State& state) {
    TakeTheWindow();
    FloorOnCall floor;
    // Until the floor's window is open, before the launch is timed.
    floor.MeasureFrames(1, 1);
    Tour tour;
    Tour::OpenSound();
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

    // On with a server that answers, from the top of the menu.
    tour.Tap("GameSystem/Header/Place", "Back");
    tour.WaitUntilUncovered("Menu");
    ServedScenes served(tour);
    served.LogIn();
    const Tour::Measured town = served.Town(floor);
    const Tour::Measured battle = served.Battle(floor);
    const Tour::Measured draw = served.DrawPresentation(floor);
    const Tour::Measured room = served.Room(floor);
    served.ReadANotice();
    served.CheckTheAnswers();

    std::vector<double> logic = tour.LogicTimes();
    std::ranges::sort(logic);
    const Tour::Measured* screens[] = {&title, &menu, &story, &characters, &town, &battle, &draw, &room};
    // The launch's own figure comes from GameStart, taken in turns with the floor's first frame.
    Figure(state, "logos_ms", "ms", logos);
    Figure(state, "title_frame_ms", "ms", title.frameMs);
    Figure(state, "menu_frame_ms", "ms", menu.frameMs);
    Figure(state, "story_frame_ms", "ms", story.frameMs);
    Figure(state, "character_list_frame_ms", "ms", characters.frameMs);
    Figure(state, "town_frame_ms", "ms", town.frameMs);
    Figure(state, "battle_frame_ms", "ms", battle.frameMs);
    Figure(state, "gacha_draw_frame_ms", "ms", draw.frameMs);
    Figure(state, "room_frame_ms", "ms", room.frameMs);
    Figure(state, "title_vs_floor", "times", title.vsFloor);
    Figure(state, "menu_vs_floor", "times", menu.vsFloor);
    Figure(state, "story_vs_floor", "times", story.vsFloor);
    Figure(state, "character_list_vs_floor", "times", characters.vsFloor);
    Figure(state, "town_vs_floor", "times", town.vsFloor);
    Figure(state, "battle_vs_floor", "times", battle.vsFloor);
    Figure(state, "gacha_draw_vs_floor", "times", draw.vsFloor);
    Figure(state, "room_vs_floor", "times", room.vsFloor);
    Figure(state, "title_fill", "screens", title.filledScreens);
    Figure(state, "menu_fill", "screens", menu.filledScreens);
    Figure(state, "story_fill", "screens", story.filledScreens);
    Figure(state, "character_list_fill", "screens", characters.filledScreens);
    Figure(state, "town_fill", "screens", town.filledScreens);
    Figure(state, "battle_fill", "screens", battle.filledScreens);
    Figure(state, "gacha_draw_fill", "screens", draw.filledScreens);
    Figure(state, "room_fill", "screens", room.filledScreens);
    Figure(state, "title_kept", "share", title.keptShare);
    Figure(state, "menu_kept", "share", menu.keptShare);
    Figure(state, "story_kept", "share", story.keptShare);
    Figure(state, "character_list_kept", "share", characters.keptShare);
    Figure(state, "town_kept", "share", town.keptShare);
    Figure(state, "battle_kept", "share", battle.keptShare);
    Figure(state, "gacha_draw_kept", "share", draw.keptShare);
    Figure(state, "room_kept", "share", room.keptShare);
    Figure(state, "frame_vs_floor", "times",
           std::ranges::max(screens, {}, [](const Tour::Measured* screen) { return screen->vsFloor; })->vsFloor);
    std::vector<double> floorFrames;
    for (const Tour::Measured* screen : screens)
        floorFrames.push_back(screen->floorFrameMs);
    Figure(state, "floor_frame_ms", "ms", Median(floorFrames));
    Figure(state, "load_average", "tasks", LoadAverage());
    Figure(state, "peak_memory_mb", "MB", StatusMegabytes("VmHWM:"));
    Figure(state, "logic_p99_ms", "ms", Percentile(logic, 0.99));
    Figure(state, "logic_worst_ms", "ms", logic.back());
    Figure(state, "draw_issue_p99_ms", "ms", Percentile(tour.DrawingTimes(), 0.99));
    const Tour::Measured* heavy[] = {&town, &battle, &draw, &room};
    Figure(state, "town_busy_vs_floor", "times", town.busyVsFloor);
    Figure(state, "battle_busy_vs_floor", "times", battle.busyVsFloor);
    Figure(state, "gacha_draw_busy_vs_floor", "times", draw.busyVsFloor);
    Figure(state, "room_busy_vs_floor", "times", room.busyVsFloor);
    Figure(state, "frame_busy_vs_floor", "times",
           std::ranges::max(heavy, {}, [](const Tour::Measured* screen) { return screen->busyVsFloor; })->busyVsFloor);
    Figure(state, "logic_busy_p99_ms", "ms", Percentile(tour.BusyLogicTimes(), 0.99));
    Figure(state, "logic_busy_worst_ms", "ms", std::ranges::max(tour.BusyLogicTimes()));
    if (const auto floorMemory = FloorFigure("TSUDOI_FLOOR_MB"))
        Figure(state, "memory_vs_floor", "times", StatusMegabytes("VmHWM:") / *floorMemory);
}

void GameTour(benchmark::State& state) {
    for (auto _ : state) {
        try {
            TakeTheTour(state);
        } catch (const std::runtime_error& error) {
            // A step that did not come may follow from an answer that the server could not give.
            state.SkipWithError((error.what() + ServedScenes::Complaints()).c_str());
        }
    }
    World::Reset();
}
BENCHMARK(GameTour)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// The launch alone, in a process of its own, to be taken in turns with the floor's first frame: its figures are
/// `start_ms` and `start_cpu_ms`, and `start_vs_floor` when the floor's first frame's processor time is given.
void GameStart(benchmark::State& state) {
    for (auto _ : state) {
        try {
            Tour tour;
            const Tour::Launched start = tour.Launch();
            Figure(state, "start_ms", "ms", start.ms);
            Figure(state, "start_cpu_ms", "ms", start.cpuMs);
            // In processor time, as the screens are: the launch's time holds two frames of the loop's sleep, which
            // the load does not lengthen as it does the work of both halves, so that a ratio of times fell as the
            // load rose (from 1.14 to 1.02 with a busy loop on every core).
            if (const auto floorStart = FloorFigure("TSUDOI_FLOOR_FIRST_FRAME_CPU_MS"))
                Figure(state, "start_vs_floor", "times", start.cpuMs / *floorStart);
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

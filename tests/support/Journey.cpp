#include "support/Journey.h"

#include "data/save/SystemFileWriteManager.h"
#include "engine/core/JobQueue.h"
#include "platform/audio/AudioEngine.h"
#include "platform/collision/Collider.h"
#include "platform/device/Window.h"
#include "platform/input/InputFeed.h"
#include "platform/input/SdlInput.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Png.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectUtility.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/events/ColliderRaycaster.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/web/WebView.h"
#include "support/RealThreads.h"
#include "support/ScreenLooks.h"
#include "support/TestContent.h"
#include "support/TestDevice.h"
#include "support/WorldTest.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIInputBlock.h"

#include <csignal>
#include <thread>

namespace {

constexpr int64_t FINGER = 0;
constexpr int DRAG_FRAMES = 8;
constexpr int FLICK_FRAMES = 3;
/// Long enough for a list's velocity to die away.
constexpr int REST_FRAMES = 20;
constexpr int MAX_SCROLL_STEPS = 100;
/// Frames in which a target must not move before it is touched.
constexpr int STILL_FRAMES = 2;
/// Something that bobs for ever is touched after this many frames.
constexpr int MAX_MOVING_FRAMES = 45;
/// How many lines of each kind a report lists.
constexpr size_t MAX_LISTED = 40;

/// Draws the screen into build/screens/<name>.png.
std::pair<Ref<Texture>, std::string> SavePicture(const std::string& name) {
    std::pair<Ref<Texture>, std::string> saved{Graphics::Screenshot(),
                                               fmt::format("{}/build/screens/{}.png", TSUDOI_SOURCE_DIR, name)};
    SavePng(*saved.first, saved.second);
    return saved;
}

/// The middle first.
std::string Listed(std::string_view title, std::vector<std::string> lines) {
    if (lines.size() > MAX_LISTED) {
        lines.resize(MAX_LISTED);
        lines.emplace_back("...");
    }
    return fmt::format("{}:\n    {}\n", title, lines.empty() ? "(none)" : Strings::Join(lines, "\n    "));
}

std::vector<std::string> ShownTexts() {
    std::vector<std::string> texts;
    for (const Handle<Node>& root : World::Roots()) {
        std::ranges::move(ReadLabels(*root), std::back_inserter(texts));
    }
    return texts;
}

bool s_IsStopped = false;
/// The interrupt or termination that stopped a shown run; 0 for none, and for a closed window.
volatile std::sig_atomic_t s_StopSignal = 0;

void NoteStop(int signal) {
    s_StopSignal = signal;
}

/// Ctrl+C and a termination each stop a shown run as a closed window does, and the program then ends as that signal
/// ends a program, so that whoever started it sees an interrupted run rather than a failed one.
void ListenForStops() {
    struct sigaction action {};
    action.sa_handler = NoteStop;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM}) {
        sigaction(signal, &action, nullptr);
    }
}

/// Closing the window, Ctrl+C and a termination all reach a shown run as a quit. The test ends there by an exception,
/// so that what it holds (its data folder, the sound device) is let go as after any failure, and no test after it
/// starts.
[[noreturn]] void StopShownRun() {
    s_IsStopped = true;
    throw std::runtime_error("Stopped: the window was closed, or the run was interrupted or told to end.");
}

/// Prints as the result printer that it holds, up to a stop: a stop was asked for, so the test that it ended and those
/// left out are no failures to report. Once everything is let go, the program says "Stopped." and ends as stopped, or,
/// where something failed before the stop, as failed.
class QuietAfterAStop : public testing::TestEventListener {
    using Listener = testing::TestEventListener;
    using All = testing::UnitTest;
    using Suite = testing::TestSuite;
    using Info = testing::TestInfo;

public:
    explicit QuietAfterAStop(Listener* printer) : m_Printer(printer) {}

private:
    template <typename... Parameters, typename... Arguments>
    void Print(void (Listener::*event)(Parameters...), const Arguments&... arguments) {
        if (!s_IsStopped) {
            (m_Printer.get()->*event)(arguments...);
        }
    }

    void OnTestProgramStart(const All& all) override { Print(&Listener::OnTestProgramStart, all); }
    void OnTestIterationStart(const All& all, int turn) override { Print(&Listener::OnTestIterationStart, all, turn); }
    void OnEnvironmentsSetUpStart(const All& all) override { Print(&Listener::OnEnvironmentsSetUpStart, all); }
    void OnEnvironmentsSetUpEnd(const All& all) override { Print(&Listener::OnEnvironmentsSetUpEnd, all); }
    void OnTestSuiteStart(const Suite& suite) override { Print(&Listener::OnTestSuiteStart, suite); }
    void OnTestCaseStart(const Suite& suite) override { Print(&Listener::OnTestCaseStart, suite); }
    void OnTestStart(const Info& test) override { Print(&Listener::OnTestStart, test); }
    void OnTestDisabled(const Info& test) override { Print(&Listener::OnTestDisabled, test); }
    void OnTestPartResult(const testing::TestPartResult& result) override {
        m_HasFailed = m_HasFailed || (!s_IsStopped && result.failed());
        Print(&Listener::OnTestPartResult, result);
    }
    void OnTestEnd(const Info& test) override {
        // The flag is set once the test is over, since a test puts back every flag that it changed.
        if (s_IsStopped) {
            GTEST_FLAG_SET(fail_fast, true);
        }
        Print(&Listener::OnTestEnd, test);
    }
    void OnTestSuiteEnd(const Suite& suite) override { Print(&Listener::OnTestSuiteEnd, suite); }
    void OnTestCaseEnd(const Suite& suite) override { Print(&Listener::OnTestCaseEnd, suite); }
    void OnEnvironmentsTearDownStart(const All& all) override { Print(&Listener::OnEnvironmentsTearDownStart, all); }
    void OnEnvironmentsTearDownEnd(const All& all) override { Print(&Listener::OnEnvironmentsTearDownEnd, all); }
    void OnTestIterationEnd(const All& all, int turn) override { Print(&Listener::OnTestIterationEnd, all, turn); }
    void OnTestProgramEnd(const All& all) override {
        if (!s_IsStopped) {
            m_Printer->OnTestProgramEnd(all);
            return;
        }
        if (m_HasFailed) {
            fmt::print("It failed before it was stopped: see above.\n");
        }
        fmt::print("Stopped.\n");
        std::fflush(nullptr);
        if (const int signal = s_StopSignal) {
            std::signal(signal, SIG_DFL);
            std::raise(signal);
        }
        std::exit(m_HasFailed ? EXIT_FAILURE : EXIT_SUCCESS);
    }

    std::unique_ptr<Listener> m_Printer;
    /// Whether a failure came before the stop.
    bool m_HasFailed = false;
};

} // namespace

void EndStopsQuietly() {
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    if (testing::TestEventListener* printer = listeners.default_result_printer()) {
        listeners.Release(printer);
        listeners.Append(new QuietAfterAStop(printer));
    }
}

Journey::Journey() : m_IsShown(HasTestFlag("--show")) {
    InstallTestContent();
    JobQueue::UseLockstep();
    // A window that the desktop fits to itself measures the screen as it opens; the journey plays at the size that it
    // plays at unseen all the same, which is the size that its looks were approved at.
    const int width = Screen::Width();
    const int height = Screen::Height();
    if (const Status opened = m_IsShown ? Window::Open("Tsudoi") : Status(); !opened) {
        throw std::runtime_error(opened.Error());
    }
    Screen::SetSize(width, height);
    if (m_IsShown) {
        ListenForStops();
    }
    // Shown, it is heard too, as the program is; a machine without a sound device plays it silently.
    if (m_IsShown) {
        AudioEngine::Get().OpenDevice();
    }
}

Journey::~Journey() {
    if (m_IsShown) {
        AudioEngine::Get().CloseDevice();
    }
}

void Journey::Start(const std::string& scene, Line line) {
    m_FirstScene = scene;
    OnStarting();
    const Ref<SceneOperation> load = Scenes::Load(scene);
    if (!load || !RunUntil([&] { return load->IsDone(); }, DEFAULT_WAIT_FRAMES) || load->IsFailed()) {
        Fail(fmt::format("The scene \"{}\" cannot be loaded", scene), line);
    }
}

void Journey::Restart(Line line) {
    const DateTime now = DateTime::UtcNow();
    const TimeSpan zone = Clock::ZoneOffset();
    const int width = Screen::Width();
    const int height = Screen::Height();
    World::Quit();
    TestDevice::Restart();
    JobQueue::UseLockstep();
    Clock::Simulate(now, zone);
    Screen::SetSize(width, height);
    Start(m_FirstScene, line);
}

void Journey::Resize(int width, int height) {
    Screen::SetSize(width, height);
    RunFrames(2);
}

void Journey::Tap(const Target& target) {
    TapAt(WaitUntilTouchable(target));
}

void Journey::Hold(const Target& target, float seconds) {
    const Vector2 point = WaitUntilTouchable(target);
    Stroke(point, point, 0, CeilToInt(seconds / FRAME_SECONDS));
}

void Journey::Drag(const Target& target, Vector2 by) {
    const Vector2 point = WaitUntilTouchable(target);
    Stroke(point, point + by, DRAG_FRAMES, REST_FRAMES);
}

void Journey::Flick(const Target& target, Vector2 by) {
    const Vector2 point = WaitUntilTouchable(target);
    Stroke(point, point + by, FLICK_FRAMES, 0);
}

void Journey::DragSlider(const Target& target, float share) {
    const Handle<Slider> slider = Get<Slider>(target);
    WaitForReach(Target(slider->GetNode(), target.Where()));
    const auto onScreen = [&](float value) {
        const Handle<Camera> camera = slider->GetComponentInParent<Canvas>()->EventCamera();
        return RectUtility::WorldToScreen(slider->Track()->TransformPoint(Vector3(slider->PointOnTrack(value))),
                                          camera);
    };
    // At its very ends the track's edge may lie just outside what takes touches.
    constexpr float INSIDE = 0.001f;
    const float from = Clamp(slider->NormalizedValue(), INSIDE, 1 - INSIDE);
    const Vector2 start = onScreen(from);
    Stroke(start, onScreen(share) + start - onScreen(slider->NormalizedValue()), DRAG_FRAMES, 0);
}

void Journey::ScrollTo(const Target& list, const Target& wanted, Vector2 step) {
    WaitUntilTouchable(list);
    for (int steps = 0; !CanTouch(wanted); ++steps) {
        if (steps == MAX_SCROLL_STEPS) {
            Fail(fmt::format("Scrolling did not bring up {}: {}", wanted.Describe(), Explain(wanted)), wanted.Where());
        }
        Drag(list, step);
    }
}

void Journey::Type(const Target& target, std::string_view text) {
    const Handle<InputField> field = Get<InputField>(target);
    Tap(Target(field->GetNode(), target.Where()));
    if (!field->IsFocused()) {
        Fail(target.Describe() + " did not take the keyboard", target.Where());
    }
    InputFeed::PressKey(EditKey::End);
    for (size_t i = Utf8::Decode(field->GetText()).size(); i > 0; --i) {
        InputFeed::PressKey(EditKey::Backspace);
    }
    InputFeed::Type(text);
    RunFrames();
    InputFeed::PressBack();
    RunFrames();
}

void Journey::TapAt(Vector2 screenPoint) {
    Stroke(screenPoint, screenPoint, 0, 1);
}

void Journey::TapRegardless(const Target& target) {
    TapAt(RectUtility::ScreenRect(WaitFor(target)).Center());
}

void Journey::Back() {
    InputFeed::PressBack();
    RunFrames(2);
}

void Journey::Stroke(Vector2 from, Vector2 to, int moveFrames, int restFrames) {
    InputFeed::Press(FINGER, from);
    RunFrames();
    for (int frame = 1; frame <= moveFrames; ++frame) {
        InputFeed::Move(FINGER, Lerp(from, to, static_cast<float>(frame) / moveFrames));
        RunFrames();
    }
    RunFrames(restFrames);
    InputFeed::Release(FINGER, to);
    // The second frame is one without a finger, as there is between any two real touches.
    RunFrames(2);
}

void Journey::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        if (const auto writer = SystemFileWriteManager::Inst()) {
            writer->WaitForDisk();
        }
        if (!m_IsShown) {
            World::RunFrame(FRAME_SECONDS);
            std::this_thread::sleep_for(m_Pause);
            continue;
        }
        // Shown, the play keeps to the clock: a frame that is late is played without being drawn, so a machine that
        // draws slowly shows fewer pictures rather than a slower game. One in four is drawn all the same, and a
        // stall of more than a second is not made up.
        constexpr int MOST_UNDRAWN = 3;
        const auto period = std::chrono::milliseconds(RoundToInt(FRAME_SECONDS * 1000));
        const auto now = std::chrono::steady_clock::now();
        const bool isLate = now > m_NextFrameTime + period;
        if (!isLate) {
            std::this_thread::sleep_until(m_NextFrameTime);
        }
        m_NextFrameTime = now - m_NextFrameTime > std::chrono::seconds(1) ? now + period : m_NextFrameTime + period;
        if (SdlInput::DiscardEvents() || s_StopSignal) {
            StopShownRun();
        }
        if (isLate && m_UndrawnFrames < MOST_UNDRAWN) {
            ++m_UndrawnFrames;
            World::RunFrame(FRAME_SECONDS);
            continue;
        }
        m_UndrawnFrames = 0;
        // At the journey's size, which may be another than the window's.
        World::RunFrame(FRAME_SECONDS, Graphics::DrawFrameToFit);
        Window::Get().Present();
    }
}

void Journey::RunSeconds(float seconds) {
    RunFrames(RoundToInt(seconds / FRAME_SECONDS));
}

bool Journey::RunUntil(const std::function<bool()>& done, int maxFrames) {
    // A page is laid out by a process of its own, in real time, which the frames of the lockstep do not take: frames
    // that pass while a page shown is being laid out count only once they have taken longer than a loaded machine
    // takes for a page.
    constexpr auto MOST_FOR_PAGES = REAL_TIME_WAIT;
    std::chrono::steady_clock::duration forPages{};
    for (int frame = 0; !done();) {
        if (frame == maxFrames) {
            return false;
        }
        const Handle<Node> pane = Node::FindInWorld("WebView");
        const Handle<WebView> view = pane && pane->IsActiveInHierarchy() ? pane->GetComponent<WebView>() : nullptr;
        const auto start = std::chrono::steady_clock::now();
        RunFrames();
        if (view && view->IsLoading() && forPages < MOST_FOR_PAGES) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            forPages += std::chrono::steady_clock::now() - start;
        } else {
            ++frame;
        }
    }
    return true;
}

void Journey::WaitUntil(std::string_view what, const std::function<bool()>& done, int maxFrames, Line line) {
    if (!RunUntil(done, maxFrames)) {
        Fail(fmt::format("Gave up waiting for {} after {} frames", what, maxFrames), line);
    }
}

Handle<Node> Journey::WaitFor(const Target& target, int maxFrames) {
    if (!RunUntil([&] { return Shows(target); }, maxFrames)) {
        Fail(fmt::format("Gave up waiting for {}: {}", target.Describe(), Explain(target)), target.Where());
    }
    return target.Matches().front();
}

void Journey::WaitUntilGone(const Target& target, int maxFrames) {
    WaitUntil(
        target.Describe() + " to go", [&] { return !Shows(target); }, maxFrames, target.Where());
}

Vector2 Journey::WaitUntilTouchable(const Target& target, int maxFrames) {
    return *WaitForReach(target, maxFrames).point;
}

void Journey::WaitForScene(const std::string& scene, Line line) {
    WaitUntil(
        "the scene " + scene, [&] { return static_cast<bool>(Scenes::Find(scene)); }, DEFAULT_WAIT_FRAMES, line);
}

Journey::Reach Journey::WaitForReach(const Target& target, int maxFrames) {
    Reach reach;
    int stillFrames = 0;
    int reachableFrames = 0;
    const auto isReady = [&] {
        const Reach before = std::exchange(reach, ReachOf(target));
        const bool stays = reach.point && before.point && reach.node == before.node;
        reachableFrames = stays ? reachableFrames + 1 : 0;
        stillFrames = stays && Distance(*reach.point, *before.point) < 0.1f ? stillFrames + 1 : 0;
        return stillFrames >= STILL_FRAMES || reachableFrames >= MAX_MOVING_FRAMES;
    };
    if (!RunUntil(isReady, maxFrames)) {
        Fail(fmt::format("Cannot touch {}: {}", target.Describe(), Explain(target)), target.Where());
    }
    return reach;
}

std::string Journey::ObstacleAt(Vector2 point, const Handle<Node>& node) const {
    const std::vector<PointerHit> hits = EventSystem::RaycastAll(point);
    if (hits.empty() || !EventSystem::IsEnabled()) {
        return "takes no touches";
    }
    if (!Reaches(hits.front().node, node)) {
        return "a touch there lands on " + hits.front().node->Path();
    }
    const Handle<Node> pressed = EventSystem::PressTargetOf(hits.front().node);
    return pressed ? WhyRefused(pressed) : "";
}

Journey::Reach Journey::ReachOf(const Handle<Node>& node) const {
    const std::vector<Vector2> points = PointsToTry(node);
    for (const Vector2 point : points) {
        if (ObstacleAt(point, node).empty()) {
            return {node, point, {}};
        }
    }
    return {node, std::nullopt, points.empty() ? "is off the screen or has no size" : ObstacleAt(points.front(), node)};
}

Journey::Reach Journey::ReachOf(const Target& target) const {
    for (const Handle<Node>& node : target.Matches()) {
        if (Reach reach = ReachOf(node); reach.point) {
            return reach;
        }
    }
    return {};
}

std::string Journey::WhyRefused(const Handle<Node>& pressed) const {
    return RefusalOf(pressed);
}

bool Journey::CanTouch(const Target& target) const {
    return ReachOf(target).point.has_value();
}

bool Journey::ShowsText(std::string_view piece) const {
    return std::ranges::any_of(ShownTexts(), [&](const std::string& text) { return Strings::Contains(text, piece); });
}

std::string Journey::TextOf(const Target& target) {
    return Strings::Join(ReadLabels(*WaitFor(target)), "\n");
}

std::string Journey::Screenshot(const std::string& name, Line line) {
    const auto [picture, path] = SavePicture(name);
    ScreenLooks::Check(name, *picture, path, line);
    return path;
}

std::string Journey::Explain(const Target& target) const {
    std::string text;
    for (const Handle<Node>& node : target.AllMatches()) {
        const std::string obstacle = !node->IsActiveInHierarchy() ? "is inactive"
                                     : !IsShown(*node)            ? "is hidden"
                                                                  : ReachOf(node).obstacle;
        text += fmt::format("\n    {}: {}", node->Path(), obstacle.empty() ? "can be touched only now" : obstacle);
    }
    return text.empty() ? "there is no such thing" : text;
}

std::string Journey::DescribeScreen() const {
    std::vector<std::string> scenes;
    for (const Handle<Scene>& scene : Scenes::Loaded()) {
        scenes.push_back(scene->Name());
    }
    std::vector<Handle<Node>> pressable;
    for (const Handle<Node>& root : World::Roots()) {
        root->Walk(Inactive::Skip, [&](Node& node) {
            if (EventSystem::PressTargetOf(&node) == &node && IsShown(node)) {
                pressable.emplace_back(&node);
            }
            return false;
        });
    }
    std::vector<std::string> touchable;
    for (const Handle<Node>& node : pressable) {
        if (ReachOf(node).point) {
            touchable.push_back(node->Path());
        }
    }
    const std::string state = DescribeState();
    return fmt::format("Frame {}, scenes: {}\n{}{}", Time::FrameCount(), Strings::Join(scenes, ", "), state,
                       state.empty() || state.ends_with('\n') ? "" : "\n") +
           Listed("Can be touched", touchable) + Listed("Texts", ShownTexts());
}

void Journey::Fail(const std::string& problem, const Line& line) {
    std::string picture;
    try {
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        picture = SavePicture(fmt::format("failed/{}.{}", test.test_suite_name(), test.name())).second;
    } catch (const std::runtime_error& error) {
        picture = error.what();
    }
    throw std::runtime_error(
        fmt::format("\n{}:{}: {}\n{}Picture: {}\n", line.file_name(), line.line(), problem, DescribeScreen(), picture));
}

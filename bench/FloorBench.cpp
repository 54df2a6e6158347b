// The floor under every other figure: what a window costs that shows four full-screen layers and does nothing else.
#include "Floor.h"

#include "platform/device/Window.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/SpriteRenderer.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// The environment of this process, ended by a null pointer, which is where the copying loop in the
// constructor stops.
extern char** environ;

namespace {

constexpr int LAYERS = 4;

void AddLayers() {
    const Handle<Camera> camera = Node::Create("Camera")->AddComponent<Camera>();
    camera->GetNode()->SetPosition({0, 0, -10});
    camera->SetOrthographic(true);
    // The size is half the view's height in world units, so the view is as high as a sprite of the
    // screen's height.
    camera->SetOrthographicSize(Screen::Size().y / 2 / Sprite::DEFAULT_PIXELS_PER_UNIT);

    // The layers share this one texture of the screen's size, each through a sprite of its own.
    const auto picture = MakeRef<Texture>(Screen::Width(), Screen::Height());
    std::ranges::fill(picture->EditPixels(), 0x80);
    for (int i = 0; i < LAYERS; ++i)
        Node::Create("Layer")->AddComponent<SpriteRenderer>()->SetSprite(MakeRef<Sprite>(picture));
}

void DrawAndWait() {
    World::RunFrame(Time::FIXED_STEP, Graphics::DrawFrame);
    Window::Get().Present();
    Graphics::Finish();
}

double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string word;
    // Without the label the stream runs out and the loop ends. The number read after it then stays
    // 0, and so does the result.
    while (status >> word && word != "VmRSS:") {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

/// Includes opening the context, as long as nothing has drawn before it. Its processor time, all threads counted, is
/// the counter `cpu_ms`.
void FloorFirstFrame(benchmark::State& state) {
    double cpuMs = 0;
    for (auto _ : state) {
        const double cpuBefore = ProcessCpuMilliseconds();
        AddLayers();
        DrawAndWait();
        cpuMs = ProcessCpuMilliseconds() - cpuBefore;
    }
    state.counters["cpu_ms"] = cpuMs;
    state.counters["MB"] = ResidentMegabytes();
    World::Reset();
}
// One iteration only: a second would add four more layers and find the context already open.
BENCHMARK(FloorFirstFrame)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

constexpr const char* ON_CALL_VARIABLE = "TSUDOI_FLOOR_ON_CALL";

// Leaves -1 behind, so that closing the same end again does nothing.
void ClosePipe(int& end) {
    if (end >= 0)
        close(std::exchange(end, -1));
}

} // namespace

// One pipe carries calls to the child, the other its answers back. All four ends close on exec,
// and only the duplicates on the child's standard input and output survive. Had the child kept a
// writing end of its own input, it would never see that input end, and the destructor would wait
// forever.
FloorOnCall::FloorOnCall() {
    int calls[2];
    int answers[2];
    if (pipe2(calls, O_CLOEXEC) != 0 || pipe2(answers, O_CLOEXEC) != 0)
        throw std::runtime_error("the floor's pipes cannot be opened");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, calls[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, answers[1], STDOUT_FILENO);
    // The list is complete before any pointer into it is taken, since growth would move the
    // strings.
    std::vector<std::string> variables{std::string(ON_CALL_VARIABLE) + "=1"};
    for (char** variable = environ; *variable; ++variable)
        variables.emplace_back(*variable);
    std::vector<char*> environment;
    for (std::string& variable : variables)
        environment.push_back(variable.data());
    environment.push_back(nullptr);
    std::string program = "/proc/self/exe";
    char* arguments[] = {program.data(), nullptr};
    // posix_spawn returns the error number itself, which is why strerror gets the result and not
    // errno.
    const int failed = posix_spawn(&m_Pid, program.c_str(), &actions, nullptr, arguments, environment.data());
    posix_spawn_file_actions_destroy(&actions);
    close(calls[0]);
    // While this process held a writing end of the answers, reading them would block, not end,
    // once the child had died.
    close(answers[1]);
    m_Calls = calls[1];
    m_Answers = answers[0];
    if (failed != 0) {
        // The destructor does not run after a throw from here, so the pipes are closed by hand.
        m_Pid = -1;
        ClosePipe(m_Calls);
        ClosePipe(m_Answers);
        throw std::runtime_error(fmt::format("the floor cannot be started: {}", std::strerror(failed)));
    }
}

// The order matters: closing the calls ends the loop in Serve, and only then can the wait for the
// child return.
FloorOnCall::~FloorOnCall() {
    ClosePipe(m_Calls);
    ClosePipe(m_Answers);
    if (m_Pid > 0)
        waitpid(m_Pid, nullptr, 0);
}

// Blocks until the child has drawn all the frames: a call of "600 30" takes about twenty seconds.
FloorOnCall::Frames FloorOnCall::MeasureFrames(int frames, int framesPerSecond) {
    const std::string call = fmt::format("{} {}\n", frames, framesPerSecond);
    if (write(m_Calls, call.data(), call.size()) != static_cast<ssize_t>(call.size()))
        throw std::runtime_error("the floor does not take calls");
    std::string answer;
    char character = 0;
    // Reads byte by byte up to the line's end. If the child dies the loop ends too, and an answer
    // without a space is refused below.
    while (read(m_Answers, &character, 1) == 1 && character != '\n')
        answer += character;
    const size_t space = answer.find(' ');
    const std::optional<double> milliseconds = Strings::ParseDouble(answer.substr(0, space));
    const std::optional<double> cpuMilliseconds =
        space == std::string::npos ? std::nullopt : Strings::ParseDouble(answer.substr(space + 1));
    if (!milliseconds || !cpuMilliseconds)
        throw std::runtime_error(fmt::format("the floor answered '{}'", answer));
    return {*milliseconds, *cpuMilliseconds};
}

bool FloorOnCall::IsCalled() {
    return std::getenv(ON_CALL_VARIABLE) != nullptr;
}

int FloorOnCall::Serve() {
    AddLayers();
    // A first frame before any call, so that opening the context does not count in the measured
    // ones.
    DrawAndWait();
    using Clock = std::chrono::steady_clock;
    // At the pace of the game's frame loop, which sleeps until the next frame is due: a device kept busy without a
    // break would be timed otherwise than one that rests between frames.
    for (int frames = 0, rate = 0; std::cin >> frames >> rate && frames > 0;) {
        // A rate of 30 gives about 33.3 ms. The lower bound of 1 keeps a rate of zero from
        // dividing by zero.
        const auto period = Clock::duration(std::chrono::seconds(1)) / std::max(rate, 1);
        std::vector<double> times;
        std::vector<double> cpuTimes;
        Clock::time_point next = Clock::now();
        for (int i = 0; i < frames; ++i) {
            const Clock::time_point start = Clock::now();
            const double cpuStart = ProcessCpuMilliseconds();
            DrawAndWait();
            cpuTimes.push_back(ProcessCpuMilliseconds() - cpuStart);
            const Clock::time_point end = Clock::now();
            times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
            // A late frame moves the schedule on instead of being caught up. With a period of 33
            // ms, a first frame of 50 ms puts the next start at 50, and the one after is due at
            // 83.
            next = std::max(next + period, end);
            std::this_thread::sleep_until(next);
        }
        // The flush matters: the caller blocks on this line, and output to a pipe would otherwise
        // stay in the buffer.
        std::cout << Median(times) << ' ' << Median(cpuTimes) << std::endl;
    }
    World::Reset();
    return EXIT_SUCCESS;
}

// Works on its own copy, because nth_element reorders. An even count gives the upper of the two
// middle values: 4, 1, 3, 2 gives 3.
double Median(std::vector<double> values) {
    std::ranges::nth_element(values, values.begin() + Count(values) / 2);
    return values[values.size() / 2];
}

double ProcessCpuMilliseconds() {
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

// The file's first number is the one-minute average. If it cannot be read, the result is 0.
double LoadAverage() {
    std::ifstream file("/proc/loadavg");
    double load = 0;
    file >> load;
    return load;
}

#include "platform/scene/World.h"

#include "platform/device/Files.h"
#include "platform/device/ReadTally.h"
#include "platform/scene/QuitHold.h"
#include "platform/scene/SceneTree.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Account {
    bool isOn = false;
    std::vector<FrameStep> steps;
    /// The slowest file that the last frame read, which its step names.
    std::string slowestFile;
    std::string slowestWrite;
    std::string slowestLook;
};

Account s_Account;

/// Registered before main, so kept for the whole process.
std::unordered_map<void (*)(), std::string_view>& ServiceNames() {
    static std::unordered_map<void (*)(), std::string_view> names;
    return names;
}

/// Runs `call` with the step that it may fill in, and adds that to the frame's account while the account is on.
template <class Call>
void Accounted(std::string_view name, Call&& call) {
    if (!s_Account.isOn) {
        call(static_cast<FrameStep*>(nullptr));
        return;
    }
    FrameStep step{.name = name};
    const Clock::time_point start = Clock::now();
    call(&step);
    step.milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    s_Account.steps.push_back(step);
}

struct Loop {
    int targetFrameRate = 60;
    bool isQuitRequested = false;
    std::function<bool()> quitHold;
};

Loop s_Loop;

/// A service with the name that the account gives it, looked up once as it is registered rather than at each run of
/// it (each frame's lookups were a seventieth of the battle's frame of work, account or no account).
struct Service {
    void (*step)();
    std::string_view name;
};

std::vector<Service>& ServicesOf(FramePhase phase) {
    static std::array<std::vector<Service>, ToInt(FramePhase::Count)> services;
    return services[ToInt(phase)];
}

void RunServices(FramePhase phase) {
    for (const Service& service : ServicesOf(phase)) {
        Accounted(service.name, [&service](FrameStep*) { World::Guard(nullptr, service.step); });
    }
}

void StartPending(SceneTree& tree) {
    Accounted("start", [&](FrameStep*) { tree.StartPending(); });
}

void AccountFiles(const char* name, const Files::ReadTally& tally, std::string& slowest) {
    if (tally.files > 0) {
        slowest = tally.slowest;
        s_Account.steps.push_back({.name = name,
                                   .milliseconds = tally.milliseconds,
                                   .count = tally.files,
                                   .slowest = slowest,
                                   .slowestMs = tally.slowestMs});
    }
}

/// The files that this thread read, wrote and looked at in the frame, as steps of their own at its end: a frame that
/// waits for the disk names the file, a save's write among them.
void AccountReads() {
    AccountFiles("file reads", Files::Tally(), s_Account.slowestFile);
    AccountFiles("file writes", Files::WriteTally(), s_Account.slowestWrite);
    AccountFiles("file looks", Files::LookTally(), s_Account.slowestLook);
}

} // namespace

ON_RUN_RESET {
    s_Account = {};
    Files::StopTally();
}

void FrameAccount::SetOn(bool on) {
    s_Account.isOn = on;
    s_Account.steps.clear();
    on ? Files::StartTally() : Files::StopTally();
}

bool FrameAccount::IsOn() {
    return s_Account.isOn;
}

const std::vector<FrameStep>& FrameAccount::LastSteps() {
    return s_Account.steps;
}

bool FrameAccount::AddService(FramePhase phase, void (*step)(), std::string_view name) {
    ServiceNames()[step] = name;
    return World::AddService(phase, step);
}

std::string_view FrameAccount::NameOf(void (*step)()) {
    const auto found = ServiceNames().find(step);
    return found == ServiceNames().end() ? "service" : found->second;
}

bool World::AddService(FramePhase phase, void (*step)()) {
    // `FrameAccount::AddService` names it first.
    ServicesOf(phase).push_back({step, FrameAccount::NameOf(step)});
    return true;
}

void World::RunFrame(float realSeconds, const std::function<void()>& draw) {
    SceneTree& tree = SceneTree::Get();
    s_Account.steps.clear();
    if (s_Account.isOn) {
        Files::StartTally();
    }
    Time::Advance(realSeconds);
    RunServices(FramePhase::Input);
    RunServices(FramePhase::Loading);
    Accounted("scene loads", [](FrameStep*) { Guard(nullptr, Scenes::Step); });
    StartPending(tree);
    Accounted("fixed", [&](FrameStep* step) {
        while (Time::TakeFixedStep()) {
            tree.Tick(Component::FixedTick, step);
        }
    });
    RunServices(FramePhase::Events);
    StartPending(tree);
    Accounted("update", [&](FrameStep* step) { tree.Tick(Component::UpdateTick, step); });
    Accounted("routines", [&](FrameStep* step) { tree.StepRoutines(false, step); });
    RunServices(FramePhase::Animation);
    StartPending(tree);
    Accounted("late", [&](FrameStep* step) { tree.Tick(Component::LateTick, step); });
    RunServices(FramePhase::Layout);
    RunServices(FramePhase::Audio);
    if (draw) {
        Accounted("draw", [&](FrameStep*) { Guard(nullptr, draw); });
    }
    Accounted("end routines", [&](FrameStep* step) { tree.StepRoutines(true, step); });
    // Counted in nodes, which is what freeing costs.
    Accounted("sweep", [&](FrameStep* step) {
        const int nodes = NodeCount();
        tree.Sweep();
        if (step) {
            step->count = nodes - NodeCount();
        }
    });
    RunServices(FramePhase::End);
    if (s_Account.isOn) {
        AccountReads();
    }
}

void World::SetPaused(bool paused) {
    SceneTree::Get().Broadcast([paused](Component& component) { component.OnPause(paused); });
}

void World::RequestQuit() {
    if (!s_Loop.quitHold || !s_Loop.quitHold())
        s_Loop.isQuitRequested = true;
}
void QuitHold::Set(std::function<bool()> hold) {
    s_Loop.quitHold = std::move(hold);
}
void QuitHold::QuitAnyway() {
    s_Loop.isQuitRequested = true;
}
bool World::IsQuitRequested() {
    return s_Loop.isQuitRequested;
}

void World::Quit() {
    SceneTree::Get().Broadcast([](Component& component) { component.OnQuit(); });
    Reset();
}

void World::Reset() {
    SceneTree::Get().DestroyAll();
    RunReset::RunAll();
    SceneTree::Get().DestroyAll();
    s_Loop = {};
    // The saves of the run, the quitting's among them, are on the disk before the program ends or the next run begins.
    Files::WaitForWrites();
}

int World::TargetFrameRate() {
    return s_Loop.targetFrameRate;
}
void World::SetTargetFrameRate(int framesPerSecond) {
    s_Loop.targetFrameRate = std::max(framesPerSecond, 1);
}
int World::NodeCount() {
    return SceneTree::nodeCount;
}

std::vector<Handle<Node>> World::Roots() {
    std::vector<Handle<Node>> roots = SceneTree::Get().KeptScene().Roots();
    for (const auto& scene : SceneTree::Get().LoadedScenes()) {
        const std::vector<Handle<Node>> more = scene->Roots();
        roots.insert(roots.end(), more.begin(), more.end());
    }
    return roots;
}

namespace {

/// For an empty reference that is a listed field of the component: which one, and what to do about it. Empty otherwise.
std::string EmptyFieldAdvice(const Component& component, const std::exception& error) {
    const auto* empty = dynamic_cast<const EmptyReferenceError*>(&error);
    if (!empty) {
        return {};
    }
    const TypeInfo& type = component.GetType();
    const FieldInfo* field = type.FieldAt(type.FromObject(const_cast<Component*>(&component)), empty->Reference());
    if (!field) {
        return {};
    }
    if (empty->WasSet()) {
        return fmt::format("{} was wired, but what it points at has been destroyed", field->name);
    }
    if (type.IsRequired(field->name)) {
        return fmt::format("{} is not wired: wire it in the layout", field->name);
    }
    return fmt::format("{} is not wired: wire it in the layout or list it in REQUIRED", field->name);
}

} // namespace

void World::Report(const Component* component, const std::exception& error) {
    if (component) {
        if (const std::string advice = EmptyFieldAdvice(*component, error); !advice.empty()) {
            Log::Error("{} on {}: {}", component->GetType().Name(), component->GetNode()->Path(), advice);
            return;
        }
        Log::Error("{} on {}: {}", component->GetType().Name(), component->GetNode()->Path(), error.what());
    } else {
        Log::Error("{}", error.what());
    }
}

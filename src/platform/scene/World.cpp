#include "platform/scene/World.h"

#include "platform/scene/SceneTree.h"

namespace {

struct Loop {
    int targetFrameRate = 60;
    bool isQuitRequested = false;
};

Loop s_Loop;

std::vector<void (*)()>& ServicesOf(FramePhase phase) {
    static std::array<std::vector<void (*)()>, ToInt(FramePhase::Count)> services;
    return services[ToInt(phase)];
}

void RunServices(FramePhase phase) {
    for (const auto step : ServicesOf(phase)) {
        World::Guard(nullptr, step);
    }
}

} // namespace

bool World::AddService(FramePhase phase, void (*step)()) {
    ServicesOf(phase).push_back(step);
    return true;
}

void World::RunFrame(float realSeconds, const std::function<void()>& draw) {
    SceneTree& tree = SceneTree::Get();
    Time::Advance(realSeconds);
    RunServices(FramePhase::Input);
    RunServices(FramePhase::Loading);
    Guard(nullptr, Scenes::Step);
    tree.StartPending();
    while (Time::TakeFixedStep()) {
        tree.Tick(Component::FixedTick);
    }
    RunServices(FramePhase::Events);
    tree.StartPending();
    tree.Tick(Component::UpdateTick);
    tree.StepRoutines(false);
    RunServices(FramePhase::Animation);
    tree.StartPending();
    tree.Tick(Component::LateTick);
    RunServices(FramePhase::Layout);
    RunServices(FramePhase::Audio);
    if (draw) {
        Guard(nullptr, draw);
    }
    tree.StepRoutines(true);
    tree.Sweep();
    RunServices(FramePhase::End);
}

void World::SetPaused(bool paused) {
    SceneTree::Get().Broadcast([paused](Component& component) { component.OnPause(paused); });
}

void World::RequestQuit() {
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

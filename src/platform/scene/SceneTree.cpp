#include "platform/scene/SceneTree.h"

#include "platform/scene/World.h"

#include "platform/core/PerRun.h"

namespace {

/// Times each of the many that a walk runs in an account's step, which counts them and keeps the slowest, named only
/// then: the name of each of the hundreds that a walk runs, taken before its call, cost a tenth of the frame's own
/// work. One reading of the clock ends one and begins the next, so that a walk of hundreds reads it once for each
/// rather than twice (the readings were a twentieth of the battle's frame of work); what lies between two calls, the
/// walk's own step, is counted in the one before.
class StepClock {
public:
    explicit StepClock(FrameStep& account) : m_Account(account), m_Last(Clock::now()) {}

    /// The one that has just run, named by `name` only if it is the slowest so far.
    template <class Name>
    void Ran(Name&& name) {
        const Clock::time_point now = Clock::now();
        const double milliseconds = std::chrono::duration<double, std::milli>(now - m_Last).count();
        m_Last = now;
        ++m_Account.count;
        if (milliseconds > m_Account.slowestMs) {
            m_Account.slowest = name();
            m_Account.slowestMs = milliseconds;
        }
    }
    /// Leaves what ran since the last out of any one's time.
    void Skip() { m_Last = Clock::now(); }

private:
    using Clock = std::chrono::steady_clock;
    FrameStep& m_Account;
    Clock::time_point m_Last;
};

} // namespace

ON_RUN_RESET {
    SceneTree::tickListSweeps = 0;
}

SceneTree::SceneTree() = default;

SceneTree& SceneTree::Get() {
    // Never destroyed: templates that statics hold may go at any time during exit.
    static SceneTree& tree = *new SceneTree;
    return tree;
}

Scene& SceneTree::ActiveScene() {
    return m_Active ? *m_Active : AddScene("", true);
}

Scene& SceneTree::AddScene(std::string name, bool makeActive) {
    Scene& scene = *m_Loaded.emplace_back(std::make_unique<Scene>(std::move(name)));
    if (makeActive) {
        m_Active = &scene;
    }
    return scene;
}

void SceneTree::RemoveScene(Scene& scene) {
    // A hook may add a root while the others go.
    while (!scene.Roots().empty()) {
        for (const Handle<Node>& root : scene.Roots()) {
            if (root) {
                DestroyNow(*root);
            }
        }
    }
    std::erase_if(m_Loaded, [&](const std::unique_ptr<Scene>& loaded) { return loaded.get() == &scene; });
    if (!m_Active && !m_Loaded.empty()) {
        m_Active = m_Loaded.front().get();
    }
}

std::unique_ptr<Node> SceneTree::MakeTop(Scene& scene, bool isDormant) {
    std::unique_ptr<Node> top(new Node(""));
    top->m_IsActiveInHierarchy = !isDormant;
    top->m_SceneOfTop = isDormant ? nullptr : &scene;
    return top;
}

Node& SceneTree::MakeNode(std::string name, Node& parent) {
    Node& node = *parent.m_Children.emplace_back(new Node(std::move(name)));
    node.m_Parent = &parent;
    node.m_Layer = parent.m_Layer;
    node.m_IsActiveInHierarchy = parent.m_IsActiveInHierarchy;
    ++nodeCount;
    ++hierarchyVersion;
    ++structureVersion;
    parent.Notify(&Component::OnChildrenChanged);
    return node;
}

std::unique_ptr<Node> SceneTree::Detach(Node& node) {
    Node& parent = *node.m_Parent;
    const auto place = parent.m_Children.begin() + node.SiblingIndex();
    std::unique_ptr<Node> owned = std::move(*place);
    parent.m_Children.erase(place);
    node.m_Parent = nullptr;
    ++hierarchyVersion;
    ++structureVersion;
    parent.Notify(&Component::OnChildrenChanged);
    return owned;
}

void SceneTree::Move(Node& node, Node& parent, Keep keep) {
    const Vector3 position = node.Position();
    const Quaternion rotation = node.Rotation();
    const Vector3 scale = node.WorldScale();
    parent.m_Children.push_back(Detach(node));
    node.m_Parent = &parent;
    ++structureVersion;
    node.MarkMoved();
    node.RefreshRect();
    if (keep == Keep::World) {
        const Vector3 above = parent.WorldScale();
        const auto ratio = [&](int axis) {
            return above[axis] == 0 ? node.m_LocalScale[axis] : scale[axis] / above[axis];
        };
        node.SetLocalScale({ratio(0), ratio(1), ratio(2)});
        node.SetRotation(rotation);
        node.SetPosition(position);
    }
    parent.Notify(&Component::OnChildrenChanged);
    node.NotifyTree(&Component::OnParentChanged);
}

void SceneTree::UpdateActiveFlags(Node& node, std::vector<Handle<Component>>& affected) {
    const bool isActive =
        node.m_IsActiveSelf && !node.m_IsDying && node.m_Parent && node.m_Parent->m_IsActiveInHierarchy;
    if (isActive == node.m_IsActiveInHierarchy) {
        return;
    }
    node.m_IsActiveInHierarchy = isActive;
    for (const auto& component : node.m_Components) {
        affected.emplace_back(component.get());
        if (!isActive) {
            StopRoutines(*component);
        }
    }
    for (const auto& child : node.m_Children) {
        UpdateActiveFlags(*child, affected);
    }
}

void SceneTree::SortByExecutionOrder(std::vector<Handle<Component>>& components) {
    std::erase(components, nullptr);
    const auto goesFirst = [](const Handle<Component>& a, const Handle<Component>& b) {
        return a->ExecutionOrder() < b->ExecutionOrder();
    };
    if (!std::is_sorted(components.begin(), components.end(), goesFirst)) {
        std::stable_sort(components.begin(), components.end(), goesFirst);
    }
}

void SceneTree::Refresh(Node& node) {
    const Handle<Node> only[] = {&node};
    Refresh(only);
}

void SceneTree::Refresh(std::span<const Handle<Node>> nodes) {
    ++hierarchyVersion;
    // Nodes are switched on and off every frame in a scrolled list, so the list of those affected keeps its storage.
    // A hook may switch nodes again meanwhile; that refresh finds the storage taken and makes its own.
    std::vector<Handle<Component>> affected = std::exchange(m_AffectedStorage, {});
    affected.clear();
    for (const Handle<Node>& node : nodes) {
        UpdateActiveFlags(*node, affected);
    }
    SortByExecutionOrder(affected);
    for (const Handle<Component>& component : affected) {
        if (component) {
            Reconcile(*component);
        }
    }
    affected.clear();
    m_AffectedStorage = std::move(affected);
}

void SceneTree::Reconcile(Component& component) {
    // Every hook may switch or destroy anything, so each step looks again.
    const auto isOnActiveNode = [&] { return component.m_Node->m_IsActiveInHierarchy && !component.m_IsDying; };
    if (!component.m_IsCreated && isOnActiveNode() && !component.m_Node->IsDoomed()) {
        component.m_IsCreated = true;
        World::Guard(&component, [&] { component.OnCreate(); });
    }
    const bool shouldLive = component.m_IsCreated && component.m_IsEnabled && isOnActiveNode();
    if (shouldLive == component.m_IsLive) {
        return;
    }
    ++hierarchyVersion;
    component.m_IsLive = shouldLive;
    if (!shouldLive) {
        m_MayHaveLeft = true;
        World::Guard(&component, [&] { component.OnDisable(); });
        return;
    }
    if (component.m_IsStarted) {
        Enlist(component);
    } else {
        m_AwaitingStart.emplace_back(&component);
    }
    World::Guard(&component, [&] { component.OnEnable(); });
}

SceneTree::TickList& SceneTree::ListOf(Component::Tick tick) {
    return m_TickLists[std::countr_zero(unsigned{tick})];
}

void SceneTree::Enlist(Component& component) {
    for (const Component::Tick tick : {Component::FixedTick, Component::UpdateTick, Component::LateTick}) {
        if (!(component.m_WantedTicks & ~component.m_ListedTicks & tick)) {
            continue;
        }
        TickList& list = ListOf(tick);
        list.isUnsorted |=
            !list.components.empty() && component.ExecutionOrder() < list.components.back()->ExecutionOrder();
        list.components.push_back(&component);
        component.m_ListedTicks |= tick;
    }
}

void SceneTree::StartPending() {
    while (!m_AwaitingStart.empty()) {
        std::vector<Handle<Component>> batch = std::exchange(m_AwaitingStart, {});
        SortByExecutionOrder(batch);
        for (const Handle<Component>& handle : batch) {
            Component* component = handle.Get();
            if (component && component->m_IsLive && !component->m_IsStarted && !component->m_Node->IsDoomed()) {
                component->m_IsStarted = true;
                Enlist(*component);
                World::Guard(component, [&] { component->OnStart(); });
            }
        }
    }
}

void SceneTree::Tick(Component::Tick tick, FrameStep* account) {
    TickList& list = ListOf(tick);
    if (std::exchange(list.isUnsorted, false)) {
        std::stable_sort(list.components.begin(), list.components.end(), [](const Component* a, const Component* b) {
            return a->ExecutionOrder() < b->ExecutionOrder();
        });
    }
    const auto hook = tick == Component::FixedTick    ? &Component::FixedUpdate
                      : tick == Component::UpdateTick ? &Component::Update
                                                      : &Component::LateUpdate;
    // Those that join during the walk wait for the next one.
    const size_t count = list.components.size();
    std::optional<StepClock> clock;
    if (account) {
        clock.emplace(*account);
    }
    // What the walk itself costs is mostly reaching each component, scattered through memory: the one after next is
    // asked for while this one runs.
    constexpr size_t AHEAD = 2;
    for (size_t i = 0; i < count; ++i) {
        if (i + AHEAD < count) {
            __builtin_prefetch(&list.components[i + AHEAD]->m_IsLive);
        }
        Component* component = list.components[i];
        if (!component->m_IsLive) {
            continue;
        }
        World::Guard(component, [&] { (component->*hook)(); });
        if (clock) {
            // A component that destroys itself stays in memory until the sweep, and so does its type.
            clock->Ran([&]() -> std::string_view { return component->GetType().Name(); });
        }
        // A component that has not written the hook says so by running it. Destroyed, it stays in memory until the
        // sweep.
        m_MayHaveLeft |= !(component->m_WantedTicks & tick);
    }
}

void SceneTree::Broadcast(const std::function<void(Component&)>& call) {
    std::vector<Handle<Component>> all;
    for (const Handle<Node>& root : World::Roots()) {
        const auto components = root->GetComponentsInChildren<Component>();
        all.insert(all.end(), components.begin(), components.end());
    }
    SortByExecutionOrder(all);
    for (const Handle<Component>& component : all) {
        if (component && component->m_IsCreated && component->m_Node->m_IsActiveInHierarchy) {
            World::Guard(component.Get(), [&] { call(*component); });
        }
    }
}

void SceneTree::DestroyLater(const Handle<Object>& target, float delay) {
    m_Dooms.push_back({target, delay});
}

void SceneTree::Retire(Component& component) {
    component.m_IsDying = true;
    Reconcile(component);
    StopRoutines(component);
    if (std::exchange(component.m_IsCreated, false)) {
        World::Guard(&component, [&] { component.OnDestroy(); });
    }
}

void SceneTree::EndLives(Node& node) {
    --nodeCount;
    node.m_IsDying = true;
    node.EndLife();
    for (const auto& component : node.m_Components) {
        component->EndLife();
    }
    for (const auto& child : node.m_Children) {
        EndLives(*child);
    }
}

void SceneTree::DestroyNow(Node& node) {
    if (std::exchange(node.m_IsDying, true)) {
        return;
    }
    const Handle<Node> handle = &node;
    Refresh(node);
    for (const Handle<Component>& component : node.GetComponentsInChildren<Component>(Inactive::Include)) {
        if (component) {
            Retire(*component);
        }
    }
    // A hook may have destroyed a node above, and this one with it.
    if (handle) {
        m_Remains.push_back(Detach(node));
        EndLives(node);
    }
}

void SceneTree::DestroyNow(Component& component) {
    if (component.m_IsDying) {
        return;
    }
    Retire(component);
    component.EndLife();
    auto& siblings = component.m_Node->m_Components;
    const auto place =
        std::find_if(siblings.begin(), siblings.end(), [&](const auto& owned) { return owned.get() == &component; });
    m_Remains.push_back(std::move(*place));
    siblings.erase(place);
    ++hierarchyVersion;
    ++structureVersion;
}

void SceneTree::DestroyAll() {
    while (!m_Loaded.empty() || !m_Kept.Roots().empty()) {
        if (m_Loaded.empty()) {
            DestroyNow(*m_Kept.Roots().back());
        } else {
            RemoveScene(*m_Loaded.back());
        }
    }
    while (!m_Dormant.Roots().empty()) {
        DestroyNow(*m_Dormant.Roots().back());
    }
    m_Dooms.clear();
    m_AwaitingStart.clear();
    Sweep();
}

void SceneTree::Sweep() {
    for (size_t i = 0; i < m_Dooms.size(); ++i) {
        Doom& doom = m_Dooms[i];
        const bool isDue = doom.delay <= 0;
        doom.delay -= Time::Delta();
        if (const Handle<Object> target = isDue ? doom.target : nullptr; target.As<Node>()) {
            DestroyNow(*target.As<Node>());
        } else if (target) {
            DestroyNow(*target.As<Component>());
        }
    }
    std::erase_if(m_Dooms, [](const Doom& doom) { return !doom.target; });
    std::erase_if(m_Routines, [](const Ref<RunningRoutine>& running) { return running->isStopped; });
    // A destructor may destroy more. What is freed is off the lists first.
    do {
        if (!std::exchange(m_MayHaveLeft, false) && m_Remains.empty()) {
            continue;
        }
        ++tickListSweeps;
        for (const Component::Tick tick : {Component::FixedTick, Component::UpdateTick, Component::LateTick}) {
            std::erase_if(ListOf(tick).components, [tick](Component* component) {
                const bool leaves = !component->m_IsLive || !(component->m_WantedTicks & tick);
                component->m_ListedTicks &= leaves ? ~tick : ~0;
                return leaves;
            });
        }
    } while (!std::exchange(m_Remains, {}).empty());
}

RoutineHandle SceneTree::StartRoutine(Component& owner, Routine routine) {
    if (!owner.m_Node->m_IsActiveInHierarchy || owner.m_IsDying) {
        Log::Warning("{}: a routine cannot start on an inactive node", owner.m_Node->Path());
        return {};
    }
    const auto running = MakeRef<RunningRoutine>(&owner, std::move(routine));
    owner.m_HasRoutines = true;
    m_Routines.push_back(running);
    Step(*running, false);
    return RoutineHandle(running);
}

void SceneTree::StopRoutines(Component& owner) {
    if (!std::exchange(owner.m_HasRoutines, false)) {
        return;
    }
    for (const Ref<RunningRoutine>& running : m_Routines) {
        running->isStopped |= running->owner == &owner;
    }
}

void SceneTree::Step(RunningRoutine& running, bool atEndOfFrame) {
    if (running.isStopped || !running.owner) {
        running.isStopped = true;
        return;
    }
    bool goesOn = false;
    World::Guard(running.owner.Get(), [&] {
        running.routine.Step(atEndOfFrame);
        goesOn = !running.routine.IsDone();
    });
    running.isStopped |= !goesOn;
}

void SceneTree::StepRoutines(bool atEndOfFrame, FrameStep* account) {
    const size_t count = m_Routines.size();
    std::optional<StepClock> clock;
    if (account) {
        clock.emplace(*account);
    }
    for (size_t i = 0; i < count; ++i) {
        RunningRoutine& running = *m_Routines[i];
        if (!clock || running.isStopped || !running.owner) {
            Step(running, atEndOfFrame);
            if (clock) {
                clock->Skip();
            }
            continue;
        }
        // Its owner may be gone once it steps.
        const std::string_view name = running.owner->GetType().Name();
        Step(running, atEndOfFrame);
        clock->Ran([name] { return name; });
    }
}

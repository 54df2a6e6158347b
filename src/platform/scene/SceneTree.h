#pragma once

#include "platform/scene/FrameAccount.h"

#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"

struct RunningRoutine {
    Handle<Component> owner;
    Routine routine;
    bool isStopped = false;
};

/// The inside of platform/scene: who owns which node, and when each hook runs. Nothing else includes it.
class SceneTree {
public:
    static SceneTree& Get();
    SceneTree();

    Scene& ActiveScene();
    Scene& KeptScene() { return m_Kept; }
    Scene& DormantScene() { return m_Dormant; }
    const std::vector<std::unique_ptr<Scene>>& LoadedScenes() const { return m_Loaded; }
    Scene& AddScene(std::string name, bool makeActive);
    void RemoveScene(Scene& scene);
    static std::unique_ptr<Node> MakeTop(Scene& scene, bool isDormant);
    static Node& TopOf(Scene& scene) { return *scene.m_Top; }

    static Node& MakeNode(std::string name, Node& parent);
    /// Moves a node without running the hooks of activation; Refresh does that.
    static void Move(Node& node, Node& parent, Keep keep);
    /// Brings the trees' active flags up to date, then runs the hooks that follow from the changes.
    void Refresh(std::span<const Handle<Node>> nodes);
    void Refresh(Node& node);
    void Reconcile(Component& component);

    void DestroyLater(const Handle<Object>& target, float delay);
    void DestroyNow(Node& node);
    void DestroyNow(Component& component);
    void DestroyAll();
    /// Carries out what is due, and frees what was destroyed in this frame.
    void Sweep();

    void StartPending();
    /// With an account, times each component and names the slowest in it.
    void Tick(Component::Tick tick, FrameStep* account = nullptr);
    void Broadcast(const std::function<void(Component&)>& call);

    RoutineHandle StartRoutine(Component& owner, Routine routine);
    void StopRoutines(Component& owner);
    /// With an account, times each routine and names the owner of the slowest in it.
    void StepRoutines(bool atEndOfFrame, FrameStep* account = nullptr);

    static inline uint64_t hierarchyVersion = 0;
    /// Changes whenever any node or component is added or removed, or a node is moved or reordered, but not when one
    /// is switched: what a search that includes inactive nodes finds stays the same while it does not change.
    static inline uint64_t structureVersion = 0;
    static inline int nodeCount = 0;
    /// How many sweeps have gone through the lists of those who tick: one in which none can have left skips them.
    static inline uint64_t tickListSweeps = 0;

private:
    struct Doom {
        Handle<Object> target;
        float delay;
    };
    struct TickList {
        std::vector<Component*> components;
        bool isUnsorted = false;
    };

    TickList& ListOf(Component::Tick tick);
    void UpdateActiveFlags(Node& node, std::vector<Handle<Component>>& affected);
    void Enlist(Component& component);
    void Retire(Component& component);
    static void EndLives(Node& node);
    static std::unique_ptr<Node> Detach(Node& node);
    static void SortByExecutionOrder(std::vector<Handle<Component>>& components);
    static void Step(RunningRoutine& running, bool atEndOfFrame);

    Scene m_Dormant{"", true};
    Scene m_Kept{"Kept"};
    std::vector<std::unique_ptr<Scene>> m_Loaded;
    Handle<Scene> m_Active;

    std::vector<Handle<Component>> m_AwaitingStart;
    /// Lent to each refresh of the active flags.
    std::vector<Handle<Component>> m_AffectedStorage;
    std::array<TickList, 3> m_TickLists;
    /// Set when a component stops living or stops wanting a tick: the next sweep takes it off the lists.
    bool m_MayHaveLeft = false;
    std::vector<Ref<RunningRoutine>> m_Routines;
    std::vector<Doom> m_Dooms;
    /// Destroyed, but kept in memory until the frame ends, so that a method may destroy its own object.
    std::vector<std::unique_ptr<Object>> m_Remains;
};

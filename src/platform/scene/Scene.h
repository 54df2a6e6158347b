#pragma once

#include "platform/core/Routine.h"
#include "platform/scene/Node.h"

/// A named set of root nodes that come and go together.
class Scene : public Tracked {
public:
    explicit Scene(std::string name, bool isDormant = false);

    const std::string& Name() const { return m_Name; }
    std::vector<Handle<Node>> Roots() const { return m_Top->Children(); }
    /// Makes the node one of its roots, keeping its place in the world.
    void Adopt(const Handle<Node>& node);

private:
    friend class SceneTree;

    std::string m_Name;
    std::unique_ptr<Node> m_Top;
};

enum class SceneMode { Single, Additive };

/// Makes a scene's roots, dormant.
using SceneBuilder = std::function<Result<std::vector<Handle<Node>>>()>;

/// How a source makes a scene. `prepare`, when given, is started with the load and gets ready what the build will
/// need, such as the scene's files read on a worker; the build waits until it is done.
struct SceneRecipe {
    SceneBuilder build;
    std::function<Ref<AsyncOperation>()> prepare;

    explicit operator bool() const { return static_cast<bool>(build); }
};

/// A scene on its way in or out.
class SceneOperation : public AsyncOperation {
public:
    /// Also after a failure.
    bool IsDone() const override { return m_IsDone; }
    float Progress() const override { return m_Progress; }
    bool IsFailed() const { return m_IsFailed; }
    /// Of a failed load, what failed it: the system's refusal of its file, or none when the scene itself is at fault.
    const Cause& Why() const { return m_Why; }
    /// While false, the load waits at a progress of 0.9.
    void SetAllowActivation(bool allow) { m_AllowActivation = allow; }
    bool AllowActivation() const { return m_AllowActivation; }
    /// The load needs nothing more than its activation, or has ended.
    bool IsBuilt() const;
    /// Ends a load that has not activated its scene yet. An unload goes on.
    void Cancel();

private:
    friend class Scenes;

    std::string m_Name;
    SceneMode m_Mode = SceneMode::Single;
    /// Empty for an unload.
    SceneBuilder m_Build;
    /// What the build waits for.
    Ref<AsyncOperation> m_Preparing;
    Handle<Scene> m_Leaving;
    std::vector<Handle<Node>> m_Roots;
    float m_Progress = 0;
    bool m_AllowActivation = true;
    bool m_IsDone = false;
    bool m_IsFailed = false;
    Cause m_Why;
};

/// Loads and unloads scenes, at the start of a frame.
class Scenes {
public:
    /// Gives the recipe of a scene that it has, else an empty one; it starts nothing yet. Asked last to first, for the
    /// whole process.
    using Source = SceneRecipe (*)(std::string_view name);
    static bool AddSource(Source source);
    /// Offers one scene until the next reset; an empty builder withdraws it.
    static void Define(const std::string& name, SceneBuilder build);
    static bool CanLoad(std::string_view name);

    /// Empty, with a warning, when no source has the scene. Single unloads every other scene on activation.
    static Ref<SceneOperation> Load(std::string_view name, SceneMode mode = SceneMode::Single);
    /// Empty when no such scene is loaded.
    static Ref<SceneOperation> Unload(std::string_view name);

    static Handle<Scene> Find(std::string_view name);
    static std::vector<Handle<Scene>> Loaded();
    /// Where new roots go: the scene last loaded as Single.
    static Handle<Scene> Active();

private:
    friend class World;
    static void Step();
    static void Advance(SceneOperation& operation);
    static void Activate(SceneOperation& operation);
};

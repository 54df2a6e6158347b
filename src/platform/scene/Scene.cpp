/*
 * Carries scene loads and unloads through a queue of operations. Load finds a recipe, starts its
 * preparation and queues the operation; Step then advances it, first waiting for the preparation,
 * then building dormant roots, and in a later step moving them into a new scene. An unload, and a
 * load that was cancelled, have no builder and end at their next step.
 */
#include "platform/scene/Scene.h"

#include "platform/scene/SceneTree.h"

namespace {

// Also marks the stage of a load: below it the roots are still to be built, from it on they wait
// for activation.
constexpr float PROGRESS_WHEN_BUILT = 0.9f;

struct Loads {
    std::map<std::string, SceneBuilder, std::less<>> defined;
    std::vector<Ref<SceneOperation>> running;
};

PerRun<Loads> s_Loads;

// A local static, made on first use, so a source can be added while other globals are still being
// initialised.
std::vector<Scenes::Source>& Sources() {
    static std::vector<Scenes::Source> sources;
    return sources;
}

// A defined scene hides a source's scene of the same name; once withdrawn with an empty builder,
// the sources are asked again, the last added first.
SceneRecipe FindRecipe(std::string_view name) {
    if (const auto found = s_Loads->defined.find(name); found != s_Loads->defined.end() && found->second) {
        return {.build = found->second};
    }
    SceneRecipe recipe;
    for (auto source = Sources().rbegin(); !recipe && source != Sources().rend(); ++source) {
        recipe = (*source)(name);
    }
    return recipe;
}

} // namespace

Scene::Scene(std::string name, bool isDormant) : m_Name(std::move(name)), m_Top(SceneTree::MakeTop(*this, isDormant)) {}

void Scene::Adopt(const Handle<Node>& node) {
    if (node->ParentOrNull() || node->GetScene() != this) {
        SceneTree::Move(*node, *m_Top, Keep::World);
        SceneTree::Get().Refresh(*node);
    }
}

bool SceneOperation::IsBuilt() const {
    return m_Progress >= PROGRESS_WHEN_BUILT;
}

void SceneOperation::Cancel() {
    m_Preparing = nullptr;
    // Without a builder this is an unload, or a load that has ended or is activating, and stays as
    // it is. Otherwise the operation becomes done at the next Step, not here.
    if (!std::exchange(m_Build, nullptr)) {
        return;
    }
    for (const Handle<Node>& root : std::exchange(m_Roots, {})) {
        root->Destroy();
    }
}

bool Scenes::AddSource(Source source) {
    Sources().push_back(source);
    return true;
}

void Scenes::Define(const std::string& name, SceneBuilder build) {
    s_Loads->defined[name] = std::move(build);
}

bool Scenes::CanLoad(std::string_view name) {
    return static_cast<bool>(FindRecipe(name));
}

Ref<SceneOperation> Scenes::Load(std::string_view name, SceneMode mode) {
    const auto operation = MakeRef<SceneOperation>();
    operation->m_Name = name;
    operation->m_Mode = mode;
    SceneRecipe recipe = FindRecipe(name);
    if (!recipe) {
        Log::Warning("there is no scene \"{}\"", name);
        return nullptr;
    }
    operation->m_Build = std::move(recipe.build);
    if (recipe.prepare)
        operation->m_Preparing = recipe.prepare();
    return s_Loads->running.emplace_back(operation);
}

Ref<SceneOperation> Scenes::Unload(std::string_view name) {
    const auto operation = MakeRef<SceneOperation>();
    // The scene may be gone before the operation's turn, as after a Single load; Advance then just
    // ends it.
    operation->m_Leaving = Find(name);
    return operation->m_Leaving ? s_Loads->running.emplace_back(operation) : nullptr;
}

Handle<Scene> Scenes::Find(std::string_view name) {
    return FindFirst(Loaded(), [&](const Handle<Scene>& scene) { return scene->Name() == name; });
}

std::vector<Handle<Scene>> Scenes::Loaded() {
    std::vector<Handle<Scene>> scenes;
    for (const auto& scene : SceneTree::Get().LoadedScenes()) {
        scenes.emplace_back(scene.get());
    }
    return scenes;
}

Handle<Scene> Scenes::Active() {
    return &SceneTree::Get().ActiveScene();
}

void Scenes::Step() {
    // Walks a copy, since a build or a hook may call Load and grow the list; what it adds waits
    // for the next Step.
    for (const Ref<SceneOperation>& operation : std::vector(s_Loads->running)) {
        Advance(*operation);
    }
    std::erase_if(s_Loads->running, [](const Ref<SceneOperation>& operation) { return operation->IsDone(); });
}

// Building and activating take a frame each, which halves the longest frame of a load.
void Scenes::Advance(SceneOperation& operation) {
    if (!operation.m_Build) {
        if (operation.m_Leaving) {
            SceneTree::Get().RemoveScene(*operation.m_Leaving);
        }
    } else if (operation.m_Progress < PROGRESS_WHEN_BUILT) {
        if (operation.m_Preparing && !operation.m_Preparing->IsDone())
            return;
        Result<std::vector<Handle<Node>>> roots = operation.m_Build();
        // What was prepared is now held by what was built.
        operation.m_Preparing = nullptr;
        if (roots) {
            operation.m_Roots = std::move(*roots);
            operation.m_Progress = PROGRESS_WHEN_BUILT;
            return;
        }
        // A failure falls through to the common end, so it too reaches progress 1 and leaves the
        // queue.
        Log::Error("scene \"{}\": {}", operation.m_Name, roots.Error());
        operation.m_IsFailed = true;
        operation.m_Why = roots.Why();
    } else if (operation.m_AllowActivation) {
        // First, so that the scene's own hooks cannot cancel it half-way.
        operation.m_Build = nullptr;
        Activate(operation);
    } else {
        return;
    }
    operation.m_Build = nullptr;
    operation.m_Progress = 1;
    operation.m_IsDone = true;
}

void Scenes::Activate(SceneOperation& operation) {
    SceneTree& tree = SceneTree::Get();
    const bool isSingle = operation.m_Mode == SceneMode::Single;
    if (isSingle) {
        while (!tree.LoadedScenes().empty()) {
            tree.RemoveScene(*tree.LoadedScenes().back());
        }
        Time::MarkSceneLoad();
    }
    Scene& scene = tree.AddScene(operation.m_Name, isSingle);
    // The roots are all moved before the one Refresh, so none is refreshed while another is still
    // outside the scene.
    for (const Handle<Node>& root : operation.m_Roots) {
        SceneTree::Move(*root, SceneTree::TopOf(scene), Keep::Local);
    }
    tree.Refresh(operation.m_Roots);
}

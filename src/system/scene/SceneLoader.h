#pragma once

#include "system/SingletonComponent.h"
#include "system/scene/SceneDefine.h"

class Scene;
class SceneOperation;
namespace CorvelResource {
class Handler;
}

/// Replaces the main scene, and loads the child scenes of screens on top of it, built in or from bundles.
class SceneLoader : public SingletonComponent<SceneLoader> {
    COMPONENT(SceneLoader, SingletonComponent<SceneLoader>);

public:
    void TransitSceneAsync(eSceneID id);
    void ForceTransitTitleScene();

    /// Whether the content has it at all, installed or not.
    bool HasChildScene(eChildSceneID id) const;
    void AdditiveChildSceneAsync(eChildSceneID id, bool allowSceneActivation = true);
    bool IsCompleteAdditiveChildScene(eChildSceneID id) const;
    void ActivationChildScene(eChildSceneID id);
    void UnloadChildSceneAsync(eChildSceneID id);
    bool IsCompleteUnloadChildScene(eChildSceneID id);

    /// Empty while it is not loaded.
    Handle<Scene> GetScene(eSceneID id) const;
    Handle<Scene> GetChildScene(eChildSceneID id) const;

private:
    /// At most one of the two is set.
    struct OperationInfo {
        Ref<CorvelResource::Handler> m_SceneHandler;
        Ref<SceneOperation> m_Op;
    };

    void Update() override;
    /// A scene's bundle that failed is loaded again, but for want of files ends in the load error.
    void RetryIfFailed(const Ref<CorvelResource::Handler>& handler);
    void RetryBundle(const Ref<CorvelResource::Handler>& handler);
    /// A scene built into the game that could not be read, as when the system is short of files, ends in the load
    /// error; closing it loads every such scene again.
    void ReportIfFailed(const Ref<SceneOperation>& operation);
    /// Once a window at a time, telling of the load's cause: the want of open files as such, anything else as data
    /// that cannot be read. Its OK loads again every scene that failed.
    void ShowLoadError(const Cause& cause);
    void RetryFailed();
    void RetryFailedBuiltIn();
    OperationInfo& SlotOf(eChildSceneID id) { return m_ChildList.at(ToInt(id)); }

    Ref<CorvelResource::Handler> m_MainSceneHandler;
    /// A main scene built into the game, while it loads, with what it is.
    Ref<SceneOperation> m_MainSceneOp;
    eSceneID m_MainSceneID = eSceneID::Title;
    /// The load error is open.
    bool m_IsShowingLoadError = false;
    std::array<OperationInfo, ToInt(eChildSceneID::Num)> m_ChildList;
    /// The bundles whose failure has been printed.
    std::set<std::string> m_Reported;
};

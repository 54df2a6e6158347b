#pragma once

#include "platform/assets/Resources.h"
#include "platform/scene/Component.h"

class AssetBundleLoadOperation;
class CorvelResourceManager;
class SceneOperation;

namespace CorvelResource {

enum class Option {
    None = 0,
    Scene = 1,
    /// Only an additive scene is unloaded with its handle.
    SceneAdditive = 2,
    /// The holder allows the activation later, through asyncOperation.
    SceneActivationFalse = 4,
    /// Makes the bundle present and loads nothing.
    DownloadOnly = 8,
    /// A scene's bundle stays open after the scene has loaded.
    ResourceKeep = 16,
    /// Without it, the first unload releases a shared handle for every holder.
    ReferenceCounting = 32,
};
using Options = std::vector<Option>;

enum class Error { None, ManifestUpdateError, Timeout, Unknown };

/// One load, made by CorvelResourceManager::LoadHandler. A routine may `co_await WaitFor(handler)`.
class Handler : public AsyncOperation, public Shareable {
public:
    enum class State { Wait, Loading, Done, Unloading, UnloadDone };
    using LoadCallback = Callback<Ref<Handler>>;

    Handler(std::string resourceName, std::string assetName, LoadCallback callback, const Options& options);

    const std::string& resourceName() const { return m_resourceName; }
    /// The asset or scene inside the bundle; empty for every asset.
    const std::string& assetName() const { return m_assetName; }
    const std::string& assetBundleName() const { return m_assetbundleName; }
    int option() const { return m_option; }
    State state() const { return m_state; }
    Error error() const { return m_error; }
    void SetError(Error error) { m_error = error; }
    /// Runs once a load has ended without an error.
    const LoadCallback& callback() const { return m_callback; }
    /// On a handle that is done, failed or not, it runs at once.
    void SetCallback(LoadCallback callback);

    bool IsWait() const { return m_state == State::Wait; }
    bool IsLoading() const { return m_state == State::Loading; }
    /// Also after a failure.
    bool IsDone() const override { return m_state == State::Done; }
    bool IsUnloadDone() const { return m_state == State::UnloadDone; }
    bool IsError() const { return m_error != Error::None; }
    /// Of an error that the system caused, refusing the bundle's file or the scene's, that cause; otherwise none.
    const Cause& Why() const { return m_cause; }
    bool IsReference() const { return m_refCount > 0; }
    void AddReferenceCount() { ++m_refCount; }

    /// The scene's load, or its unload.
    const Ref<SceneOperation>& asyncOperation() const { return m_asyncOperation; }
    Ref<Asset> asset() const { return m_assets.empty() ? nullptr : m_assets.front(); }
    /// Of a built-in picture: its texture, then its sprite.
    const std::vector<Ref<Asset>>& assets() const { return m_assets; }
    template <class T>
    Ref<T> GetAsset() const {
        return AssetAs<T>(asset());
    }
    /// An object of another type leaves its place empty.
    template <class T>
    std::vector<Ref<T>> GetAssets() const {
        std::vector<Ref<T>> typed;
        for (const Ref<Asset>& loaded : m_assets)
            typed.push_back(loaded.As<T>());
        return typed;
    }
    std::string GetVersion() const;

    bool IsOption(Option flag) const { return (m_option & ToInt(flag)) != 0; }
    bool IsScene() const { return IsOption(Option::Scene) || IsSceneAdditive(); }
    bool IsSceneAdditive() const { return IsOption(Option::SceneAdditive); }
    bool IsSceneActivationFalse() const { return IsOption(Option::SceneActivationFalse); }
    bool IsDownloadOnly() const { return IsOption(Option::DownloadOnly); }
    bool IsReferenceCounting() const { return IsOption(Option::ReferenceCounting); }
    bool IsUnloadAsync() const { return IsScene(); }
    /// The resource is a bundle.
    bool IsDownload() const;

    Routine LoadAsync();
    /// A load that still runs is called off.
    void Unload(bool isForce = false);
    /// Also waits for an additive scene to go.
    Routine UnloadAsync(bool isForce = false);
    Routine Retry();

private:
    friend class ::CorvelResourceManager;

    Routine LoadBundle();
    Routine LoadBuiltInScene();
    void LoadBuiltInPicture();
    Ref<AssetBundleLoadOperation> RequestBundle();
    /// Drops one holder; true when that released the resource, which leaves the state Unloading.
    bool Release(bool isForce);
    Routine FinishUnload();
    void ReleaseBundle();
    void UnloadScene();

    std::string m_resourceName;
    std::string m_assetName;
    std::string m_assetbundleName;
    int m_option = 0;
    LoadCallback m_callback;
    State m_state = State::Wait;
    Error m_error = Error::None;
    Cause m_cause;
    std::vector<Ref<Asset>> m_assets;
    Ref<SceneOperation> m_asyncOperation;
    bool m_isUnloadAssetbundle = false;
    int m_refCount = 1;
    /// The load or retry that the manager runs, and what it waits for.
    RoutineHandle m_routine;
    Ref<AssetBundleLoadOperation> m_operation;
};

} // namespace CorvelResource

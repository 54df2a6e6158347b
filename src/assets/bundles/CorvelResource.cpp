#include "assets/bundles/CorvelResource.h"

#include "assets/bundles/AssetBundleLoadOperation.h"
#include "assets/bundles/AssetBundleManager.h"
#include "assets/bundles/CorvelResourceManager.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Scene.h"

namespace CorvelResource {
namespace {

Error ErrorOf(const AssetBundleLoadOperation& operation) {
    if (!operation.IsError())
        return Error::None;
    return operation.GetError() == AssetBundleManager::ErrorType::Timeout ? Error::Timeout : Error::Unknown;
}

} // namespace

Handler::Handler(std::string resourceName, std::string assetName, LoadCallback callback, const Options& options)
    : m_resourceName(std::move(resourceName)), m_assetName(std::move(assetName)), m_callback(std::move(callback)) {
    for (const Option option : options)
        m_option |= ToInt(option);
}

void Handler::SetCallback(LoadCallback callback) {
    m_callback = std::move(callback);
    if (IsDone())
        m_callback(RefTo(this));
}

std::string Handler::GetVersion() const {
    return m_assetbundleName.empty() ? "" : AssetBundleManager::GetBundleVersion(m_assetbundleName, false);
}

bool Handler::IsDownload() const {
    return Strings::Contains(m_resourceName, CorvelResourceManager::AB_EXTENSION);
}

Routine Handler::LoadAsync() {
    const Ref<Handler> self = RefTo(this);
    while (!CorvelResourceManager::CanStartLoad())
        co_await NextFrame();
    if (!IsWait())
        co_return;

    m_state = State::Loading;
    if (IsDownload())
        co_await LoadBundle();
    else if (IsScene())
        co_await LoadBuiltInScene();
    else
        LoadBuiltInPicture();

    m_state = State::Done;
    if (IsError())
        CorvelResourceManager::RecordError(m_resourceName, m_error);
    else
        m_callback(self);
}

Routine Handler::LoadBundle() {
    for (int attempt = 0; attempt < CorvelResourceManager::retryCount(); ++attempt) {
        ReleaseBundle();
        m_operation = RequestBundle();
        co_await WaitFor(m_operation);
        const Ref<AssetBundleLoadOperation> finished = std::exchange(m_operation, nullptr);
        m_error = ErrorOf(*finished);
        m_cause = IsError() ? finished->Why() : Cause();
        m_asyncOperation = finished->asyncOperation();
        if (const auto assetLoad = finished.As<AssetBundleLoadAssetOperation>())
            m_assets = assetLoad->GetAllAsset();
        if (m_error != Error::Timeout)
            break;
    }
    if (IsScene() && !IsError() && !IsOption(Option::ResourceKeep) &&
        !AssetBundleManager::IsDependence(m_assetbundleName))
        ReleaseBundle();
}

Ref<AssetBundleLoadOperation> Handler::RequestBundle() {
    m_assetbundleName = Strings::ToLower(m_resourceName);
    m_isUnloadAssetbundle = IsDownloadOnly();
    if (IsDownloadOnly())
        return AssetBundleManager::DownloadOnlyAsync(m_assetbundleName);
    if (IsScene())
        return AssetBundleManager::LoadLevelAsync(m_assetbundleName, m_assetName, IsSceneAdditive(),
                                                  !IsSceneActivationFalse());
    return AssetBundleManager::LoadAssetAsync(m_assetbundleName, m_assetName, Asset::StaticType());
}

Routine Handler::LoadBuiltInScene() {
    m_asyncOperation = Scenes::Load(m_resourceName, IsSceneAdditive() ? SceneMode::Additive : SceneMode::Single);
    if (m_asyncOperation) {
        m_asyncOperation->SetAllowActivation(!IsSceneActivationFalse());
        co_await WaitFor(m_asyncOperation);
    }
    if (!m_asyncOperation || m_asyncOperation->IsFailed()) {
        m_error = Error::Unknown;
        m_cause = m_asyncOperation ? m_asyncOperation->Why() : Cause();
    }
}

void Handler::LoadBuiltInPicture() {
    const auto sprite = Resources::Load<Sprite>(m_resourceName);
    if (!sprite) {
        // Only a warning: tables may name pictures that are not shipped, and a blank one stands in.
        Log::Warning("File does not exist : {}", m_resourceName);
        m_error = Error::Unknown;
        return;
    }
    Log::Info("Loaded the built-in picture {}", m_resourceName);
    m_assets = {sprite->GetTexture(), sprite};
}

void Handler::Unload(bool isForce) {
    const bool isRetryUnloading = m_state == State::Unloading && m_routine;
    if (Release(isForce) || isRetryUnloading) {
        m_routine.Stop();
        m_state = State::UnloadDone;
    }
}

Routine Handler::UnloadAsync(bool isForce) {
    const Ref<Handler> self = RefTo(this);
    if (!Release(isForce))
        co_return;
    m_routine.Stop();
    co_await FinishUnload();
}

Routine Handler::Retry() {
    const Ref<Handler> self = RefTo(this);
    if (Release(false))
        co_await FinishUnload();
    m_error = Error::None;
    m_cause = {};
    m_state = State::Wait;
    co_await LoadAsync();
}

bool Handler::Release(bool isForce) {
    if (m_state == State::Unloading || IsUnloadDone())
        return false;
    if (--m_refCount > 0 && IsReferenceCounting() && !isForce)
        return false;
    m_state = State::Unloading;
    m_assets.clear();
    m_refCount = 0;
    m_error = Error::None;
    m_cause = {};
    if (const auto running = std::exchange(m_operation, nullptr)) {
        m_asyncOperation = running->asyncOperation();
        AssetBundleManager::Cancel(running);
    }
    ReleaseBundle();
    UnloadScene();
    return true;
}

Routine Handler::FinishUnload() {
    if (m_asyncOperation)
        co_await WaitFor(m_asyncOperation);
    m_state = State::UnloadDone;
}

void Handler::ReleaseBundle() {
    if (!m_assetbundleName.empty() && !std::exchange(m_isUnloadAssetbundle, true))
        AssetBundleManager::UnloadAssetBundle(m_assetbundleName, IsDownloadOnly());
}

void Handler::UnloadScene() {
    // A scene that is still on its way would arrive with nobody to unload it.
    if (const auto load = std::exchange(m_asyncOperation, nullptr))
        load->Cancel();
    if (IsSceneAdditive() && !CorvelResourceManager::quit())
        m_asyncOperation = Scenes::Unload(IsDownload() ? m_assetName : m_resourceName);
}

} // namespace CorvelResource

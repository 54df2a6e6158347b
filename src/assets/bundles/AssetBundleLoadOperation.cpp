/*
 * Steps the requests that wait for a bundle until they have a result or an error. A step asks the
 * manager for the bundle or the download flag, keeps the error and its cause in the operation, and
 * then takes the assets, starts the scene or goes on waiting. Returning false makes the manager
 * drop the operation from its queue. Asset and download operations run their callback at that
 * moment; a scene operation runs none and is followed through its scene load instead.
 */
#include "assets/bundles/AssetBundleLoadOperation.h"

#include "assets/bundles/AssetBundleManifest.h"
#include "assets/bundles/AssetBundleWWW.h"
#include "platform/assets/AssetBundle.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Scene.h"

Ref<AssetBundle> AssetBundleLoadOperation::FindBundle() {
    const auto loaded = AssetBundleManager::GetLoadedAssetBundle(m_AssetBundleName, m_DownloadingError);
    KeepWhy();
    if (loaded)
        return loaded->m_AssetBundle;
    // Neither open, failed nor loading means that no result can come, as after a release, so the
    // wait ends with an error.
    if (!IsError() && !AssetBundleManager::IsPending(m_AssetBundleName))
        m_DownloadingError = ErrorType::Unknown;
    return nullptr;
}

void AssetBundleLoadOperation::KeepWhy() {
    if (m_DownloadingError != ErrorType::None && !m_Why)
        m_Why = AssetBundleManager::CauseOf(m_AssetBundleName);
}

bool AssetBundleLoadOperation::Continue() {
    if (!IsDone())
        return true;
    callback(RefTo(this));
    return false;
}

bool AssetBundleLoadLevelOperation::Update() {
    if (m_asyncOperation || !FindBundle())
        return !m_asyncOperation && !IsError();
    m_asyncOperation = Scenes::Load(m_LevelName, m_IsAdditive ? SceneMode::Additive : SceneMode::Single);
    if (m_asyncOperation)
        m_asyncOperation->SetAllowActivation(m_allowSceneActivation);
    else
        m_DownloadingError = ErrorType::Unknown;
    // The manager stops stepping here although the scene may still be loading; from now on IsDone,
    // GetError and Why ask the scene operation.
    return false;
}

bool AssetBundleLoadLevelOperation::IsDone() const {
    if (!m_asyncOperation)
        return IsError();
    return m_allowSceneActivation ? m_asyncOperation->IsDone() : m_asyncOperation->IsBuilt();
}

Cause AssetBundleLoadLevelOperation::Why() const {
    return m_asyncOperation && m_asyncOperation->IsFailed() ? m_asyncOperation->Why() : AssetBundleLoadOperation::Why();
}

AssetBundleManager::ErrorType AssetBundleLoadLevelOperation::GetError() const {
    return m_asyncOperation && m_asyncOperation->IsFailed() ? ErrorType::Unknown : m_DownloadingError;
}

bool AssetBundleLoadAssetOperationFull::Update() {
    if (const Ref<AssetBundle> bundle = FindBundle()) {
        Take(*bundle);
        // Set even when the named asset was not found: the operation then ends without an error
        // and with an empty list.
        m_IsTaken = true;
    }
    return Continue();
}

void AssetBundleLoadAssetOperationFull::Take(AssetBundle& bundle) {
    if (m_AssetName.empty())
        m_Assets = bundle.LoadAll();
    else if (const Ref<Asset> asset = AssetAs(bundle.LoadAsset(m_AssetName), m_Type))
        m_Assets = {asset};
}

void AssetBundleLoadSubAssetOperationFull::Take(AssetBundle& bundle) {
    AssetBundleLoadAssetOperationFull::Take(bundle);
    if (const auto picture = m_AssetName.empty() ? nullptr : GetAsset<Sprite>())
        m_Assets.push_back(picture->GetTexture());
}

void AssetBundleLoadManifestOperation::Take(AssetBundle& bundle) {
    AssetBundleLoadAssetOperationFull::Take(bundle);
    AssetBundleManager::SetAssetBundleManifest(GetAsset<AssetBundleManifest>());
}

bool AssetBundleLoadAssetOperationDownloadOnly::Update() {
    m_isDownloaded = AssetBundleManager::GetLoadedAssetBundleFlag(m_AssetBundleName, m_DownloadingError);
    KeepWhy();
    // Cleaning the cache drops the flag of a request that is under way.
    if (!IsDone() && !AssetBundleManager::IsPending(m_AssetBundleName))
        AssetBundleManager::LoadAssetBundle(m_AssetBundleName, false, true);
    return Continue();
}

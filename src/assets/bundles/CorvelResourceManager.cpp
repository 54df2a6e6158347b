#include "assets/bundles/CorvelResourceManager.h"

#include "assets/bundles/AssetBundleManager.h"
#include "assets/bundles/AssetBundleVersionCache.h"
#include "assets/bundles/AssetbundleCache.h"
#include "assets/bundles/DLSizeHandle.h"

FIELDS(CorvelResourceManager, m_retryCount);

namespace {

PerRun<bool> s_Quit;

void ForgetCachedBundles() {
    AssetBundleManager::ClearFlags();
    AssetBundleManager::assetBundleVersionCache().Clear();
}

} // namespace

Ref<CorvelResource::Handler> CorvelResourceManager::LoadHandler(const std::string& resourceName,
                                                                const std::string& assetName,
                                                                Handler::LoadCallback callback,
                                                                const Options& options) {
    CorvelResourceManager& manager = *Inst();
    if (const Ref<Handler> listed = manager.m_resourceHandlers.ValueOr(resourceName)) {
        if (listed->IsWait() || listed->IsLoading() || listed->IsError() || listed->asset()) {
            listed->AddReferenceCount();
            return listed;
        }
        UnloadHandler(listed);
    }
    const auto handler = MakeRef<Handler>(resourceName, assetName, std::move(callback), options);
    manager.m_resourceHandlers[resourceName] = handler;
    manager.Run(handler, handler->LoadAsync());
    return handler;
}

void CorvelResourceManager::Run(const Ref<Handler>& handler, Routine routine) {
    handler->m_routine.Stop();
    handler->m_routine = StartRoutine(std::move(routine));
}

void CorvelResourceManager::UnloadHandler(const Ref<Handler>& handler, bool isForce) {
    const Ref<Handler> listed =
        handler && Inst() ? Inst()->m_resourceHandlers.ValueOr(handler->resourceName()) : nullptr;
    if (!listed)
        return;
    listed->Unload(isForce);
    if (!listed->IsReference())
        Inst()->m_resourceHandlers.Remove(listed->resourceName());
}

void CorvelResourceManager::Discard(Ref<Handler>& handler) {
    const Ref<Handler> held = std::exchange(handler, nullptr);
    if (!held)
        return;
    ClearError(held->resourceName());
    // The name of a released handle may be somebody else's by now.
    if (!held->IsUnloadDone())
        UnloadHandler(held);
}

void CorvelResourceManager::RenewIfReleased(Ref<Handler>& handler) {
    if (!handler->IsUnloadDone())
        return;
    const Ref<Handler> released = handler;
    ClearError(released->resourceName());
    handler = LoadHandler(released->resourceName(), released->assetName(),
                          {static_cast<CorvelResource::Option>(released->option())});
}

void CorvelResourceManager::RetryHandler(const Ref<Handler>& handler) {
    ClearError(handler->resourceName());
    Inst()->Run(handler, handler->Retry());
}

void CorvelResourceManager::UnloadHandlerAll() {
    if (!Inst())
        return;
    for (const auto& [name, handler] : std::exchange(Inst()->m_resourceHandlers, {}))
        handler->Unload(true);
}

Routine CorvelResourceManager::UnloadHandlerAllAsync() {
    const auto handlers = std::exchange(Inst()->m_resourceHandlers, {}).Values();
    for (const Ref<Handler>& handler : handlers)
        handler->m_routine.Stop();
    for (const Ref<Handler>& handler : handlers) {
        if (handler->IsUnloadAsync())
            co_await handler->UnloadAsync(true);
        else
            handler->Unload(false);
    }
}

std::vector<std::string> CorvelResourceManager::GetLoadingList() {
    std::vector<std::string> names;
    for (const auto& [name, handler] : GetHandlerAll()) {
        if (!handler->IsDone() || handler->IsError())
            names.push_back(name);
    }
    return names;
}

Ref<CorvelResource::DLSizeHandle> CorvelResourceManager::CheckDLSize(std::vector<std::string> resourceNames) {
    const auto check = MakeRef<CorvelResource::DLSizeHandle>(std::move(resourceNames));
    Inst()->StartRoutine(check->CheckAsync());
    return check;
}

void CorvelResourceManager::SetAssetbundleServer(const std::string& url, const Ref<TextAsset>& manifest) {
    AssetBundleManager::Initialize(url, manifest);
}

Routine CorvelResourceManager::UpdateAssetbundleManifest() {
    return AssetBundleManager::Inst()->UpdateManifest();
}

void CorvelResourceManager::AssetbundleCleanCache() {
    AssetbundleCache::CleanCache("");
    ForgetCachedBundles();
}

Routine CorvelResourceManager::AssetbundleCleanCacheAsync() {
    AssetbundleCache wholeCache("");
    co_await wholeCache.CleanCacheAsync();
    ForgetCachedBundles();
    co_await NextFrame();
}

std::string CorvelResourceManager::GetVersion(const std::string& resourceName) {
    if (resourceName.empty())
        return "";
    const std::string name = Strings::ToLower(resourceName);
    return AssetBundleManager::GetBundleVersion(Strings::Contains(name, AB_EXTENSION) ? name : name + AB_EXTENSION,
                                                false);
}

CorvelResource::Error CorvelResourceManager::GetError() {
    if (AssetBundleManager::manifestUpdateError())
        return Error::ManifestUpdateError;
    return !Inst() || Inst()->m_errorList.empty() ? Error::None : Inst()->m_errorList.begin()->second;
}

void CorvelResourceManager::ClearError() {
    AssetBundleManager::RestartManifestUpdate();
    Inst()->m_errorList.Clear();
}

void CorvelResourceManager::ClearError(const std::string& resourceName) {
    if (Inst())
        Inst()->m_errorList.Remove(resourceName);
}

bool CorvelResourceManager::isReadyAssetbundle() {
    return AssetBundleManager::isReady();
}

float CorvelResourceManager::timeoutSec() {
    return AssetBundleManager::timeoutSec();
}

void CorvelResourceManager::SetTimeoutSec(float seconds) {
    AssetBundleManager::SetTimeoutSec(seconds);
}

bool CorvelResourceManager::quit() {
    return *s_Quit;
}

void CorvelResourceManager::OnQuit() {
    *s_Quit = true;
}

/*
 * Moves handles from waiting through loading to loaded, and drops those that nobody holds. Load
 * only enters a handle in the tables; Update starts it, polls it and later drops it. UnloadAll
 * calls off running loads at once but leaves the dropping to the next Update, and Load returns
 * null until then.
 */
#include "assets/ABResourceLoader.h"

#include "assets/bundles/CorvelResourceManager.h"

ABResourceLoader::~ABResourceLoader() {
    DropUnfinished();
}

Ref<ABResourceObjectHandler> ABResourceLoader::Load(const std::string& path, const CorvelResource::Options& options) {
    return m_UnloadAllFlg ? nullptr : m_Tables.Acquire(path, path, options);
}

void ABResourceLoader::UnloadAll(bool isUnloadIgnoreUnloadPathListOnUnloadAll) {
    m_UnloadAllFlg = true;
    m_IsUnloadIgnoreUnloadPathListOnUnloadAll = isUnloadIgnoreUnloadPathListOnUnloadAll;
    // At once, since an owner that is closing may never update again, and a failure that nobody clears halts all loads.
    for (const auto& [path, handler] : m_Tables.m_LoadingResources) {
        // A load that finished well is left alone. A handler whose handle is cleared makes no more
        // progress and stays in the loading table until DropUnfinished.
        if (Ref<CorvelResource::Handler> running = handler->Hndl();
            running && (!running->IsDone() || running->IsError())) {
            CorvelResourceManager::Discard(running);
            handler->SetHndl(nullptr);
        }
    }
}

bool ABResourceLoader::IsError() const {
    return std::ranges::any_of(m_Tables.m_LoadingResources, [](const auto& entry) { return entry.second->IsError(); });
}

Cause ABResourceLoader::Why() const {
    for (const auto& [path, handler] : m_Tables.m_LoadingResources) {
        if (handler->IsError() && handler->Why())
            return handler->Why();
    }
    return {};
}

void ABResourceLoader::Update() {
    m_Tables.StartWaiting(m_SimultaneouslyNum, [](ABResourceObjectHandler& handler) {
        handler.SetHndl(CorvelResourceManager::LoadHandler(handler.Path(), handler.Options()));
    });
    m_Tables.RemoveIf(m_Tables.m_LoadingResources, [this](const auto& handler) { return Poll(handler); });
    // Must run before the flag is cleared below, since DropLoaded reads it to decide whether held
    // handles go too.
    DropLoaded();
    if (std::exchange(m_UnloadAllFlg, false)) {
        DropUnfinished();
        m_IsUnloadIgnoreUnloadPathListOnUnloadAll = false;
    }
}

bool ABResourceLoader::Poll(const Ref<ABResourceObjectHandler>& handler) {
    if (handler->Update())
        return m_Tables.m_LoadedResources.Add(handler->Path(), handler);
    // A failed handle stays listed while somebody holds it, so that the holder can see the error
    // and call Retry. An unheld load that has not failed runs on, and DropLoaded removes it once
    // it is loaded.
    if (!handler->IsError() || handler->RefCount() > 0)
        return false;
    handler->Destroy();
    return true;
}

void ABResourceLoader::DropLoaded() {
    m_Tables.RemoveIf(m_Tables.m_LoadedResources, [this](const Ref<ABResourceObjectHandler>& handler) {
        if (handler->RefCount() > 0 && !m_UnloadAllFlg)
            return false;
        if (IsContainsIgnorePathList(handler->Path()) && !m_IsUnloadIgnoreUnloadPathListOnUnloadAll)
            return false;
        handler->Destroy();
        return true;
    });
}

void ABResourceLoader::DropUnfinished() {
    // Handles still waiting have no load to call off, so their table is simply cleared.
    for (const auto& [path, handler] : std::exchange(m_Tables.m_LoadingResources, {}))
        handler->Destroy();
    m_Tables.m_ReserveResources.Clear();
}

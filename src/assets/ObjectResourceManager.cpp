/*
 * Loads resources for game objects and hands them over once they are ready. Bundle handles are
 * shared and counted by name, so several holders use one load. Packages wait in one of two queues,
 * for built-in files or for bundles, and each Update serves the front of both, filling the package
 * and calling its SetUpResource. The static methods that load, share or queue work on the one
 * instance, so SetUpManager must have run first.
 */
#include "assets/ObjectResourceManager.h"

#include "assets/IDataBaseResource.h"
#include "assets/bundles/AssetBundleManager.h"
#include "assets/bundles/AssetServerSettings.h"
#include "assets/bundles/CorvelResourceManager.h"
#include "data/binary/CRC32.h"

using CorvelResource::Option;

FIELDS(ObjectResourceManager);

namespace {

// The UID is taken from the name as given, before a built-in name is lowered: "Door" and "door"
// load the same built-in file but are hashed as written.
void Label(IObjectResourceHandle& package, const std::string& fileName, const std::string& extension, bool isBundle) {
    package.m_UID = CRC32::Calc(fileName + extension);
    package.m_FileName = isBundle ? fileName : Strings::ToLower(fileName);
    package.m_FileExt = extension;
    package.m_Web = isBundle;
}

// Obj is set before SetUpResource runs, and m_Active is raised only once it has returned.
void HandOver(IObjectResourceHandle& package, Ref<Asset> loaded) {
    package.Obj = std::move(loaded);
    package.SetUpResource(package.Obj);
    package.m_ReadWait = false;
    package.m_Active = true;
}

} // namespace

void ObjectResourceManager::SetUpManager(const Handle<Node>& ptarget) {
    if (!CorvelResourceManager::Inst()) {
        ptarget->AddComponent<AssetBundleManager>();
        ptarget->AddComponent<CorvelResourceManager>();
    }
    ptarget->AddComponent<ObjectResourceManager>();
}

// The instance is cleared before the handles go back, so a ReleaseHandle that arrives during or
// after this returns at once.
void ObjectResourceManager::ReleaseCheck() {
    if (const auto manager = std::exchange(instance, nullptr))
        manager->ReleaseAll();
}

void ObjectResourceManager::OnDestroy() {
    ReleaseAll();
}

void ObjectResourceManager::ReleaseAll() {
    // Each table is emptied before its first handle is discarded, so code reached from Discard
    // cannot find an entry that is already being given back.
    for (CorvelHandleRefState& shared : std::exchange(m_CorvelHandleTable, {}))
        CorvelResourceManager::Discard(shared.m_Handle);
    for (const Ref<IObjectResourceHandle>& package : std::exchange(m_ResMngTable, {}))
        CorvelResourceManager::Discard(package->m_Handle);
    m_WaitResMngTable.clear();
}

Ref<CorvelResource::Handler> ObjectResourceManager::CreateHandle(const std::string& pfilename,
                                                                 const Handler::LoadCallback& pcallback) {
    return instance->Share(pfilename, pcallback, Option::ResourceKeep);
}

void ObjectResourceManager::PreloadHandle(const std::string& pfilename) {
    instance->Share(pfilename, nullptr, Option::DownloadOnly);
}

// Only the first request for a name loads it, and only that request's option counts. Later ones
// raise the count and get the same handle.
Ref<CorvelResource::Handler> ObjectResourceManager::Share(const std::string& fileName,
                                                          const Handler::LoadCallback& callback, Option option) {
    const std::string name = fileName + CorvelResourceManager::AB_EXTENSION;
    const auto shared = std::ranges::find(m_CorvelHandleTable, name, &CorvelHandleRefState::m_Name);
    if (shared == m_CorvelHandleTable.end()) {
        const Ref<Handler> handler = CorvelResourceManager::LoadHandler(name, callback, {option});
        m_CorvelHandleTable.push_back({.m_Name = name, .m_Handle = handler});
        return handler;
    }
    ++shared->m_RefCnt;
    // Copied before the callback runs, since a callback that shares or releases another name
    // changes the table and can leave `shared` invalid.
    const Ref<Handler> handler = shared->m_Handle;
    callback(handler);
    return handler;
}

// A handle found by name in the shared table loses one holder: after two CreateHandle calls the
// count is 2, the first release makes it 1, the second makes it 0 and discards the handle. If the
// name is not there, the handle is looked for among the bundle packages by identity, and its
// package is released.
void ObjectResourceManager::ReleaseHandle(const Ref<Handler>& phandle) {
    if (!instance || !phandle)
        return;
    auto& table = instance->m_CorvelHandleTable;
    const auto shared = std::ranges::find(table, phandle->resourceName(), &CorvelHandleRefState::m_Name);
    if (shared == table.end()) {
        const auto holdsIt = [&](const Ref<IObjectResourceHandle>& package) { return package->m_Handle == phandle; };
        if (const auto package = FindFirst(instance->m_ResMngTable, holdsIt))
            ReleasePackage(*package);
    } else if (--shared->m_RefCnt < 1) {
        CorvelResourceManager::Discard(shared->m_Handle);
        table.erase(shared);
    }
}

void ObjectResourceManager::RetryHandle(const Ref<Handler>& hndl) {
    AssetBundleManager::RestartManifestUpdate();
    CorvelResourceManager::RetryHandler(hndl);
}

void ObjectResourceManager::ClearError(const Ref<Handler>& hndl) {
    CorvelResourceManager::ClearError(hndl->resourceName());
}

void ObjectResourceManager::ObjectDestroy(const Handle<Node>& pobj, bool funloader) {
    if (pobj)
        pobj->Destroy();
    if (funloader && instance)
        ++instance->m_ResourceRefresh;
}

void ObjectResourceManager::EntryResMngQue(const Ref<IObjectResourceHandle>& pque, const std::string& pfilename,
                                           const std::string& pext) {
    Label(*pque, pfilename, pext, true);
    instance->m_ResMngTable.push_back(pque);
    instance->m_WaitResMngTable.push_back(pque);
    // Must be set before the next Update, which reads the handle of every waiting package.
    pque->m_Handle =
        CorvelResourceManager::LoadHandler(pfilename + CorvelResourceManager::AB_EXTENSION, {Option::ResourceKeep});
}

void ObjectResourceManager::ReleasePackage(IObjectResourceHandle& package) {
    // Keeps the package alive while the tables drop their references, one of which may be the
    // last.
    const Ref<IObjectResourceHandle> held = RefTo(&package);
    CorvelResourceManager::Discard(package.m_Handle);
    if (instance) {
        std::erase(instance->m_ResMngTable, held);
        std::erase(instance->m_WaitResMngTable, held);
    }
}

void ObjectResourceManager::EntryResQue(const Ref<IObjectResourceHandle>& pque, const std::string& pfilename,
                                        const std::string& pext) {
    Label(*pque, pfilename, pext, false);
    auto& slots = instance->m_ResTable;
    // An empty slot is used again before the table grows: with {A, empty, C} the package gets
    // number 1, with {A, B} it gets 2. ReleaseRes empties slots without erasing them, so the other
    // numbers stay valid.
    if (!Contains(slots, nullptr))
        slots.emplace_back();
    pque->m_MappingNo = IndexOf(slots, nullptr);
    slots[pque->m_MappingNo] = pque;
    // A package that is active or already waiting is not queued a second time.
    if (!pque->m_Active && !std::exchange(pque->m_ReadWait, true))
        instance->m_WaitResTable.push_back(pque);
}

void ObjectResourceManager::ReleaseRes(const Ref<IObjectResourceHandle>& phandle) {
    auto& slots = instance->m_ResTable;
    // The use count falls only when the slot holds this very package, so a stale number changes
    // nothing.
    if (!HasIndex(slots, phandle->m_MappingNo) || slots[phandle->m_MappingNo] != phandle || --phandle->m_UseNum > 0)
        return;
    std::exchange(slots[phandle->m_MappingNo], nullptr)->Release();
    Resources::UnloadUnused();
}

bool ObjectResourceManager::IsLoading() {
    // A package being loaded counts too, since it leaves its queue only when the load has ended.
    return !instance->m_WaitResTable.empty() || !instance->m_WaitResMngTable.empty();
}

std::string ObjectResourceManager::GetServerFolder() {
    return AssetServerSettings::assetServerURL() + AssetBundles::Utility::GetPlatformName();
}

std::string ObjectResourceManager::GetBundleExtension() {
    return CorvelResourceManager::AB_EXTENSION;
}

void ObjectResourceManager::Update() {
    ServeBuiltInQueue();
    ServeBundleQueue();
    // A new unload waits for the last one started here. Three objects destroyed while that runs
    // raise the count to 3, and a single further unload covers them all.
    if (m_ResourceRefresh != 0 && (!m_UncashPlay || m_UncashPlay->IsDone())) {
        m_ResourceRefresh = 0;
        m_UncashPlay = Resources::UnloadUnused();
    }
}

void ObjectResourceManager::ServeBuiltInQueue() {
    // m_ResUp belongs to the front of the queue. Both are cleared together, so the next load can
    // start in the same call.
    if (m_ResUp && m_ResUp->IsDone()) {
        const Ref<IObjectResourceHandle> package = m_WaitResTable.front();
        m_WaitResTable.pop_front();
        HandOver(*package, std::exchange(m_ResUp, nullptr)->GetAsset());
    }
    if (!m_ResUp && !m_WaitResTable.empty())
        m_ResUp = Resources::LoadAsync(m_WaitResTable.front()->m_FileName);
}

void ObjectResourceManager::ServeBundleQueue() {
    // Wherever it stands: its recorded error would hold back the retry of the packages ahead of it.
    for (const Ref<IObjectResourceHandle>& waiting : m_WaitResMngTable) {
        CorvelResourceManager::RenewIfReleased(waiting->m_Handle);
        if (waiting->m_Handle->IsDone() && waiting->m_Handle->IsError())
            RetryHandle(waiting->m_Handle);
    }
    if (m_WaitResMngTable.empty() || !m_WaitResMngTable.front()->m_Handle->IsDone())
        return;
    const Ref<IObjectResourceHandle> package = m_WaitResMngTable.front();
    // Taken off the queue first, so SetUpResource can queue or release packages without the pop
    // hitting the wrong one.
    m_WaitResMngTable.pop_front();
    HandOver(*package, package->m_Handle->asset());
}

/*
 * Counts the requests that hold a bundle, runs at most one listed loader per name and hands the
 * results to queued operations. A request that is not download-only raises the count, and the
 * first one starts a loader; Update then moves what ended loaders bring into the tables of
 * bundles, flags and errors, and steps the operations, which look there by name. This state sits
 * in one set of tables that the manifest code shares. A failure does not lower the count, so a
 * plain new request starts no loader until the failed one is released; Retry gets round that.
 */
#include "assets/bundles/AssetBundleManager.h"

#include "assets/bundles/AssetBundleLoadOperation.h"
#include "assets/bundles/AssetBundleNameUtility.h"
#include "assets/bundles/AssetBundleTables.h"
#include "assets/bundles/AssetBundleWWW.h"
#include "platform/assets/AssetBundle.h"

FIELDS(AssetBundleManager);

namespace {

using ErrorType = AssetBundleManager::ErrorType;

PerRun<AssetBundleTables> s_Tables;

// The operation gets its first step in a later pass of StepOperations, so its callback does not
// run inside the request that queued it.
template <class Operation, class... Arguments>
Ref<Operation> Queue(const Arguments&... arguments) {
    const auto operation = MakeRef<Operation>(arguments...);
    s_Tables->m_InProgressOperations.push_back(operation);
    return operation;
}

void Collect(const std::string& name, const AssetBundleWWW& loader) {
    const auto flag = s_Tables->m_AssetBundleFlags.find(name);
    const bool hasFlag = flag != s_Tables->m_AssetBundleFlags.end();
    const bool isHeld = s_Tables->m_ReferencedCounts.contains(name);
    if (loader.isError()) {
        // Without a count or a flag nobody waits for this name, and an error kept for it would end
        // a later request.
        if (isHeld || hasFlag)
            s_Tables->m_DownloadingErrors.emplace(name, loader.isTimedOut() ? ErrorType::Timeout : ErrorType::Unknown);
        return;
    }
    // The flag stands for the file being present, so it is set before the bundle is looked at and
    // stays true even if opening failed.
    if (hasFlag)
        flag->second = true;
    // A bundle that was released while it loaded closes with its loader.
    if (loader.isDownloadOnly() || !isHeld)
        return;
    if (loader.assetBundle())
        s_Tables->m_LoadedAssetBundles.emplace(name,
                                               MakeRef<LoadedAssetBundle>(LoadedAssetBundle{loader.assetBundle()}));
    else {
        s_Tables->m_DownloadingErrors.emplace(name, ErrorType::Unknown);
        if (loader.cause())
            s_Tables->m_ErrorCauses.emplace(name, loader.cause());
    }
}

void CollectLoaders() {
    auto& loaders = s_Tables->m_DownloadingWWWs;
    const auto hasEnded = [](const auto& entry) { return entry.second->isDone() || entry.second->isError(); };
    if (std::ranges::none_of(loaders, hasEnded))
        return;
    // Taking the whole map out lets the loop rebuild it: loaders still at work go back in, ended
    // ones stay out and are disposed of. A name thus stops being pending in the same pass that
    // records its result.
    for (const auto& entry : std::exchange(loaders, {})) {
        if (hasEnded(entry)) {
            Collect(entry.first, *entry.second);
            entry.second->Dispose();
        } else {
            loaders.Add(entry.first, entry.second);
        }
    }
}

void SaveVersionsIfDue() {
    // While loaders run, up to 64 changed records wait and the 65th causes a save; with no loader
    // left, a single one is enough. This keeps a long series of downloads from writing the file
    // after each bundle.
    const uint32_t tolerated =
        s_Tables->m_DownloadingWWWs.empty() ? 0 : AssetBundleManager::MAX_POOL_AB_VERSION_CACHE_DIRTY_COUNT;
    if (s_Tables->m_AssetBundleVersionCache.dirtyCount() > tolerated)
        s_Tables->m_AssetBundleVersionCache.SaveVersionCacheFile(true);
}

void StepOperations() {
    auto& operations = s_Tables->m_InProgressOperations;
    std::vector<Ref<AssetBundleLoadOperation>> ended;
    // A copy, since callbacks queue and cancel operations.
    for (const auto& operation : std::vector(operations)) {
        // An earlier callback in this pass may have cancelled the operation, which the copy still
        // lists.
        if (Contains(operations, operation) && !operation->Update()) {
            RemoveFirst(operations, operation);
            ended.push_back(operation);
        }
    }
    // Only now, so that every waiter on a failed bundle has seen its error.
    for (const auto& operation : ended) {
        // The dependencies are included because an operation also fails with their errors.
        for (const std::string& name : s_Tables->WithDependencies(operation->assetBundleName()))
            AssetBundleManager::UnloadErrors(name);
    }
}

void ReleaseOne(const std::string& name, bool doFlagUnload) {
    if (doFlagUnload)
        AssetBundleManager::UnloadFlag(name);
    const auto count = s_Tables->m_ReferencedCounts.find(name);
    // A name without a count is ignored. From a count of 2, one release leaves 1 and the bundle
    // stays open; the next reaches 0 and closes it.
    if (count == s_Tables->m_ReferencedCounts.end() || --count->second > 0)
        return;
    s_Tables->m_ReferencedCounts.erase(count);
    // While the loader is still at work there is nothing to extract; Collect later finds no count
    // and leaves the bundle out of the table.
    if (const auto loaded = s_Tables->m_LoadedAssetBundles.extract(name))
        loaded.mapped()->m_AssetBundle->Unload();
}

void ReleaseDependencies(const std::string& name, bool doFlagUnload) {
    // Extracting removes the record, so another release of the same name does not count the
    // dependencies down again.
    if (const auto dependencies = s_Tables->m_Dependencies.extract(name)) {
        for (const std::string& dependency : dependencies.mapped())
            ReleaseOne(dependency, doFlagUnload);
    }
}

// The bundle's own error comes before those of its dependencies.
ErrorType FirstErrorOf(const std::string& name) {
    for (const std::string& each : s_Tables->WithDependencies(name)) {
        if (const auto found = s_Tables->m_DownloadingErrors.find(each); found != s_Tables->m_DownloadingErrors.end())
            return found->second;
    }
    return ErrorType::None;
}

} // namespace

Cause AssetBundleManager::CauseOf(const std::string& name) {
    for (const std::string& each : s_Tables->WithDependencies(name)) {
        if (const auto found = s_Tables->m_ErrorCauses.find(each); found != s_Tables->m_ErrorCauses.end())
            return found->second;
    }
    return {};
}

AssetBundleTables& AssetBundleTables::Get() {
    return *s_Tables;
}

// The name itself comes first, then the dependencies recorded for it by LoadDependencies. The
// dependencies of a dependency are not followed.
AssetBundleTables::Names AssetBundleTables::WithDependencies(const std::string& name) const {
    Names names{name};
    if (const auto found = m_Dependencies.find(name); found != m_Dependencies.end())
        names.insert(names.end(), found->second.begin(), found->second.end());
    return names;
}

// Loaders are collected before the operations step, so an operation sees its bundle or error in
// the same pass in which the loader ended.
void AssetBundleManager::Update() {
    CollectLoaders();
    SaveVersionsIfDue();
    StepOperations();
}

void AssetBundleManager::LoadAssetBundle(const std::string& name, bool isLoadingAssetBundleManifest,
                                         bool isDownloadOnly) {
    // A download-only request takes no count. A flag that is already true is left alone by
    // emplace, so the waiting operation can end at its first step.
    if (isDownloadOnly)
        s_Tables->m_AssetBundleFlags.emplace(name, false);
    else if (++s_Tables->m_ReferencedCounts[name] > 1)
        return;
    StartLoader(name, isLoadingAssetBundleManifest, isDownloadOnly);
}

void AssetBundleManager::StartLoader(const std::string& name, bool isManifest, bool isDownloadOnly) {
    // A download-only loader opens nothing, so a real one takes its place.
    const Ref<AssetBundleWWW> atWork = s_Tables->m_DownloadingWWWs.ValueOr(name);
    // A download-only request joins whatever loader is at work; a real one joins only another real
    // loader. When it replaces a download-only loader, Collect still sets the flag at its end, so
    // those who wait for the download are served too.
    if (atWork && (isDownloadOnly || !atWork->isDownloadOnly()))
        return;
    // The loader asks for a bundle by its encoded name, while the tables here go by the plain one.
    // The manifest is asked for by its plain name.
    const auto loader = MakeRef<AssetBundleWWW>(BaseDownloadingURL(), isManifest,
                                                isManifest ? name : AssetBundleNameUtility::Encode(name));
    loader->SetIsDownloadOnly(isDownloadOnly && !isManifest);
    s_Tables->m_DownloadingWWWs[name] = loader;
    Inst()->StartRoutine(loader->Update());
}

Ref<AssetBundleLoadAssetOperation> AssetBundleManager::LoadAssetAsync(const std::string& name,
                                                                      const std::string& assetName,
                                                                      const TypeInfo& type,
                                                                      OperationCallback callback) {
    LoadAssetBundle(name, false, false);
    return Queue<AssetBundleLoadAssetOperationFull>(name, assetName, type, callback);
}

Ref<AssetBundleLoadAssetOperation> AssetBundleManager::LoadSubAssetAsync(const std::string& name,
                                                                         const std::string& assetName,
                                                                         const TypeInfo& type,
                                                                         OperationCallback callback) {
    LoadAssetBundle(name, false, false);
    return Queue<AssetBundleLoadSubAssetOperationFull>(name, assetName, type, callback);
}

Ref<AssetBundleLoadOperation> AssetBundleManager::LoadLevelAsync(const std::string& name, const std::string& levelName,
                                                                 bool isAdditive, bool allowSceneActivation) {
    LoadAssetBundle(name, false, false);
    return Queue<AssetBundleLoadLevelOperation>(name, levelName, isAdditive, allowSceneActivation);
}

Ref<AssetBundleLoadOperation> AssetBundleManager::DownloadOnlyAsync(const std::string& name,
                                                                    OperationCallback callback) {
    LoadAssetBundle(name, false, true);
    return Queue<AssetBundleLoadAssetOperationDownloadOnly>(name, callback);
}

// Goes through the ordinary request functions, so the new operation takes a count of its own
// beside that of the failed one, and each needs its release. Download-only operations match
// neither cast.
Ref<AssetBundleLoadOperation> AssetBundleManager::Retry(const Ref<AssetBundleLoadOperation>& operation) {
    const auto level = operation.As<AssetBundleLoadLevelOperation>();
    const auto full = operation.As<AssetBundleLoadAssetOperationFull>();
    if (!level && !full)
        return nullptr;
    const std::string& name = operation->assetBundleName();
    ReleaseDependencies(name, false);
    // Has to happen before the new operation's first step, which would otherwise end with the old
    // error.
    UnloadErrors(name);
    // The failed request still counts, so the new one would start no loader.
    if (!s_Tables->m_LoadedAssetBundles.contains(name))
        StartLoader(name, false, false);
    // If the failed request left a count of 1, the call below makes it 2 and returns before
    // StartLoader, which is why the loader was started above. If that request was released
    // already, the count goes from 0 to 1 and StartLoader finds the loader at work.
    if (level)
        return LoadLevelAsync(name, level->GetLevelName(), level->IsAdditive(), level->allowSceneActivation());
    // A sub-asset operation also passes the cast to its base class, so the narrower type has to be
    // tested here.
    const auto load = full.As<AssetBundleLoadSubAssetOperationFull>() ? &LoadSubAssetAsync : &LoadAssetAsync;
    return load(name, full->assetName(), full->type(), full->callback);
}

void AssetBundleManager::Cancel(const Ref<AssetBundleLoadOperation>& operation) {
    RemoveFirst(s_Tables->m_InProgressOperations, operation);
}

void AssetBundleManager::UnloadAssetBundle(const std::string& name, bool doFlagUnload) {
    ReleaseOne(name, doFlagUnload);
    ReleaseDependencies(name, doFlagUnload);
}

void AssetBundleManager::UnloadErrors(const std::string& name) {
    s_Tables->m_DownloadingErrors.erase(name);
    s_Tables->m_ErrorCauses.erase(name);
}

void AssetBundleManager::UnloadFlag(const std::string& name) {
    s_Tables->m_AssetBundleFlags.erase(name);
}

// A download still at work then ends without a flag to set. The operation that waits for it sees
// no flag and no pending loader, and asks for the bundle again.
void AssetBundleManager::ClearFlags() {
    s_Tables->m_AssetBundleFlags.clear();
}

bool AssetBundleManager::IsPending(const std::string& name) {
    return std::ranges::any_of(s_Tables->WithDependencies(name), [](const std::string& each) {
        // A download-only loader for a bundle that is already open does not make it pending, so
        // requests for its assets need not wait.
        return !s_Tables->m_LoadedAssetBundles.contains(each) && s_Tables->m_DownloadingWWWs.Contains(each);
    });
}

// Writes `error` on each call, None included, so a value from an earlier step does not last. A
// bundle that is open itself is held back while a dependency loads or has failed.
Ref<LoadedAssetBundle> AssetBundleManager::GetLoadedAssetBundle(const std::string& name, ErrorType& error) {
    error = FirstErrorOf(name);
    const auto loaded = s_Tables->m_LoadedAssetBundles.find(name);
    if (error != ErrorType::None || loaded == s_Tables->m_LoadedAssetBundles.end() || IsPending(name))
        return nullptr;
    return loaded->second;
}

bool AssetBundleManager::GetLoadedAssetBundleFlag(const std::string& name, ErrorType& error) {
    error = FirstErrorOf(name);
    // The dependencies need true flags of their own. A missing flag counts as not present, even if
    // an ordinary request has opened that bundle.
    return error == ErrorType::None &&
           std::ranges::all_of(s_Tables->WithDependencies(name), [](const std::string& each) {
               const auto flag = s_Tables->m_AssetBundleFlags.find(each);
               return flag != s_Tables->m_AssetBundleFlags.end() && flag->second;
           });
}

const OrderedMap<std::string, Ref<AssetBundleWWW>>& AssetBundleManager::downloadingWWWs() {
    return s_Tables->m_DownloadingWWWs;
}

float AssetBundleManager::timeoutSec() {
    return AssetBundleWWW::timeOutSec();
}

void AssetBundleManager::SetTimeoutSec(float seconds) {
    AssetBundleWWW::SetTimeOutSec(seconds);
}

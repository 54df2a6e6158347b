/*
 * Reads the version manifest into the shared tables and answers questions about bundle versions,
 * download addresses, dependencies and variants. Initialize sets the address and starts
 * UpdateManifest, which fills the version table and then marks the manager ready. Version lookups
 * go by hashed name and try the version cache before that table, unless the shipped files are
 * asked about. Dependencies and variants come from a separate table, set through
 * SetAssetBundleManifest; without it a bundle has no dependencies and keeps its name.
 */
#include "assets/bundles/AssetBundleManager.h"

#include "assets/bundles/AssetBundleManifest.h"
#include "assets/bundles/AssetBundleNameUtility.h"
#include "assets/bundles/AssetBundleTables.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Json.h"
#include "platform/device/Device.h"

using AssetBundles::AssetBundleVersion;
using AssetBundles::AssetBundleVersionParam;

FIELDS(AssetBundleManifest, dependencies, bundlesWithVariant);

namespace {

using Names = AssetBundleManager::Names;

AssetBundleTables& Tables() {
    return AssetBundleTables::Get();
}

bool AdoptManifest(const Ref<TextAsset>& text) {
    auto manifest = Json::Read<AssetBundleVersion>(text ? text->GetText() : "");
    if (!manifest)
        return false;
    // The loop below reads each record's name, so null entries have to go first. A list of nothing
    // but nulls is refused like an empty one.
    std::erase(manifest->list, nullptr);
    if (manifest->list.empty())
        return false;
    // Cleared only after the new manifest has passed the checks, so a refused one leaves the
    // earlier records in place. If a name occurs twice, the later record stands.
    Tables().m_IndividualVersion.clear();
    for (const Ref<AssetBundleVersionParam>& record : manifest->list)
        Tables().m_IndividualVersion[record->name] = record;
    Tables().m_AssetBundleVersionCache.SetVersionCacheFile(*manifest);
    return true;
}

// Keeps the given name while the manager is not ready.
std::string Remapped(const std::string& name) {
    return AssetBundleManager::RemapVariantName(name).value_or(name);
}

Names DependenciesOf(const std::string& name) {
    Names names;
    if (const Ref<AssetBundleManifest>& table = Tables().m_AssetBundleManifest) {
        // The table is keyed by encoded names and lists encoded names, while the manager works
        // with plain ones, so both directions are converted. A variant is chosen for each
        // dependency as well.
        for (const std::string& dependency : table->dependencies.ValueOr(AssetBundleNameUtility::Encode(name)))
            names.push_back(Remapped(AssetBundleNameUtility::Decode(dependency)));
    }
    return names;
}

} // namespace

void AssetBundleManager::Initialize(const std::string& url, const Ref<TextAsset>& manifest) {
    if (isReady())
        return;
    Inst()->localManifest = manifest;
    // The address is set before the routine starts, and stays set if the manifest turns out to be
    // unusable.
    SetSourceAssetBundleURL(url);
    Inst()->StartRoutine(Inst()->UpdateManifest());
}

Routine AssetBundleManager::UpdateManifest() {
    // A call during an update waits for that one to end and does not read the manifest a second
    // time.
    if (m_isUpdate) {
        co_await WaitUntil([this] { return !m_isUpdate; });
        co_return;
    }
    m_isUpdate = true;
    SetIsReady(false);
    const bool hasManifest = AdoptManifest(localManifest);
    // Set also when the manifest was refused, since requests can then go by the version cache.
    // Until this line RemapVariantName gives nothing.
    SetIsReady(true);
    m_isUpdate = false;
    if (!hasManifest) {
        assetBundleVersionCache().LoadVersionCacheFile();
        co_await NextFrame();
    }
}

void AssetBundleManager::RestartManifestUpdate() {
    Tables().m_manifestUpdateError = false;
    Tables().m_manifestUpdateErrorCount = 0;
}

bool AssetBundleManager::manifestUpdateError() {
    return Tables().m_manifestUpdateError;
}
bool AssetBundleManager::isReady() {
    return Tables().isReady;
}
void AssetBundleManager::SetIsReady(bool isReady) {
    Tables().isReady = isReady;
}
AssetBundleManager::LogMode AssetBundleManager::logMode() {
    return Tables().m_LogMode;
}
void AssetBundleManager::SetLogMode(LogMode mode) {
    Tables().m_LogMode = mode;
}
// Gives the live cache, not a copy: changes made through it count towards the next save in the
// manager's Update.
AssetBundleVersionCache& AssetBundleManager::assetBundleVersionCache() {
    return Tables().m_AssetBundleVersionCache;
}

const std::string& AssetBundleManager::BaseDownloadingURL() {
    return Tables().m_BaseDownloadingURL;
}
void AssetBundleManager::SetBaseDownloadingURL(std::string url) {
    Tables().m_BaseDownloadingURL = std::move(url);
}
// The parts are joined as they are, so `absolutePath` must bring its own final slash: "base/" with
// a platform name of "X" gives "base/X/".
void AssetBundleManager::SetSourceAssetBundleURL(const std::string& absolutePath) {
    SetBaseDownloadingURL(absolutePath + AssetBundles::Utility::GetPlatformName() + "/");
}
// Unlike SetSourceAssetBundleURL, this adds neither the platform's name nor a final slash;
// `relativePath` has to contain what is needed.
void AssetBundleManager::SetSourceAssetBundleDirectory(const std::string& relativePath) {
    SetBaseDownloadingURL(GetStreamingAssetsPath() + relativePath);
}
std::string AssetBundleManager::GetStreamingAssetsPath() {
    return "file://" + Device::BuiltInFolder();
}

void AssetBundleManager::SetDevelopmentAssetBundleServer(const std::string& url) {
    const auto text = Resources::Load<TextAsset>("AssetBundleServerURL");
    // A text of nothing but blanks is trimmed to nothing and so counts as absent. The platform's
    // name is added to either address.
    const std::string written(text ? Strings::Trim(text->GetText()) : "");
    SetSourceAssetBundleURL(written.empty() ? url : written);
}

Ref<AssetBundleVersionParam> AssetBundleManager::GetBundleVersionParam(const std::string& hashedName,
                                                                       bool isStreamingAssets) {
    if (auto cached = isStreamingAssets ? std::nullopt : assetBundleVersionCache().GetVersion(hashedName)) {
        // The record is filled in with the name it was asked for by, so that it reads like one
        // from the manifest. It is a new object, whereas the tables below hand out their own
        // shared records, which callers must not change.
        cached->name = hashedName;
        return MakeRef<AssetBundleVersionParam>(std::move(*cached));
    }
    const auto& table = isStreamingAssets ? Tables().m_StreamingAssetsVersion : Tables().m_IndividualVersion;
    const auto found = table.find(hashedName);
    return found == table.end() ? nullptr : found->second;
}

std::string AssetBundleManager::GetBundleVersion(const std::string& hashedName, bool isStreamingAssets) {
    const auto record = GetBundleVersionParam(hashedName, isStreamingAssets);
    return record ? record->version : "";
}

// A result of 0 does not tell a missing record from one that holds 0; GetBundleVersionParam does.
uint32_t AssetBundleManager::GetBundleCRC(const std::string& hashedName, bool isStreamingAssets) {
    const auto record = GetBundleVersionParam(hashedName, isStreamingAssets);
    return record ? record->crc : 0;
}

int64_t AssetBundleManager::GetBundleSize(const std::string& hashedName, bool isStreamingAssets) {
    const auto record = GetBundleVersionParam(hashedName, isStreamingAssets);
    return record ? record->size : 0;
}

void AssetBundleManager::SetAssetBundleManifest(Ref<AssetBundleManifest> manifest) {
    Tables().m_AssetBundleManifest = std::move(manifest);
}
const Names& AssetBundleManager::ActiveVariants() {
    return Tables().m_ActiveVariants;
}
void AssetBundleManager::SetActiveVariants(Names variants) {
    Tables().m_ActiveVariants = std::move(variants);
}

// Asks whether the bundle has dependencies, not whether another one depends on it.
bool AssetBundleManager::IsDependence(const std::string& name) {
    return !DependenciesOf(name).empty();
}

void AssetBundleManager::LoadDependencies(const std::string& name, bool isDownloadOnly) {
    const Names dependencies = DependenciesOf(name);
    if (dependencies.empty())
        return;
    // IsPending, the error lookups and the release of the bundle find the dependencies through
    // this record.
    Tables().m_Dependencies.emplace(name, dependencies);
    for (const std::string& dependency : dependencies)
        LoadAssetBundle(dependency, false, isDownloadOnly);
}

Names AssetBundleManager::RemakeListWithDependencies(const Names& names) {
    // The map serves as a set: if two bundles share a dependency, it is listed once.
    OrderedMap<std::string, bool> listed;
    for (const std::string& name : names) {
        listed.Add(Remapped(name), true);
        for (const std::string& dependency : DependenciesOf(name))
            listed.Add(dependency, true);
    }
    return listed.Keys();
}

std::optional<std::string> AssetBundleManager::RemapVariantName(const std::string& name) {
    if (!isReady())
        return std::nullopt;
    if (!Tables().m_AssetBundleManifest)
        return name;
    // Cuts the name at its first dot and puts the dot back: "ui.hd" and "ui" both give "ui.",
    // which does not match "uikit.hd".
    const std::string stem = name.substr(0, name.find('.')) + ".";
    std::string best = name;
    int bestRank = INT32_MAX;
    for (const std::string& candidate : Tables().m_AssetBundleManifest->bundlesWithVariant) {
        if (!candidate.starts_with(stem))
            continue;
        const int place = IndexOf(ActiveVariants(), candidate.substr(stem.size()));
        // The rank is the place among the active variants, lower being better, and an inactive
        // variant ranks behind them all. With "hd" and "sd" active, "ui.sd" has rank 1 and yields
        // to "ui.hd" with 0, while "ui.en" has rank 2 and wins only if neither exists. Among equal
        // ranks the first one listed stays.
        if (const int rank = place < 0 ? Count(ActiveVariants()) : place; rank < bestRank) {
            best = candidate;
            bestRank = rank;
        }
    }
    return best;
}

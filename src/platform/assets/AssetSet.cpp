#include "platform/assets/AssetSet.h"

#include "platform/assets/AssetReader.h"
#include "platform/assets/Resources.h"

AssetSet::AssetSet(std::string source, std::vector<AssetData> assets) : m_Source(std::move(source)) {
    for (AssetData& asset : assets) {
        m_IndexByName.emplace(Strings::ToLower(asset.name), m_Entries.size());
        m_Entries.push_back({.stored = MakeRef<AssetData>(std::move(asset))});
    }
}

namespace {

char Lower(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

} // namespace

size_t AssetSet::CaseBlindHash::operator()(std::string_view name) const {
    // FNV-1a over the lowered letters.
    uint64_t hash = 14695981039346656037ull;
    for (const char letter : name) {
        hash = (hash ^ static_cast<unsigned char>(Lower(letter))) * 1099511628211ull;
    }
    return static_cast<size_t>(hash);
}

bool AssetSet::CaseBlindEqual::operator()(std::string_view a, std::string_view b) const {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::optional<size_t> AssetSet::IndexOf(std::string_view name) const {
    const auto found = m_IndexByName.find(name);
    return found == m_IndexByName.end() ? std::nullopt : std::optional(found->second);
}

Ref<Asset> AssetSet::Get(size_t index) {
    Entry& entry = m_Entries[index];
    if (Ref<Asset> made = entry.made.Lock())
        return made;
    if (std::exchange(entry.isBeingMade, true)) {
        Report(entry.stored->name, ValueError("it refers to itself", entry.stored->data.Line()));
        return {};
    }
    Ref<Asset> asset;
    try {
        asset = AssetReaders::Read(entry.stored, *this);
    } catch (const ValueError& mistake) {
        Report(entry.stored->name, mistake.line ? mistake : ValueError(mistake.what(), entry.stored->data.Line()));
    }
    entry.isBeingMade = false;
    entry.made = asset;
    return asset;
}

Ref<Asset> AssetSet::Find(const std::string& name) {
    if (const auto index = IndexOf(name))
        return Get(*index);
    if (!m_BuiltIn)
        return Resources::LoadAsset(name);
    return m_BuiltIn == this ? nullptr : m_BuiltIn->Find(name);
}

Ref<Asset> AssetSet::Resolve(const Value& name, const TypeInfo& type) {
    const Ref<Asset> found = Find(name.AsString());
    if (!found)
        name.Refuse(fmt::format("there is no asset \"{}\"", name.AsString()));
    const Ref<Asset> fitting = AssetAs(found, type);
    if (!fitting) {
        name.Refuse(fmt::format("\"{}\" is a {}, not a {}", name.AsString(), found->GetType().Name(), type.Name()));
    }
    return fitting;
}

std::vector<Ref<Asset>> AssetSet::Preload() {
    std::vector<Ref<Asset>> made;
    m_IsPreloading = true;
    for (size_t i = 0; i < Count(); ++i) {
        if (AssetReaders::RunsOnAnyThread(DataAt(i).kind))
            made.push_back(Get(i));
    }
    m_IsPreloading = false;
    return made;
}

void AssetSet::CheckOnly(std::function<void(const ValueError&)> report, AssetSet* builtIn) {
    m_Report = std::move(report);
    m_BuiltIn = builtIn;
}

void AssetSet::Report(std::string_view assetName, const ValueError& mistake) const {
    if (m_Report)
        return m_Report(mistake);
    Log::Error("{}: cannot read \"{}\": {}", m_Source, assetName, mistake.what());
}

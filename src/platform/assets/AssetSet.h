#pragma once

#include "platform/assets/BundleFormat.h"
#include "platform/core/Serialize.h"

/// The stored assets of one bundle, each made when it is first asked for and shared while somebody holds it.
/// Layouts keep their set, so they still find their pictures after the bundle is unloaded. One thread at a time.
class AssetSet : public Shareable {
public:
    /// `source` names the file in messages.
    AssetSet(std::string source, std::vector<AssetData> assets);

    const std::string& Source() const { return m_Source; }
    size_t Count() const { return m_Entries.size(); }
    const AssetData& DataAt(size_t index) const { return *m_Entries[index].stored; }
    /// Case-blind.
    std::optional<size_t> IndexOf(std::string_view name) const;

    /// Empty, and reported, when the asset cannot be read.
    Ref<Asset> Get(size_t index);
    /// What a field means by `name`: an asset of this set, else a built-in one. Throws ValueError when there is none
    /// of that type.
    Ref<Asset> Resolve(const Value& name, const TypeInfo& type);
    /// Makes and unpacks the assets that may be made off the main thread.
    std::vector<Ref<Asset>> Preload();
    bool IsPreloading() const { return m_IsPreloading; }

    /// For the packer: mistakes go to `report`, built-in assets come from `builtIn`, and no component hook is called.
    void CheckOnly(std::function<void(const ValueError&)> report, AssetSet* builtIn);
    bool IsCheckOnly() const { return m_BuiltIn != nullptr; }
    void Report(std::string_view assetName, const ValueError& mistake) const;

private:
    struct Entry {
        Ref<const AssetData> stored;
        Weak<Asset> made;
        bool isBeingMade = false;
    };

    Ref<Asset> Find(const std::string& name);

    std::string m_Source;
    std::vector<Entry> m_Entries;
    /// Names hash and compare case-blind, so that looking one up makes no lowered copy of it.
    struct CaseBlindHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const;
    };
    struct CaseBlindEqual {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const;
    };
    std::unordered_map<std::string, size_t, CaseBlindHash, CaseBlindEqual> m_IndexByName;
    bool m_IsPreloading = false;
    std::function<void(const ValueError&)> m_Report;
    AssetSet* m_BuiltIn = nullptr;
};

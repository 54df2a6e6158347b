#pragma once

#include "platform/scene/Component.h"

class AssetSet;
struct AssetData;

/// A tree of nodes, or the trees of a scene, as the packer left them. Nothing is built, and no picture that it names
/// is loaded, until it is used.
class LayoutAsset : public Asset {
    RECORD(LayoutAsset, Asset);

    static constexpr const char* TREE_KIND = "Layout";
    static constexpr const char* SCENE_KIND = "Scene";

    LayoutAsset(Ref<const AssetData> stored, Ref<AssetSet> set);
    ~LayoutAsset() override;

    /// The dormant original, which lives as long as this asset.
    Handle<Node> Root();
    bool HasRoot() const { return static_cast<bool>(m_Root); }
    /// A clone of the original.
    Handle<Node> Instantiate(const Handle<Node>& parent = {}, Keep keep = Keep::Local) {
        return Root()->Clone(parent, keep);
    }
    /// What it was read from.
    const Ref<const AssetData>& Stored() const { return m_Stored; }
    /// New dormant trees, one for each root.
    Result<std::vector<Handle<Node>>> Build() const;

private:
    Ref<const AssetData> m_Stored;
    Ref<AssetSet> m_Set;
    Handle<Node> m_Root;
};

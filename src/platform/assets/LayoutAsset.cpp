/*
 * Turns stored trees of nodes into live ones with a LayoutBuilder. Root builds one original at its
 * first call and keeps it until the asset goes, while each Build makes new trees that then belong
 * to the caller.
 */
#include "platform/assets/LayoutAsset.h"

#include "platform/assets/LayoutBuilder.h"

FIELDS(LayoutAsset);

namespace {

Ref<Asset> ReadLayout(const Ref<const AssetData>& stored, AssetSet& set) {
    // Root takes the first node without looking, so an empty layout has to be stopped here.
    if (stored->data.Size() == 0)
        stored->data.Refuse("it has no node");
    return MakeRef<LayoutAsset>(stored, RefTo(&set));
}

} // namespace

ASSET_READER(LayoutAsset::TREE_KIND, ReadLayout, Main);
ASSET_READER(LayoutAsset::SCENE_KIND, ReadLayout, Main);

LayoutAsset::LayoutAsset(Ref<const AssetData> stored, Ref<AssetSet> set)
    : m_Stored(std::move(stored)), m_Set(std::move(set)) {}

LayoutAsset::~LayoutAsset() {
    if (m_Root)
        m_Root->Destroy();
}

Handle<Node> LayoutAsset::Root() {
    if (m_Root)
        return m_Root;
    LayoutBuilder builder(*m_Stored, *m_Set);
    // Known before the fields are read, since one of them may lead back to this layout.
    m_Root = builder.CreateNodes().front();
    // The result is not looked at: mistakes go to the set, and the original stays as far as it
    // could be wired.
    builder.ReadFields();
    return m_Root;
}

Result<std::vector<Handle<Node>>> LayoutAsset::Build() const {
    LayoutBuilder builder(*m_Stored, *m_Set);
    const std::vector<Handle<Node>> roots = builder.CreateNodes();
    if (builder.ReadFields())
        return roots;
    // The caller gets only the failure, so nobody else could destroy these trees.
    for (const Handle<Node>& root : roots)
        root->DestroyNow();
    return Failure{fmt::format("{} does not fit this version of the game", m_Set->Source())};
}

// Layouts and scenes as a bundle stores them, built into dormant trees. What they name comes from the packed
// built-in content.
#include "platform/assets/LayoutAsset.h"
#include "platform/assets/Resources.h"
#include "platform/scene/World.h"
#include "support/Fuzz.h"

namespace {

/// A layout of more nodes than this only slows the run down.
constexpr size_t MAX_SEED_BYTES = 16 * 1024;

const Fuzz::AssetKinds KINDS({LayoutAsset::TREE_KIND, LayoutAsset::SCENE_KIND});

} // namespace

std::vector<Bytes> Fuzz::Seeds() {
    return KINDS.Seeds(PackedAssets("", [](const std::string& kind) { return KINDS.Has(kind); }), MAX_SEED_BYTES);
}

void Fuzz::Read(ByteView input) {
    const Ref<LayoutAsset> layout = AssetAs<LayoutAsset>(KINDS.Read(input));
    if (!layout)
        return;
    if (const auto roots = layout->Build()) {
        for (const Handle<Node>& root : *roots)
            root->DestroyNow();
    }
    // What is destroyed is freed at the end of a frame.
    World::RunFrame(0);
}

/*
 * Packs a set of clips that is written apart from any model. The template named by "rig" is
 * expanded as a layout, and the first model found in it becomes the Rig that CompileClips works
 * against. The holders it returns become one asset each, once for every place that PlacesOf gives.
 */
#include "pack/Packer.h"
#include "pack/Theme.h"
#include "pack/Yaml.h"
#include "pack/layout/LayoutExpander.h"
#include "pack/model/ClipCompiler.h"
#include "pack/model/ParticleCompiler.h"
#include "pack/model/Rig.h"
#include "platform/assets/LayoutAsset.h"

namespace {

// Its length is cut off the file's path to get the set's own path, so it must stay the tail of the
// pattern given to PACK_STEP.
constexpr std::string_view ENDING = ".clips.yaml";

// Searches depth first, a node before its children. The result points into `nodes`, which must
// outlive it.
Value* FindModel(Value& nodes) {
    for (Value& node : nodes.Items()) {
        if (Value* model = Rig::IsModel(node) ? &node : FindModel(*node.Find("children")))
            return model;
    }
    return nullptr;
}

/// The folders that the clips go to, each ending in a slash, with the name that they have there.
OrderedMap<std::string, std::string> PlacesOf(const std::string& ownPath, const Value& source) {
    const std::string name = ReadOr(source["name"], ownPath.substr(ownPath.rfind('/') + 1));
    const Value& out = source["out"];
    OrderedMap<std::string, std::string> places;
    for (size_t i = 0; i < out.Size(); ++i) {
        const std::string& item = out.At(i).AsString();
        // A map gives bundle and name, so {ui: Hero} puts "Hero" in "bundles/ui.bundle/"; a list
        // gives bundles alone, which take the set's own name.
        places.Add(fmt::format("bundles/{}.bundle/", out.IsMap() ? out.Keys()[i] : item), out.IsMap() ? item : name);
    }
    // Without "out", "a/b.bundle/c" goes to "a/b.bundle/", "a/c" to "a/c.bundle/" and "builtin/c"
    // to "builtin/c/".
    if (places.empty() && Strings::Contains(ownPath, ".bundle/"))
        places.Add(ownPath.substr(0, ownPath.rfind('/') + 1), name);
    else if (places.empty())
        places.Add(ownPath + (ownPath.starts_with("builtin/") ? "/" : ".bundle/"), name);
    return places;
}

void PackClips(Packer& packer, const SourceFile& file) {
    const Value source = packer.Shared<Theme>().Substitute(file.Yaml());
    ExpectKeys(source, "a set of clips", {"rig", "with", "name", "hold", "out", "clips"});
    const Value use = AtPlace(MapOf({{"use", source["rig"]}, {"with", source["with"]}}), source.Line());
    Value nodes = packer.Shared<LayoutExpander>().ExpandTree(use, "Rig");
    Value* model = FindModel(nodes);
    if (!model)
        source.Refuse("\"rig\" must name a template with a Model");
    // As in the model itself, so that clips of their own can switch its emitters too.
    CompileParticles(*model);

    const std::string ownPath = file.Path().substr(0, file.Path().size() - ENDING.size());
    for (const auto& [folder, name] : PlacesOf(ownPath, source)) {
        // Compiled anew for each place, since the name goes into the holders' names and so into
        // the asset's path.
        for (const Value& holder : CompileClips(packer, Rig(*model), source["clips"], name, source["hold"])) {
            packer.AddAsset(Destination::Parse(folder + holder["name"].AsString(), file.Place()),
                            LayoutAsset::TREE_KIND, Value::List({holder}));
        }
    }
}

} // namespace

PACK_STEP("*.clips.yaml", PackClips);

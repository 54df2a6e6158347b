#include "pack/Packer.h"
#include "pack/Theme.h"
#include "pack/Yaml.h"
#include "pack/layout/LayoutExpander.h"
#include "pack/model/ClipCompiler.h"
#include "pack/model/Rig.h"
#include "platform/assets/LayoutAsset.h"

namespace {

constexpr std::string_view ENDING = ".clips.yaml";

Value* FindModel(Value& nodes) {
    for (Value& node : nodes.Items()) {
        if (Value* model = Rig::IsModel(node) ? &node : FindModel(*node.Find("children")))
            return model;
    }
    return nullptr;
}

/// Where the clips go, each ending in a slash.
std::vector<std::string> FoldersOf(const std::string& ownPath, const Value& out) {
    std::vector<std::string> folders;
    for (const std::string& bundle : ReadOr(out, std::vector<std::string>()))
        folders.push_back(fmt::format("bundles/{}.bundle/", bundle));
    if (!folders.empty())
        return folders;
    if (Strings::Contains(ownPath, ".bundle/"))
        return {ownPath.substr(0, ownPath.rfind('/') + 1)};
    return {ownPath + (ownPath.starts_with("builtin/") ? "/" : ".bundle/")};
}

void PackClips(Packer& packer, const SourceFile& file) {
    const Value source = packer.Shared<Theme>().Substitute(file.Yaml());
    ExpectKeys(source, "a set of clips", {"rig", "with", "name", "hold", "out", "clips"});
    const Value use = AtPlace(MapOf({{"use", source["rig"]}, {"with", source["with"]}}), source.Line());
    Value nodes = packer.Shared<LayoutExpander>().ExpandTree(use, "Rig");
    Value* model = FindModel(nodes);
    if (!model)
        source.Refuse("\"rig\" must name a template with a Model");

    const std::string ownPath = file.Path().substr(0, file.Path().size() - ENDING.size());
    const std::string name = ReadOr(source["name"], ownPath.substr(ownPath.rfind('/') + 1));
    for (const Value& holder : CompileClips(packer, Rig(*model), source["clips"], name, source["hold"])) {
        for (const std::string& folder : FoldersOf(ownPath, source["out"])) {
            packer.AddAsset(Destination::Parse(folder + holder["name"].AsString(), file.Place()),
                            LayoutAsset::TREE_KIND, Value::List({holder}));
        }
    }
}

} // namespace

PACK_STEP("*.clips.yaml", PackClips);

/*
 * Chooses how each YAML source becomes an asset. A source with a "scene" key is expanded as a
 * scene, one with a "type" key becomes a record of that type, and any other is expanded as a
 * layout tree. Scenes and trees go through the shared LayoutExpander and then CompileModels, while
 * records only have their theme names replaced. Templates make no asset of their own.
 */
#include "pack/Packer.h"
#include "pack/Theme.h"
#include "pack/Yaml.h"
#include "pack/layout/LayoutExpander.h"
#include "pack/model/ModelCompiler.h"
#include "platform/assets/LayoutAsset.h"

namespace {

constexpr std::string_view SCENES_FOLDER = "scenes/";

void PackScene(Packer& packer, const SourceFile& file, Destination to) {
    ExpectKeys(file.Yaml(), "a scene", {"scene"});
    // A scene is loaded by its name alone, whichever subfolder holds it.
    if (to.isBuiltIn && to.path.starts_with(SCENES_FOLDER))
        to.path = std::string(SCENES_FOLDER) + Strings::ToLower(to.assetName);
    packer.AddAsset(to, LayoutAsset::SCENE_KIND,
                    CompileModels(packer, packer.Shared<LayoutExpander>().ExpandScene(file.Yaml()["scene"])));
}

void PackYaml(Packer& packer, const SourceFile& file) {
    const Value& source = file.Yaml();
    const Destination to = Destination::Of(file);
    if (source.Find("scene"))
        return PackScene(packer, file, to);
    // The type is read from the source before substitution, so it has to be written out and cannot
    // be a dollar name.
    if (const Value* type = source.Find("type")) {
        Value fields = packer.Shared<Theme>().Substitute(source);
        // The key only chooses the record's type and is not one of its fields.
        fields.Remove("type");
        return packer.AddAsset(to, type->AsString(), std::move(fields));
    }
    packer.AddAsset(to, LayoutAsset::TREE_KIND,
                    CompileModels(packer, packer.Shared<LayoutExpander>().ExpandTree(source, file.Stem())));
}

/// So that a template that nothing uses yet is at least well-formed.
void CheckTemplate(Packer&, const SourceFile& file) {
    file.Yaml();
}

} // namespace

PACK_STEP("builtin/*.yaml", PackYaml);
PACK_STEP("bundles/*.yaml", PackYaml);
PACK_STEP("templates/*.yaml", CheckTemplate);

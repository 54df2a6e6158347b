#include "engine/effects/EffectHandler.h"
#include "pack/Packer.h"
#include "pack/Yaml.h"
#include "pack/layout/LayoutExpander.h"
#include "pack/model/ModelCompiler.h"
#include "pack/model/Rig.h"
#include "platform/assets/LayoutAsset.h"

namespace {

/// Effects play on a stage one unit high.
constexpr float PIXELS_PER_UNIT = 750;
/// Stories and comics shrink an effect that fills the screen by this.
constexpr float SCREEN_EFFECT_SCALE = 250.0f / 1334;

/// The model, with its handler, that an effect's entry stands for.
Value LayoutOf(const std::string& id, const Value& effect, float stagePixelsPerUnit) {
    ExpectKeys(effect, "an effect", {"screen", "clip", "children", "variants"});
    if (!effect.Find("clip"))
        effect.Refuse("an effect needs a clip");
    const auto here = [&](Value value) { return AtPlace(std::move(value), effect.Line()); };
    const float pixelsPerUnit = stagePixelsPerUnit * (ReadOr(effect["screen"], false) ? SCREEN_EFFECT_SCALE : 1);
    Value handler = MapOf({{"m_EffectID", id},
                           {"m_CorvelAnimCtrl", "."},
                           {"m_CsbHndl", "."},
                           {"m_CorvelAnimClipHolder", fmt::format("./@{}", EffectHandler::PLAY_KEY)}});
    if (const Value* variants = effect.Find("variants"))
        MergeMissing(handler, *variants);
    // Every player turns an effect half round, and this turns it back.
    const Value stage =
        MapOf({{"name", "Stage"}, {"rotation", ToValue(Vector3(0, 180, 0))}, {"children", effect["children"]}});
    return here(MapOf({{"Model", here(MapOf({{"pixelsPerUnit", pixelsPerUnit}}))},
                       {"CorvelAnimCtrl", here(Value::Map())},
                       {"EffectHandler", here(handler)},
                       {"Clips", here(MapOf({{EffectHandler::PLAY_KEY, effect["clip"]}}))},
                       {"children", here(Value::List({here(stage)}))}}));
}

void PackEffects(Packer& packer, const SourceFile& file) {
    const Value& source = file.Yaml();
    ExpectKeys(source, "a file of effects", {"pack", "shared", "pixelsPerUnit", "effects"});
    // A stage of its own scale, such as the battle's, which is drawn at 100 pixels a unit.
    const float stagePixelsPerUnit = ReadOr(source["pixelsPerUnit"], PIXELS_PER_UNIT);
    const Value& effects = source["effects"];
    for (const std::string& id : effects.Keys()) {
        packer.Attempt(effects[id].Line(), [&] {
            const std::string to = fmt::format("bundles/effect/{}.bundle/{}", ReadOr(source["pack"], id), id);
            const Value layout =
                packer.Shared<LayoutExpander>().ExpandTree(LayoutOf(id, effects[id], stagePixelsPerUnit), id);
            packer.AddAsset(Destination::Parse(to, effects[id].Line()), LayoutAsset::TREE_KIND,
                            CompileModels(packer, layout));
        });
    }
}

} // namespace

PACK_STEP("*.effects.yaml", PackEffects);

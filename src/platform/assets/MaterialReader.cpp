/*
 * Makes a Material from a stored map: it refuses unknown keys, finds the shader, then sets the
 * queue, the keywords and the properties on the new material. The form of a property's value, not
 * a declared type, decides which setter it goes to.
 */
#include "platform/assets/AssetReader.h"
#include "platform/render/Material.h"

namespace {

void SetProperty(Material& material, const std::string& name, const Value& value, AssetSet& set) {
    const PropertyId id(name);
    if (value.IsNumber())
        return material.SetFloat(id, value.AsFloat());
    if (value.IsList()) {
        std::vector<float> numbers;
        for (const Value& item : value.Items())
            numbers.push_back(item.AsFloat());
        return material.SetNumbers(id, numbers);
    }
    // Text is tried as a color first, so a texture whose name reads as a color cannot be named
    // here. Any other text has to resolve to a texture.
    if (const auto color = Color::Parse(value.AsString()))
        return material.SetColor(id, *color);
    material.SetTexture(id, set.Resolve(value, Texture::StaticType()).As<Texture>());
}

Ref<Asset> ReadMaterial(const Ref<const AssetData>& stored, AssetSet& set) {
    const Value& data = stored->data;
    // Checked before anything is made, so that a misspelt key is reported and not passed over.
    for (const std::string& key : data.Keys()) {
        if (key != "shader" && key != "queue" && key != "keywords" && key != "properties") {
            data[key].Refuse(fmt::format("a material has no \"{}\"", key));
        }
    }
    const Ref<Shader> shader = Shader::Find(data["shader"].AsString());
    if (!shader)
        data["shader"].Refuse(fmt::format("there is no shader \"{}\"", data["shader"].AsString()));

    const auto material = MakeRef<Material>(shader);
    if (const Value* queue = data.Find("queue"))
        material->SetRenderQueue(static_cast<int>(queue->AsInt()));
    for (const Value& keyword : data["keywords"].Items())
        material->SetKeyword(PropertyId(keyword.AsString()), true);
    const Value& properties = data["properties"];
    for (const std::string& name : properties.Keys())
        SetProperty(*material, name, properties[name], set);
    return material;
}

} // namespace

ASSET_READER("Material", ReadMaterial, Main);

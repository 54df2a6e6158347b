/*
 * Turns SVG files and recipe lists into stored pictures. PackSvg makes one picture from a plain
 * file or one for each symbol of a sheet, and PackRecipes makes one for each entry of a YAML list;
 * both end in AddPicture. There the recipe is completed from the SVG's root attributes, Describe
 * works out the size and layout, and ViewOf decides what is shown and in which colours. The packer
 * receives the description at once, together with a key and a function that draws the pixels.
 */
#include "pack/Packer.h"
#include "pack/Theme.h"
#include "pack/Yaml.h"
#include "pack/pictures/Rasterizer.h"
#include "pack/pictures/SvgLibrary.h"
#include "platform/assets/StoredPicture.h"
#include "platform/core/Json.h"
#include "platform/crypto/Zlib.h"

namespace {

/// Raise it when the same recipe comes to give other pixels.
constexpr int DRAWING_VERSION = 1;
constexpr int COMPRESSION_LEVEL = 4;

/// From a list, one number for all, or an attribute's text.
template <size_t Count>
std::array<float, Count> ReadNumbers(const Value& value) {
    // The three forms fill the same list. The text "10px 20px" gives 10 and 20, and words that are
    // no number are skipped.
    std::vector<float> given;
    if (value.IsNumber())
        given.push_back(value.AsFloat());
    for (const Value& item : value.Items())
        given.push_back(item.AsFloat());
    for (const std::string& word : Strings::Split(value.IsString() ? value.AsString() : "", ' ')) {
        if (const auto number = Strings::ParseFloat(Strings::Replace(word, "px", "")))
            given.push_back(*number);
    }
    // Refusing an empty list here also keeps the remainder below from dividing by zero.
    if (given.size() != 1 && given.size() != Count)
        value.Refuse(fmt::format("expected {} numbers", Count));
    std::array<float, Count> numbers;
    // The index wraps round, so a single 5 read as four numbers gives 5, 5, 5, 5.
    for (size_t i = 0; i < Count; ++i)
        numbers[i] = given[i % given.size()];
    return numbers;
}

/// Fills in what the recipe leaves open from an element's attributes.
void TakeDefaults(Value& recipe, const SvgFile::Attributes& element) {
    Value defaults = Value::Map();
    for (const char* key : {"border", "pivot", "scale", "wrap"}) {
        if (const Value* given = element.Find(fmt::format("data-{}", key)))
            defaults.Set(key, *given);
    }
    // On a root element this is the size shared by the symbols of the sheet, so it goes before the
    // width and height of the whole drawing.
    if (const Value* size = element.Find("data-sheet")) {
        defaults.Set("size", *size);
    } else if (element.Find("width") && element.Find("height")) {
        defaults.Set("size", AtPlace(element["width"].AsString() + " " + element["height"].AsString(), element.Line()));
    }
    // Only gaps are filled, so the first caller to offer a value wins.
    MergeMissing(recipe, defaults);
}

StoredPicture Describe(const Value& recipe) {
    if (!recipe.Find("size"))
        recipe.Refuse("the picture needs a width and a height");
    StoredPicture picture;
    if (const Value* scale = recipe.Find("scale"))
        picture.scale = ReadNumbers<1>(*scale)[0];
    const auto [width, height] = ReadNumbers<2>(recipe["size"]);
    // The size counts in the recipe's units and the scale turns it into pixels: 100 by 50 at a
    // scale of 1.5 is stored as 150 by 75.
    picture.width = RoundToInt(width * picture.scale);
    picture.height = RoundToInt(height * picture.scale);
    if (const Value* pivot = recipe.Find("pivot"))
        picture.pivot = {ReadNumbers<2>(*pivot)[0], ReadNumbers<2>(*pivot)[1]};
    if (const Value* border = recipe.Find("border")) {
        const auto [left, bottom, right, top] = ReadNumbers<4>(*border);
        // Both sides of this check are still unscaled. The border is multiplied afterwards, so
        // that it matches the stored pixels.
        if (left + right > width || bottom + top > height)
            border->Refuse("the border is larger than the picture");
        picture.border = Vector4{left, bottom, right, top} * picture.scale;
    }
    // Any other value, or none, means that the picture does not repeat.
    picture.repeats = recipe["wrap"] == Value("repeat");
    return picture;
}

std::set<std::string> ReadIds(const Value& list, const SvgFile& svg) {
    std::set<std::string> ids;
    for (const Value& id : list.Items()) {
        if (!svg.ids.contains(id.AsString()))
            id.Refuse(fmt::format("the SVG has no element \"{}\"", id.AsString()));
        ids.insert(id.AsString());
    }
    return ids;
}

SvgView ViewOf(Packer& packer, const Value& recipe, const SvgFile& svg) {
    SvgView view{.show = ReadIds(recipe["show"], svg), .hide = ReadIds(recipe["hide"], svg)};
    if (const Value* box = recipe.Find("view")) {
        const auto [x, y, width, height] = ReadNumbers<4>(*box);
        view.viewBox = fmt::format("{} {} {} {}", x, y, width, height);
    }
    // Comes after `view` and replaces its box, since a symbol is drawn into a box of its own size
    // from the origin.
    if (const Value* symbol = recipe.Find("symbol")) {
        const auto [width, height] = ReadNumbers<2>(recipe["size"]);
        view.viewBox = fmt::format("0 0 {} {}", width, height);
        view.symbol = symbol->AsString();
    }
    // The names include those of included files. The palette of the recipe is asked before the
    // theme, so one picture can differ from the rest.
    for (const std::string& name : svg.variables) {
        const Value* value = recipe["palette"].Find(name);
        if (!value)
            value = packer.Shared<Theme>().Find(name);
        if (!value)
            recipe.Refuse(fmt::format("var(--{}) is neither in the palette nor in the theme", name));
        view.variables[name] = ScalarText(*value);
    }
    return view;
}

void AddPicture(Packer& packer, const Destination& to, const SvgFile& svg, Value recipe) {
    TakeDefaults(recipe, svg.root);
    const StoredPicture picture = Describe(recipe);
    SvgView view = ViewOf(packer, recipe, svg);
    view.width = picture.width;
    view.height = picture.height;

    // The destination does not affect the pixels, so it is kept out of the key.
    recipe.Remove("out");
    // The key has to name everything that can change the pixels: the drawing version, the SVG with
    // its includes, and the completed recipe. Variables are added with their final values because
    // one from the theme appears nowhere in the recipe.
    std::string key = fmt::format("picture {} {} {}", DRAWING_VERSION, svg.hash, Json::Write(recipe));
    for (const auto& [name, value] : view.variables)
        key += fmt::format(" {}={}", name, value);
    // The view and the picture are copied, as they are locals that end with this call. The SVG is
    // held by reference and belongs to the library, which must outlive the function.
    const auto draw = [&svg, view, picture] {
        StoredPicture drawn = picture;
        drawn.pixels =
            Zlib::Compress(RasterizeSvg(svg.Compose(view), view.width, view.height), COMPRESSION_LEVEL).value();
        return ToValue(drawn);
    };
    packer.AddAsset(to, StoredPicture::KIND, ToValue(picture), {key, draw});
}

void PackSvg(Packer& packer, const SourceFile& file) {
    const SvgFile& svg = packer.Shared<SvgLibrary>().Get(file.Path(), file.Place());
    const Destination whole = Destination::Of(file);
    // `data-sheet` on the root marks a sheet of symbols. Without it the file is a single picture
    // with an empty recipe, which the root's attributes fill.
    if (!svg.root.Find("data-sheet"))
        return AddPicture(packer, whole, svg, AtPlace(Value::Map(), file.Place()));
    for (const SvgFile::Attributes& symbol : svg.symbols) {
        packer.Attempt(symbol.Line(), [&] {
            const std::string& id = symbol["id"].AsString();
            Value recipe = AtPlace(Value::Map(), symbol.Line());
            recipe.Set("symbol", id);
            // The symbol's attributes go in before AddPicture offers those of the root, so a
            // symbol can override the sheet's border, scale or size.
            TakeDefaults(recipe, symbol);
            // A built-in symbol gets a path of its own in lower case, so `Star` in a sheet at
            // `icons` ends up at `icons/star`. In a bundle the symbols share the path of the file
            // and differ by name.
            const std::string path = whole.isBuiltIn ? whole.path + "/" + Strings::ToLower(id) : whole.path;
            AddPicture(packer, {whole.isBuiltIn, path, id, symbol.Line()}, svg, recipe);
        });
    }
}

void PackRecipes(Packer& packer, const SourceFile& file) {
    if (file.Yaml().IsMap())
        file.Yaml().Refuse("expected a list of recipes");
    for (const Value& source : file.Yaml().Items()) {
        packer.Attempt(source.Line(), [&] {
            // The theme is worked in before the keys are checked, so the check sees the recipe as
            // it will be used.
            const Value recipe = packer.Shared<Theme>().Substitute(source);
            ExpectKeys(recipe, "a recipe",
                       {"out", "svg", "size", "view", "show", "hide", "palette", "border", "pivot", "scale", "wrap"});
            const SvgFile& svg = packer.Shared<SvgLibrary>().Get(recipe["svg"].AsString(), recipe["svg"].Line());
            AddPicture(packer, Destination::Parse(recipe["out"].AsString(), recipe.Line()), svg, recipe);
        });
    }
}

} // namespace

PACK_STEP("builtin/*.svg", PackSvg);
PACK_STEP("bundles/*.svg", PackSvg);
PACK_STEP("*.pictures.yaml", PackRecipes);

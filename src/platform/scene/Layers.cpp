/*
 * Numbers layer names in the order in which they are first asked for, under one mutex, and turns
 * masks into names and back.
 */
#include "platform/scene/Layers.h"

namespace {

constexpr int LAYER_COUNT = 32;

std::mutex s_Mutex;

std::vector<std::string>& Names() {
    static std::vector<std::string> names = {"Default"};
    return names;
}

} // namespace

int Layers::IndexOf(std::string_view name) {
    const std::lock_guard lock(s_Mutex);
    if (const int known = ::IndexOf(Names(), name); known >= 0) {
        return known;
    }
    if (Count(Names()) == LAYER_COUNT) {
        Log::Error("no layer is left for \"{}\"", name);
        // Once all 32 numbers are taken, a new name shares 0 with "Default".
        return 0;
    }
    Names().emplace_back(name);
    return Count(Names()) - 1;
}

std::string Layers::NameOf(int index) {
    const std::lock_guard lock(s_Mutex);
    return HasIndex(Names(), index) ? Names()[index] : "";
}

Value ValueTraits<LayerMask>::Write(const LayerMask& mask) {
    if (mask == LayerMask::Everything()) {
        return "Everything";
    }
    Value names = Value::List();
    for (int layer = 0; layer < LAYER_COUNT; ++layer) {
        // Bits without a name are left out: with two names known, bits 0 and 2 write only
        // "Default".
        if (mask.Has(layer) && !Layers::NameOf(layer).empty()) {
            names.Add(Layers::NameOf(layer));
        }
    }
    return names;
}

void ValueTraits<LayerMask>::Read(const Value& value, LayerMask& mask) {
    mask = {};
    // A lone value is read as a list of one, and an empty list gives an empty mask.
    for (const Value& name : value.IsList() ? std::span(value.Items()) : std::span(&value, 1)) {
        mask = mask | (name.AsString() == "Everything" ? LayerMask::Everything() : LayerMask::Of(name.AsString()));
    }
}

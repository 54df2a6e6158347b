#pragma once

#include "platform/core/Vector.h"

/// The 32 layers by which cameras and rays choose nodes. A name gets its number when it is first used, so content
/// stores names; "Default" is 0.
namespace Layers {

int IndexOf(std::string_view name);
std::string NameOf(int index);

} // namespace Layers

/// Content writes "Everything", a layer's name or a list of names.
struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask Everything() { return {~0u}; }
    static LayerMask Of(std::string_view name) { return {1u << Layers::IndexOf(name)}; }
    constexpr bool Has(int layer) const { return bits >> layer & 1; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    constexpr bool operator==(const LayerMask&) const = default;
};

DECLARE_VALUE_TRAITS(LayerMask);

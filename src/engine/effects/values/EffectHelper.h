#pragma once

#include "engine/effects/RangeValue.h"
#include "engine/effects/values/EffectAnimTypeCode.h"

#include <any>
#include <typeindex>

/// Any enumeration in a box. Its type is the one that all enumerations share in the table of codes; it keeps the
/// integer type that the enumeration is stored as.
struct BoxedEnum {
    int value = 0;
    std::type_index underlying = typeid(int32_t);
};

/// Reads and writes the values of effect properties: whole, in a box, or one float component at a time. A box holds a
/// range as a Ref, an enumeration as a BoxedEnum and anything else as itself. A box of the wrong type and an index
/// outside a vector, a colour or a list of values throw, and change nothing.
namespace EffectHelper {

template <class T>
inline constexpr bool IS_PAIR = false;
template <class T>
inline constexpr bool IS_PAIR<RangePare<T>> = true;
template <class T>
inline constexpr bool IS_KEYED = false;
template <class T>
inline constexpr bool IS_KEYED<RangeValue<T>> = true;
template <class T>
inline constexpr bool IS_RANGE = IS_PAIR<T> || IS_KEYED<T>;
template <class T>
concept Wrapper = requires {
    T::COMPONENTS;
};

/// How a T is held in a box or in a parameter.
template <class T>
using Held = std::conditional_t<IS_RANGE<T>, Ref<T>, T>;

int GetComponentNum(eEffectAnimTypeCode typeCode);
std::type_index GetTypeFromTypeCode(eEffectAnimTypeCode typeCode);
eEffectAnimTypeCode GetTypeCodeFromType(std::type_index type);
/// How many values a boxed RangeValue has; 0 for anything else.
int GetTargetNum(const std::any& target);
/// One component of whatever the box holds; 0 for a type without a code.
float Get(const std::any& target, int tgtIdx, int componentIdx);
/// "Child/Self". When `top` is not above `self`, the path starts at the root.
std::string GetHierarchyPath(const Node* top, const Node& self);

template <class T>
std::any Box(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return BoxedEnum{ToInt(value), typeid(std::underlying_type_t<T>)};
    } else {
        return value;
    }
}

/// Enumerations and 32-bit integers stand for each other, and an enumeration for the integer type that it is stored
/// as. An empty box gives an empty range.
template <class T>
Held<T> UnBox(const std::any& value) {
    if constexpr (IS_RANGE<T>) {
        return value.has_value() ? std::any_cast<Ref<T>>(value) : Ref<T>();
    } else if constexpr (std::is_enum_v<T>) {
        const auto* boxedEnum = std::any_cast<BoxedEnum>(&value);
        return static_cast<T>(boxedEnum ? boxedEnum->value : std::any_cast<int32_t>(value));
    } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        // A 32-bit signed field takes an enumeration of any width, as the particle rule reads its byte-sized ones.
        const auto* boxedEnum = std::any_cast<BoxedEnum>(&value);
        if (boxedEnum && (std::is_same_v<T, int32_t> || boxedEnum->underlying == typeid(T)))
            return static_cast<T>(boxedEnum->value);
        return std::any_cast<T>(value);
    } else {
        return std::any_cast<T>(value);
    }
}

/// For a RangeValue the box holds one plain element, which replaces value `tgtIdx`.
template <class T>
void Copy(T& target, int tgtIdx, const std::any& value) {
    if constexpr (IS_KEYED<T>) {
        target.SetValueRow(value, tgtIdx);
    } else if constexpr (IS_PAIR<T>) {
        target = *UnBox<T>(value);
    } else {
        target = UnBox<T>(value);
    }
}

/// Towards zero and saturating at 32 or 64 bits; a narrower type keeps the low bits, an unsigned one a negative
/// number's.
template <class T>
T NumberFromFloat(float value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value != 0;
    } else if constexpr (std::is_floating_point_v<T> || sizeof(T) == sizeof(int32_t)) {
        return ScalarMath::FromFloat<T>(value);
    } else if constexpr (sizeof(T) < sizeof(int32_t)) {
        return static_cast<T>(TruncToInt(value));
    } else if (std::is_unsigned_v<T> && value > 0) {
        return value >= 0x1p64f ? std::numeric_limits<T>::max() : static_cast<T>(value);
    } else {
        return static_cast<T>(TruncToInt64(value));
    }
}

/// The float at a component index of a vector, a colour or a rectangle.
template <class T>
float& ComponentOf(T& value, int idx) {
    if constexpr (std::is_same_v<T, Rect>) {
        return idx == 0 ? value.x : idx == 1 ? value.y : idx == 2 ? value.width : value.height;
    } else {
        return idx >= 0 && idx < Operand<T>::COMPONENTS ? value[idx] : throw std::out_of_range("no such component");
    }
}

/// A pair's components are its minimum's, then its maximum's.
template <class T>
void Set(T& target, int tgtIdx, int componentIdx, float value) {
    if constexpr (std::is_arithmetic_v<T>) {
        target = NumberFromFloat<T>(value);
    } else if constexpr (Wrapper<T>) {
        Set(target.m_Value, tgtIdx, componentIdx, value);
    } else if constexpr (IS_KEYED<T>) {
        Set(target[tgtIdx], 0, componentIdx, value);
    } else if constexpr (IS_PAIR<T>) {
        constexpr int half = decltype(target.m_Min)::COMPONENTS;
        if (half == 1 || (componentIdx >= 0 && componentIdx < 2 * half))
            Set(componentIdx / half == 0 ? target.m_Min : target.m_Max, 0, componentIdx % half, value);
    } else {
        ComponentOf(target, componentIdx) = value;
    }
}

template <class T>
float Get(const T& target, int tgtIdx, int componentIdx) {
    if constexpr (std::is_unsigned_v<T> && sizeof(T) >= sizeof(uint32_t)) {
        // Through a double, which rounds twice: 2^63 + 2^39 + 1 reads as 2^63 rather than 2^63 + 2^40.
        return static_cast<float>(static_cast<double>(target));
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        return static_cast<float>(target);
    } else if constexpr (std::is_same_v<T, BoxedEnum>) {
        return static_cast<float>(target.value);
    } else if constexpr (Wrapper<T>) {
        return Get(target.m_Value, tgtIdx, componentIdx);
    } else if constexpr (IS_KEYED<T>) {
        return Get(target[tgtIdx], 0, componentIdx);
    } else if constexpr (IS_PAIR<T>) {
        constexpr int half = decltype(target.m_Min)::COMPONENTS;
        return componentIdx < 0 ? 0 : Get(target[componentIdx / half], 0, componentIdx % half);
    } else {
        T copy = target;
        return ComponentOf(copy, componentIdx);
    }
}

} // namespace EffectHelper

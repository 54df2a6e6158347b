/*
 * Small integer vectors with two, three or four components, usable in constant expressions. They
 * start at zero and are equal when all their components are. A component added to one of them also
 * needs adding to its FIELDS list in the .cpp.
 */
#pragma once

#include "platform/core/Core.h"

// Places on a grid.

struct IVector2 {
    RECORD(IVector2);
    int x = 0, y = 0;

    // Must be declared, since the constructor below suppresses the implicit one that Zero relies
    // on.
    constexpr IVector2() = default;
    constexpr IVector2(int fx, int fy) : x(fx), y(fy) {}
    static constexpr IVector2 Zero() { return {}; }
    static constexpr IVector2 One() { return {1, 1}; }
    constexpr bool operator==(const IVector2&) const = default;
};

struct IVector3 {
    RECORD(IVector3);
    int x = 0, y = 0, z = 0;

    constexpr IVector3() = default;
    constexpr IVector3(int fx, int fy, int fz) : x(fx), y(fy), z(fz) {}
    static constexpr IVector3 Zero() { return {}; }
    static constexpr IVector3 One() { return {1, 1, 1}; }
    constexpr bool operator==(const IVector3&) const = default;
};

struct IVector4 {
    RECORD(IVector4);
    int x = 0, y = 0, z = 0, w = 0;

    constexpr IVector4() = default;
    constexpr IVector4(int fx, int fy, int fz, int fw) : x(fx), y(fy), z(fz), w(fw) {}
    constexpr bool operator==(const IVector4&) const = default;
};

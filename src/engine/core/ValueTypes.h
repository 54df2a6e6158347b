#pragma once

#include "platform/core/Core.h"

#include <any>
#include <bit>

/// Arithmetic on one number that no input can trap.
namespace ScalarMath {

template <class T>
constexpr T Divide(T a, T b) {
    if constexpr (std::is_integral_v<T>) {
        // In 64 bits, where the lowest value over -1 wraps instead of trapping.
        return b == 0 ? 0 : static_cast<T>(int64_t{a} / int64_t{b});
    } else {
        return a / b;
    }
}

/// Towards zero and saturating. An unsigned type takes a negative number's bits.
template <class T>
constexpr T FromFloat(float number) {
    if constexpr (std::is_floating_point_v<T>) {
        return number;
    } else if constexpr (std::is_unsigned_v<T>) {
        if (number > 0)
            return static_cast<T>(std::min<double>(number, UINT32_MAX));
    }
    return static_cast<T>(TruncToInt(number));
}

} // namespace ScalarMath

/// A number, vector or colour behind one set of operations, so that effect parameters can be generic. It converts to
/// and from the plain value, and content writes it as that.
template <class Raw>
struct Operand {
    static constexpr bool IS_SCALAR = std::is_arithmetic_v<Raw>;
    static constexpr bool IS_COLOUR = std::is_same_v<Raw, Color>;
    static constexpr int COMPONENTS = sizeof(Raw) / sizeof(float);

    Raw m_Value{};

    constexpr Operand() = default;
    constexpr Operand(Raw value) : m_Value(value) {}
    template <class... Numbers>
        requires(!IS_SCALAR && sizeof...(Numbers) == COMPONENTS)
    constexpr Operand(Numbers... components) : m_Value(static_cast<float>(components)...) {}
    constexpr operator Raw() const { return m_Value; }

    constexpr Raw value() const { return m_Value; }
    constexpr void SetValue(Raw value) { m_Value = value; }
    // A vector's components by name; a colour's are r, g, b and a.
    constexpr float x() const requires(!IS_SCALAR && !IS_COLOUR) { return m_Value[0]; }
    constexpr float y() const requires(!IS_SCALAR && !IS_COLOUR) { return m_Value[1]; }
    constexpr float z() const requires(!IS_SCALAR && !IS_COLOUR && COMPONENTS > 2) { return m_Value[2]; }
    constexpr float w() const requires(!IS_SCALAR && !IS_COLOUR && COMPONENTS > 3) { return m_Value[3]; }
    constexpr void SetX(float x) requires(!IS_SCALAR && !IS_COLOUR) { m_Value[0] = x; }
    constexpr void SetY(float y) requires(!IS_SCALAR && !IS_COLOUR) { m_Value[1] = y; }
    constexpr void SetZ(float z) requires(!IS_SCALAR && !IS_COLOUR && COMPONENTS > 2) { m_Value[2] = z; }
    constexpr void SetW(float w) requires(!IS_SCALAR && !IS_COLOUR && COMPONENTS > 3) { m_Value[3] = w; }
    constexpr float r() const requires IS_COLOUR { return m_Value[0]; }
    constexpr float g() const requires IS_COLOUR { return m_Value[1]; }
    constexpr float b() const requires IS_COLOUR { return m_Value[2]; }
    constexpr float a() const requires IS_COLOUR { return m_Value[3]; }
    constexpr void SetR(float r) requires IS_COLOUR { m_Value[0] = r; }
    constexpr void SetG(float g) requires IS_COLOUR { m_Value[1] = g; }
    constexpr void SetB(float b) requires IS_COLOUR { m_Value[2] = b; }
    constexpr void SetA(float a) requires IS_COLOUR { m_Value[3] = a; }

    /// Throws for an index that is no component's.
    float& operator[](int idx) requires(!IS_SCALAR) { return m_Value[Checked(idx)]; }
    float operator[](int idx) const requires(!IS_SCALAR) { return m_Value[Checked(idx)]; }
    /// Throws, changing nothing, unless the box holds exactly a Raw.
    void SetRowValue(const std::any& box) { m_Value = std::any_cast<Raw>(box); }
    void SetRowValue(float component, int componentIdx) requires(!IS_SCALAR) { (*this)[componentIdx] = component; }

    constexpr Operand operator+() const { return *this; }
    constexpr Operand operator-() const {
        return Zip(*this, [](auto a, auto) { return -a; });
    }
    constexpr Operand operator+(Operand other) const { return Zip(other, std::plus()); }
    constexpr Operand operator-(Operand other) const { return Zip(other, std::minus()); }
    // Templates, so that a plain number on the right always picks the float form.
    constexpr Operand operator*(std::same_as<Operand> auto other) const { return Zip(other, std::multiplies()); }
    constexpr Operand operator/(std::same_as<Operand> auto other) const {
        return Zip(other, [](auto a, auto b) { return ScalarMath::Divide(a, b); });
    }
    constexpr Operand operator*(float factor) const { return InFloats(factor, std::multiplies()); }
    constexpr Operand operator/(float divisor) const { return InFloats(divisor, std::divides()); }

    void Add(Operand a, Operand b) { *this = a + b; }
    void Sub(Operand a, Operand b) { *this = a - b; }
    void Mul(Operand a, auto b) { *this = a * b; }
    void Div(Operand a, Operand b) { *this = a / b; }
    void Add(Operand b) { Add(*this, b); }
    void Sub(Operand b) { Sub(*this, b); }
    void Mul(auto b) { Mul(*this, b); }
    void Div(Operand b) { Div(*this, b); }

    /// Exact for numbers; vectors and colours may differ by rounding.
    constexpr bool operator==(std::same_as<Operand> auto other) const {
        if constexpr (IS_SCALAR) {
            return m_Value == other.m_Value;
        } else {
            const Raw difference = m_Value - other.m_Value;
            float squaredLength = 0;
            for (int i = 0; i < COMPONENTS; ++i)
                squaredLength += difference[i] * difference[i];
            return squaredLength < 9.99999944e-11f;
        }
    }
    constexpr bool Equals(Operand other) const requires(!IS_SCALAR) { return *this == other; }
    constexpr bool Equals(float number) const requires IS_SCALAR { return static_cast<float>(m_Value) == number; }

    /// Vectors and colours have no order: they give 1 whenever they differ at all.
    constexpr int CompareTo(Operand target) const {
        if (m_Value == target.m_Value)
            return 0;
        if constexpr (IS_SCALAR)
            return m_Value > target.m_Value ? 1 : -1;
        return 1;
    }

    int HashCode() const {
        if constexpr (IS_SCALAR) {
            return m_Value == 0 ? 0 : std::bit_cast<int>(m_Value);
        } else {
            const auto hash = [&](int i) { return i < COMPONENTS ? Operand<float>(m_Value[i]).HashCode() : 0; };
            return hash(0) ^ (hash(1) << 2) ^ (hash(2) >> 2) ^ (hash(3) >> 1);
        }
    }

private:
    static int Checked(int idx) {
        return idx >= 0 && idx < COMPONENTS ? idx : throw std::out_of_range("no such component");
    }

    constexpr Operand Zip(Operand other, auto operation) const {
        if constexpr (IS_SCALAR) {
            other.m_Value = operation(m_Value, other.m_Value);
        } else {
            for (int i = 0; i < COMPONENTS; ++i)
                other.m_Value[i] = operation(m_Value[i], other.m_Value[i]);
        }
        return other;
    }

    constexpr Operand InFloats(float number, auto operation) const {
        return Zip(*this, [&](auto a, auto) {
            return ScalarMath::FromFloat<decltype(a)>(operation(static_cast<float>(a), number));
        });
    }
};

using f32 = Operand<float>;
using s32 = Operand<int32_t>;
using u32 = Operand<uint32_t>;
using Float2 = Operand<Vector2>;
using Float3 = Operand<Vector3>;
using Float4 = Operand<Vector4>;
using RGBA = Operand<Color>;

/// The operations that generic code may call on any effect parameter, each storing its result in the value it is
/// called on. A concept rather than a base class with virtual functions, so that an operand keeps the layout of its
/// plain value.
template <class T>
concept IOperatorFast = requires(T self, const T& a, const T& b, float f, const std::any& o) {
    self.Add(a, b);
    self.Sub(a, b);
    self.Mul(a, b);
    self.Mul(a, f);
    self.Div(a, b);
    self.Add(b);
    self.Sub(b);
    self.Mul(b);
    self.Mul(f);
    self.Div(b);
    self.SetRowValue(o);
};

static_assert(IOperatorFast<f32> && IOperatorFast<s32> && IOperatorFast<u32> && IOperatorFast<Float2> &&
              IOperatorFast<Float3> && IOperatorFast<Float4> && IOperatorFast<RGBA>);

/// An operand is laid out as its plain value.
template <class Raw>
struct Reflection::TypeOf<Operand<Raw>> : Reflection::TypeOf<Raw> {};

/// A type's own operators as functions.
template <class T>
struct Operator {
    static T Add(T x, T y) { return x + y; }
    static T Sub(T x, T y) { return x - y; }
    static T Mul(T x, T y) { return x * y; }
    static T Div(T x, T y) { return x / y; }
    static T MulFloat(T x, float f) { return x * f; }
    static T ProductSum(T x, T y, T z, T w) { return x * y + z * w; }
    static T ProductDifference(T x, T y, T z, T w) { return x * y - z * w; }
};

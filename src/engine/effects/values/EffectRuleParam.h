/*
 * Puts the settings of an effect rule behind one untyped interface, so that code which knows just
 * a property number can read, write and resize them through std::any. A value goes in through
 * EffectHelper::UnBox, is stored as its Held type, and comes out through EffectHelper::Box. The
 * typed layer fixes the type code and the exact type when a parameter is built; the two classes on
 * top of it store either one value or a vector. Ranges are stored as a Ref, so a box shares the
 * range, while other values are copied.
 */
#pragma once

#include "engine/effects/values/EffectHelper.h"
#include "platform/core/TemplateFields.h"

/// One setting of an effect rule, read and written without knowing its type. Boxes are those of EffectHelper.
class EffectRuleParamBase {
public:
    virtual ~EffectRuleParamBase() = default;

    virtual eEffectAnimTypeCode GetTypeCode() const = 0;
    /// The exact type, which the code does not tell for enumerations and for the types that have no code.
    virtual std::type_index GetOrType() const = 0;
    // `arrayIdx` picks a place in a list. Both classes below ignore `tgtIdx` and give the whole
    // value; a single key of a RangeValue is reached through the Ref in the box.
    virtual std::any GetValue(int arrayIdx, int tgtIdx) const = 0;
    // A box that UnBox can't convert throws std::bad_any_cast before anything is assigned, so the
    // old value stays.
    virtual void SetValue(int arrayIdx, int tgtIdx, const std::any& value) = 0;
    virtual bool IsArray() const { return false; }
    // A single value counts as one, so a loop from 0 to GetArraySize() handles both kinds of
    // parameter.
    virtual int GetArraySize() const { return 1; }
    // False means that nothing changed. A single value refuses every size, even 1.
    virtual bool ChangeArraySize(int /*size*/) { return false; }

    // The short forms mean place 0, so on an empty list they throw.
    std::any GetValue(int tgtIdx) const { return GetValue(0, tgtIdx); }
    void SetValue(int tgtIdx, const std::any& value) { SetValue(0, tgtIdx, value); }
};

template <class TYPE>
class TypedEffectRuleParam : public EffectRuleParamBase {
public:
    /// Any enumeration is Enum; a type outside the table is Invalid.
    static eEffectAnimTypeCode GetTypeCodeOf() {
        // Enumerations are sorted out first because typeid gives each of them its own type, which
        // is not that of BoxedEnum.
        return std::is_enum_v<TYPE> ? eEffectAnimTypeCode::Enum : EffectHelper::GetTypeCodeFromType(typeid(TYPE));
    }
    eEffectAnimTypeCode GetTypeCode() const override { return m_TypeCode; }
    std::type_index GetOrType() const override { return m_OrType; }

protected:
    // A range gets an object of its own on each call. A default Ref would point to nothing, and
    // one shared object would make a write to one setting show in the others.
    static EffectHelper::Held<TYPE> NewValue() {
        if constexpr (EffectHelper::IS_RANGE<TYPE>) {
            return MakeRef<TYPE>();
        } else {
            // The braces value-initialise, so numbers start at 0 and a bool at false.
            return {};
        }
    }

private:
    eEffectAnimTypeCode m_TypeCode = GetTypeCodeOf();
    // The type of the value itself, not of its holder: for a range it is TYPE and not Ref<TYPE>.
    std::type_index m_OrType = typeid(TYPE);
};

/// One value; every index is ignored. A range is shared with whoever reads or writes it.
template <class TYPE>
class EffectRuleParam : public TypedEffectRuleParam<TYPE> {
    // Overriding a name hides the base's other overloads of it, so the two using lines below are
    // what keeps the short forms callable on this type.
    RECORD(EffectRuleParam);
    using EffectRuleParamBase::GetValue;
    using EffectRuleParamBase::SetValue;

    // For a range the box shares m_Value's object, so a change made through the box shows here
    // too.
    std::any GetValue(int, int) const override { return EffectHelper::Box(m_Value); }
    // Stores the caller's own Ref for a range, and an empty box leaves an empty Ref. An
    // enumeration also takes an int32_t: a box with 3 stores the enumerator whose value is 3.
    void SetValue(int, int, const std::any& value) override { m_Value = EffectHelper::UnBox<TYPE>(value); }

    // `this->` is needed because NewValue belongs to a base that depends on TYPE, where an
    // unqualified name isn't looked up.
    EffectHelper::Held<TYPE> m_Value = this->NewValue();
};

/// A list of values, empty at first. A place outside it throws.
template <class TYPE>
class EffectRuleArrayParam : public TypedEffectRuleParam<TYPE> {
    RECORD(EffectRuleArrayParam);
    using EffectRuleParamBase::GetValue;
    using EffectRuleParamBase::SetValue;

    std::any GetValue(int arrayIdx, int) const override {
        // The type is named rather than deduced so that the box holds a real bool even where
        // vector<bool> returns a proxy. A negative index turns into a huge unsigned one, which
        // at() rejects.
        return EffectHelper::Box<EffectHelper::Held<TYPE>>(m_Value.at(arrayIdx));
    }
    void SetValue(int arrayIdx, int, const std::any& value) override {
        m_Value.at(arrayIdx) = EffectHelper::UnBox<TYPE>(value);
    }
    bool IsArray() const override { return true; }
    int GetArraySize() const override { return Count(m_Value); }
    bool ChangeArraySize(int size) override {
        if (size < 0)
            return false;
        // Growing goes through NewValue because resize alone would add empty Refs for ranges. From
        // 2 to 4, two values are pushed and the resize does nothing; from 4 to 1, the loop is
        // skipped and the resize drops the last three.
        while (Count(m_Value) < size)
            m_Value.push_back(this->NewValue());
        m_Value.resize(size);
        return true;
    }

    // Storing the same Ref at two places makes both share one range.
    std::vector<EffectHelper::Held<TYPE>> m_Value;
};

TEMPLATE_FIELDS(EffectRuleParam, m_Value);
TEMPLATE_FIELDS(EffectRuleArrayParam, m_Value);

// One name for each type that a rule may hold.
using EffectRuleParam_Bool = EffectRuleParam<bool>;
using EffectRuleArrayParam_Bool = EffectRuleArrayParam<bool>;
using EffectRuleParam_Byte = EffectRuleParam<int8_t>;
using EffectRuleArrayParam_Byte = EffectRuleArrayParam<int8_t>;
using EffectRuleParam_Ubyte = EffectRuleParam<uint8_t>;
using EffectRuleArrayParam_Ubyte = EffectRuleArrayParam<uint8_t>;
using EffectRuleParam_Short = EffectRuleParam<int16_t>;
using EffectRuleArrayParam_Short = EffectRuleArrayParam<int16_t>;
using EffectRuleParam_Ushort = EffectRuleParam<uint16_t>;
using EffectRuleArrayParam_Ushort = EffectRuleArrayParam<uint16_t>;
using EffectRuleParam_Int = EffectRuleParam<int32_t>;
using EffectRuleArrayParam_Int = EffectRuleArrayParam<int32_t>;
using EffectRuleParam_Uint = EffectRuleParam<uint32_t>;
using EffectRuleArrayParam_Uint = EffectRuleArrayParam<uint32_t>;
using EffectRuleParam_Long = EffectRuleParam<int64_t>;
using EffectRuleArrayParam_Long = EffectRuleArrayParam<int64_t>;
using EffectRuleParam_Ulong = EffectRuleParam<uint64_t>;
using EffectRuleArrayParam_Ulong = EffectRuleArrayParam<uint64_t>;
using EffectRuleParam_Float = EffectRuleParam<float>;
using EffectRuleArrayParam_Float = EffectRuleArrayParam<float>;
using EffectRuleParam_Double = EffectRuleParam<double>;
using EffectRuleArrayParam_Double = EffectRuleArrayParam<double>;
using EffectRuleParam_Vector2 = EffectRuleParam<Vector2>;
using EffectRuleArrayParam_Vector2 = EffectRuleArrayParam<Vector2>;
using EffectRuleParam_Vector3 = EffectRuleParam<Vector3>;
using EffectRuleArrayParam_Vector3 = EffectRuleArrayParam<Vector3>;
using EffectRuleParam_Vector4 = EffectRuleParam<Vector4>;
using EffectRuleArrayParam_Vector4 = EffectRuleArrayParam<Vector4>;
using EffectRuleParam_Color = EffectRuleParam<Color>;
using EffectRuleArrayParam_Color = EffectRuleArrayParam<Color>;
using EffectRuleParam_S32 = EffectRuleParam<s32>;
using EffectRuleArrayParam_S32 = EffectRuleArrayParam<s32>;
using EffectRuleParam_F32 = EffectRuleParam<f32>;
using EffectRuleArrayParam_F32 = EffectRuleArrayParam<f32>;
using EffectRuleParam_Float2 = EffectRuleParam<Float2>;
using EffectRuleArrayParam_Float2 = EffectRuleArrayParam<Float2>;
using EffectRuleParam_Float3 = EffectRuleParam<Float3>;
using EffectRuleArrayParam_Float3 = EffectRuleArrayParam<Float3>;
using EffectRuleParam_Float4 = EffectRuleParam<Float4>;
using EffectRuleArrayParam_Float4 = EffectRuleArrayParam<Float4>;
using EffectRuleParam_RGBA = EffectRuleParam<RGBA>;
using EffectRuleArrayParam_RGBA = EffectRuleArrayParam<RGBA>;
using EffectRuleParam_RangePareFloat = EffectRuleParam<RangePareFloat>;
using EffectRuleArrayParam_RangePareFloat = EffectRuleArrayParam<RangePareFloat>;
using EffectRuleParam_RangePareInt = EffectRuleParam<RangePareInt>;
using EffectRuleArrayParam_RangePareInt = EffectRuleArrayParam<RangePareInt>;
using EffectRuleParam_RangePareVector2 = EffectRuleParam<RangePareVector2>;
using EffectRuleArrayParam_RangePareVector2 = EffectRuleArrayParam<RangePareVector2>;
using EffectRuleParam_RangePareVector3 = EffectRuleParam<RangePareVector3>;
using EffectRuleArrayParam_RangePareVector3 = EffectRuleArrayParam<RangePareVector3>;
using EffectRuleParam_RangePareVector4 = EffectRuleParam<RangePareVector4>;
using EffectRuleArrayParam_RangePareVector4 = EffectRuleArrayParam<RangePareVector4>;
using EffectRuleParam_RangePareColor = EffectRuleParam<RangePareColor>;
using EffectRuleArrayParam_RangePareColor = EffectRuleArrayParam<RangePareColor>;
using EffectRuleParam_RangeValueInt = EffectRuleParam<RangeValueInt>;
using EffectRuleArrayParam_RangeValueInt = EffectRuleArrayParam<RangeValueInt>;
using EffectRuleParam_RangeValueFloat = EffectRuleParam<RangeValueFloat>;
using EffectRuleArrayParam_RangeValueFloat = EffectRuleArrayParam<RangeValueFloat>;
using EffectRuleParam_RangeValueVector2 = EffectRuleParam<RangeValueVector2>;
using EffectRuleArrayParam_RangeValueVector2 = EffectRuleArrayParam<RangeValueVector2>;
using EffectRuleParam_RangeValueVector3 = EffectRuleParam<RangeValueVector3>;
using EffectRuleArrayParam_RangeValueVector3 = EffectRuleArrayParam<RangeValueVector3>;
using EffectRuleParam_RangeValueVector4 = EffectRuleParam<RangeValueVector4>;
using EffectRuleArrayParam_RangeValueVector4 = EffectRuleArrayParam<RangeValueVector4>;
using EffectRuleParam_RangeValueColor = EffectRuleParam<RangeValueColor>;
using EffectRuleArrayParam_RangeValueColor = EffectRuleArrayParam<RangeValueColor>;

/// The settings of an effect, by number. By itself it has none.
class EffectRuleBase {
public:
    virtual ~EffectRuleBase() = default;

    virtual int GetPropertyNum() const { return 0; }
    // Here 0, whereas a parameter that isn't a list reports a size of 1.
    virtual int GetArrayNum(int /*propertyIdx*/) const { return 0; }
    // Takes no target index, unlike SetValue: reading gives a whole value. The box is empty here,
    // and casting an empty box to a value throws.
    virtual std::any GetValue(int /*propertyIdx*/, int /*arrayIdx*/) { return {}; }
    // A write to a rule without settings is dropped silently.
    virtual void SetValue(int /*propertyIdx*/, int /*arrayIdx*/, int /*tgtIdx*/, const std::any& /*value*/) {}
    virtual eEffectAnimTypeCode GetTypeCode(int /*propertyIdx*/) const { return eEffectAnimTypeCode::Invalid; }
    // The view doesn't own its text, so an override has to return characters that outlive the
    // call, such as a literal.
    virtual std::string_view GetPropertyName(int /*propertyIdx*/) const { return {}; }
    // Empty here, so test the Ref before using it.
    virtual Ref<EffectRuleParamBase> GetParamBase(int /*propertyIdx*/) const { return {}; }
};

/// Where a field of a rule came from: its path and its name. Kept for the tools that write effects.
class EffectRuleFieldAttribute {
public:
    EffectRuleFieldAttribute(std::string path, std::string fieldName)
        : m_Path(std::move(path)), m_FieldName(std::move(fieldName)) {}

    // Both references are valid as long as this object lives.
    const std::string& GetPath() const { return m_Path; }
    const std::string& GetFieldName() const { return m_FieldName; }

private:
    std::string m_Path;
    std::string m_FieldName;
};

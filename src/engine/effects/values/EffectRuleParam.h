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
    virtual std::any GetValue(int arrayIdx, int tgtIdx) const = 0;
    virtual void SetValue(int arrayIdx, int tgtIdx, const std::any& value) = 0;
    virtual bool IsArray() const { return false; }
    virtual int GetArraySize() const { return 1; }
    virtual bool ChangeArraySize(int /*size*/) { return false; }

    std::any GetValue(int tgtIdx) const { return GetValue(0, tgtIdx); }
    void SetValue(int tgtIdx, const std::any& value) { SetValue(0, tgtIdx, value); }
};

template <class T>
class TypedEffectRuleParam : public EffectRuleParamBase {
public:
    eEffectAnimTypeCode GetTypeCode() const override {
        return std::is_enum_v<T> ? eEffectAnimTypeCode::Enum : EffectHelper::GetTypeCodeFromType(typeid(T));
    }
    std::type_index GetOrType() const override { return typeid(T); }

protected:
    static EffectHelper::Held<T> NewValue() {
        if constexpr (EffectHelper::IS_RANGE<T>) {
            return MakeRef<T>();
        } else {
            return {};
        }
    }
};

/// One value; every index is ignored. A range is shared with whoever reads or writes it.
template <class T>
class EffectRuleParam : public TypedEffectRuleParam<T> {
    RECORD(EffectRuleParam);
    using EffectRuleParamBase::GetValue;
    using EffectRuleParamBase::SetValue;

    std::any GetValue(int, int) const override { return EffectHelper::Box(m_Value); }
    void SetValue(int, int, const std::any& value) override { m_Value = EffectHelper::UnBox<T>(value); }

    EffectHelper::Held<T> m_Value = this->NewValue();
};

/// A list of values, empty at first. A place outside it throws.
template <class T>
class EffectRuleArrayParam : public TypedEffectRuleParam<T> {
    RECORD(EffectRuleArrayParam);
    using EffectRuleParamBase::GetValue;
    using EffectRuleParamBase::SetValue;

    std::any GetValue(int arrayIdx, int) const override {
        return EffectHelper::Box<EffectHelper::Held<T>>(m_Value.at(arrayIdx));
    }
    void SetValue(int arrayIdx, int, const std::any& value) override {
        m_Value.at(arrayIdx) = EffectHelper::UnBox<T>(value);
    }
    bool IsArray() const override { return true; }
    int GetArraySize() const override { return Count(m_Value); }
    bool ChangeArraySize(int size) override {
        if (size < 0)
            return false;
        while (Count(m_Value) < size)
            m_Value.push_back(this->NewValue());
        m_Value.resize(size);
        return true;
    }

    std::vector<EffectHelper::Held<T>> m_Value;
};

TEMPLATE_FIELDS(EffectRuleParam, m_Value);
TEMPLATE_FIELDS(EffectRuleArrayParam, m_Value);

#define NAME_RULE_PARAMS(Suffix, Type) \
    using EffectRuleParam_##Suffix = EffectRuleParam<Type>; \
    using EffectRuleArrayParam_##Suffix = EffectRuleArrayParam<Type>
NAME_RULE_PARAMS(Bool, bool);
NAME_RULE_PARAMS(Byte, int8_t);
NAME_RULE_PARAMS(Ubyte, uint8_t);
NAME_RULE_PARAMS(Short, int16_t);
NAME_RULE_PARAMS(Ushort, uint16_t);
NAME_RULE_PARAMS(Int, int32_t);
NAME_RULE_PARAMS(Uint, uint32_t);
NAME_RULE_PARAMS(Long, int64_t);
NAME_RULE_PARAMS(Ulong, uint64_t);
NAME_RULE_PARAMS(Float, float);
NAME_RULE_PARAMS(Double, double);
NAME_RULE_PARAMS(Vector2, Vector2);
NAME_RULE_PARAMS(Vector3, Vector3);
NAME_RULE_PARAMS(Vector4, Vector4);
NAME_RULE_PARAMS(Color, Color);
NAME_RULE_PARAMS(S32, s32);
NAME_RULE_PARAMS(F32, f32);
NAME_RULE_PARAMS(Float2, Float2);
NAME_RULE_PARAMS(Float3, Float3);
NAME_RULE_PARAMS(Float4, Float4);
NAME_RULE_PARAMS(RGBA, RGBA);
NAME_RULE_PARAMS(RangePareFloat, RangePareFloat);
NAME_RULE_PARAMS(RangePareInt, RangePareInt);
NAME_RULE_PARAMS(RangePareVector2, RangePareVector2);
NAME_RULE_PARAMS(RangePareVector3, RangePareVector3);
NAME_RULE_PARAMS(RangePareVector4, RangePareVector4);
NAME_RULE_PARAMS(RangePareColor, RangePareColor);
NAME_RULE_PARAMS(RangeValueInt, RangeValueInt);
NAME_RULE_PARAMS(RangeValueFloat, RangeValueFloat);
NAME_RULE_PARAMS(RangeValueVector2, RangeValueVector2);
NAME_RULE_PARAMS(RangeValueVector3, RangeValueVector3);
NAME_RULE_PARAMS(RangeValueVector4, RangeValueVector4);
NAME_RULE_PARAMS(RangeValueColor, RangeValueColor);
#undef NAME_RULE_PARAMS

/// The settings of an effect, by number. By itself it has none.
class EffectRuleBase {
public:
    virtual ~EffectRuleBase() = default;

    virtual int GetPropertyNum() const { return 0; }
    virtual int GetArrayNum(int /*propertyIdx*/) const { return 0; }
    virtual std::any GetValue(int /*propertyIdx*/, int /*arrayIdx*/) { return {}; }
    virtual void SetValue(int /*propertyIdx*/, int /*arrayIdx*/, int /*tgtIdx*/, const std::any& /*value*/) {}
    virtual eEffectAnimTypeCode GetTypeCode(int /*propertyIdx*/) const { return eEffectAnimTypeCode::Invalid; }
    virtual std::string_view GetPropertyName(int /*propertyIdx*/) const { return {}; }
    virtual Ref<EffectRuleParamBase> GetParamBase(int /*propertyIdx*/) const { return {}; }
};

/*
 * Wraps a material value so that it is written only after a change. SetValue stores the value and
 * raises the dirty flag; Send writes it under its name and lowers the flag again. The value's type
 * picks the Write overload at compile time, and with it the material call. Callers can hold
 * parameters of mixed types through the base class and send them in one loop.
 */
#pragma once

#include "engine/core/shading/RenderEnums.h"
#include "platform/core/TemplateFields.h"
#include "platform/render/Material.h"

/// A value for a material that knows its name there, and whether it has changed since it was last sent.
class SerializeShaderParamBase {
public:
    bool IsDirty() const { return m_isDirty; }
    // The flag belongs to the parameter and not to a material. After a Send to one material a
    // second one gets nothing, unless the flag is raised again here.
    void SetDirty(bool dirty) { m_isDirty = dirty; }
    // Marks the value without touching it, for a value that came in by another way than SetValue.
    void OnValidate() { m_isDirty = true; }

    /// Does nothing unless the value is dirty.
    virtual void Send(Material& material) = 0;

protected:
    explicit SerializeShaderParamBase(PropertyId name) : m_ArgName(name) {}
    // Protected and not virtual, so a parameter can't be deleted through a base pointer. Whoever
    // holds the concrete object owns it.
    ~SerializeShaderParamBase() = default;

    void Write(Material& material, int value) const { material.SetInt(m_ArgName, value); }
    void Write(Material& material, float value) const { material.SetFloat(m_ArgName, value); }
    // The blend enums travel as their numbers, since the material is given an int.
    void Write(Material& material, eBlendFactor value) const { material.SetInt(m_ArgName, ToInt(value)); }
    void Write(Material& material, eBlendOp value) const { material.SetInt(m_ArgName, ToInt(value)); }
    void Write(Material& material, const Vector4& value) const { material.SetVector(m_ArgName, value); }
    void Write(Material& material, const Matrix4& value) const { material.SetMatrix(m_ArgName, value); }
    void Write(Material& material, const Color& value) const { material.SetColor(m_ArgName, value); }
    void Write(Material& material, const Ref<Texture>& value) const { material.SetTexture(m_ArgName, value); }
    // The array parameters hold vectors, which convert to a span of the same element type without
    // a copy.
    void Write(Material& material, std::span<const float> values) const { material.SetFloatArray(m_ArgName, values); }
    void Write(Material& material, std::span<const Vector4> values) const {
        material.SetVectorArray(m_ArgName, values);
    }
    void Write(Material& material, std::span<const Matrix4> values) const {
        material.SetMatrixArray(m_ArgName, values);
    }
    void Write(Material& material, std::span<const Color> values) const { material.SetColorArray(m_ArgName, values); }
    // A bool matches this overload exactly, which beats its promotion to int. Without it, a bool
    // would be written as a number and no keyword would switch.
    void Write(Material& material, bool keywordOn) const { material.SetKeyword(m_ArgName, keywordOn); }

private:
    PropertyId m_ArgName;
    // Starts as true, so the default values also reach the material on the first Send.
    bool m_isDirty = true;
};

template <class T>
class SerializeShaderParam final : public SerializeShaderParamBase {
    RECORD(SerializeShaderParam);

    SerializeShaderParam(PropertyId name, T value = {}) : SerializeShaderParamBase(name), m_Value(std::move(value)) {}

    const T& GetValue() const { return m_Value; }
    /// Marks it dirty even when the value is the same.
    void SetValue(T value) {
        // The old value isn't compared, so a caller that sets the same value each frame also
        // causes a write each frame.
        m_Value = std::move(value);
        SetDirty(true);
    }

    void Send(Material& material) override {
        if (IsDirty())
            Write(material, m_Value);
        // The flag must fall only after the write, or a changed value would be lost.
        SetDirty(false);
    }

private:
    T m_Value;
};

// Only the value is listed. The name comes from the constructor.
TEMPLATE_FIELDS(SerializeShaderParam, m_Value);

using SerializeShaderParam_Int = SerializeShaderParam<int>;
using SerializeShaderParam_Float = SerializeShaderParam<float>;
using SerializeShaderParam_FloatArray = SerializeShaderParam<std::vector<float>>;
using SerializeShaderParam_BlendMode = SerializeShaderParam<eBlendFactor>;
using SerializeShaderParam_BlendOp = SerializeShaderParam<eBlendOp>;
using SerializeShaderParam_Vector = SerializeShaderParam<Vector4>;
using SerializeShaderParam_VectorArray = SerializeShaderParam<std::vector<Vector4>>;
using SerializeShaderParam_Matrix = SerializeShaderParam<Matrix4>;
using SerializeShaderParam_MatrixArray = SerializeShaderParam<std::vector<Matrix4>>;
using SerializeShaderParam_Color = SerializeShaderParam<Color>;
using SerializeShaderParam_ColorArray = SerializeShaderParam<std::vector<Color>>;
using SerializeShaderParam_Texture = SerializeShaderParam<Ref<Texture>>;
/// Its name is a keyword, which the value switches.
using ShaderVariantParam_Bool = SerializeShaderParam<bool>;

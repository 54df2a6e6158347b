#pragma once

#include "platform/render/Material.h"

/// The settings and the timing of the effect that breaks a picture into flying squares as a rate runs from 0 to 1.
/// PixelCrash.glsl says what the settings mean.
class PixelCrash {
public:
    /// The shape of the front that runs through the picture.
    enum class eType { Invalid = -1, None, Line, Circle };
    enum class eMove { Slowdown_x2, Slowdown, Standard, Acceleration, Acceleration_x2 };

    struct Param {
        RECORD(Param);
        eType m_Type = eType::Line;
        eMove m_RateMove = eMove::Standard;
        /// Negative runs the effect backwards.
        float m_LifeSpanSec = 5;
        Vector4 m_Gravity;
        Vector4 m_NormalGravity;
        Vector4 m_FirstCommonVelocity;
        Vector4 m_FirstNormalVelocity{-0.5f, 0.4f, 0.5f, 0.8f};
        Vector4 m_ShapeArgment{0.5f, 0, 0, 1};
        bool m_InvertMoveToNormalDir = true;
        Color m_MulColor = Color::White();
        Color m_AddColor = Color::White();
        Color m_BaseAddColor = Color::Black();
        float m_HDRFactor = 1;
        float m_ChangeHDRFactor = 0.3f;
        float m_ChangeThreshold = 0.1f;
        float m_FadeThreshold = 0.2f;
        Vector4 m_NoiseTextureParam{0, 0, 3.2785f, 3.2785f};

        void SetDefault() { *this = {}; }
        /// Takes values that no real setting has.
        void SetDirty();
    };

    /// Change a field, then call its setter below, or Prepare or Play.
    Param m_Param;

    /// Before easing.
    float Rate() const { return m_Rate; }
    bool IsAlive() const { return m_isAlive; }
    bool IsEnableRender() const { return m_isEnableRender; }

    /// Shows the effect standing at a rate. A rate of 0 means the start, which is 1 for a run backwards.
    bool Prepare(float startRate);
    /// False while it runs already.
    bool Play(float startRate);
    /// False when it was not running.
    bool Kill();

    void SetProgressRate(float rate);
    // Each hands its field of m_Param to the material, unless that has it already.
    void SetGravity();
    void SetNormalGravity();
    void SetFirstCommonVelocity();
    void SetFirstNormalVelocity();
    void SetType();
    void SetShapeArgment();
    void SetInvertMoveToNormalDir();
    void SetMulColor();
    void SetAddColor();
    void SetBaseAddColor();
    void SetHDRFactor();
    void SetChangeHDRFactor();
    void SetChangeThreshold();
    void SetFadeThreshold();
    void SetNoiseTextureParam(float addX, float addY);

protected:
    ~PixelCrash() = default;

    /// Takes up the picture to break; false when there is none.
    virtual bool RefreshPicture() = 0;
    void Begin(Ref<Material> material);
    void Step();

    Ref<Material> m_PixelCrashMaterial;
    /// Set by hand, it plays the effect once.
    bool m_DebugStartFlg = false;
    bool m_isEnableRender = true;

private:
    template <class T>
    void Send(const char* property, T Param::*field);

    Param m_History;
    float m_Rate = 0;
    bool m_isAlive = false;
};

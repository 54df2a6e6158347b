/*
 * Runs a rate over the life span, eases it and hands it to the material along with the settings.
 * Begin must supply the material before Prepare, Play or a setter, as they write straight to it.
 * Play prepares the picture and settings and starts the run; Step advances it until the rate
 * passes its end, where Kill stops it. m_History holds the settings last sent, so that unchanged
 * ones are skipped.
 */
#include "engine/core/filters/PixelCrash.h"

#include "engine/core/filters/Backup.h"

namespace {

constexpr float FAR_OUT = 10000;

// All curves keep 0 and 1 in place. At 0.5 they give, from Slowdown_x2 to Acceleration_x2, 0.9375,
// 0.75, 0.5, 0.25 and 0.0625.
float Ease(PixelCrash::eMove move, float t) {
    const auto squared = [](float x) { return x * x; };
    switch (move) {
    case PixelCrash::eMove::Slowdown_x2: return 1 - squared(squared(1 - t));
    case PixelCrash::eMove::Slowdown: return 1 - squared(1 - t);
    case PixelCrash::eMove::Acceleration: return squared(t);
    case PixelCrash::eMove::Acceleration_x2: return squared(squared(t));
    default: return t;
    }
}

} // namespace

ENUM(PixelCrash::eType, Invalid, None, Line, Circle);
ENUM(PixelCrash::eMove, Slowdown_x2, Slowdown, Standard, Acceleration, Acceleration_x2);
FIELDS(PixelCrash::Param, m_Type, m_RateMove, m_LifeSpanSec, m_Gravity, m_NormalGravity, m_FirstCommonVelocity,
       m_FirstNormalVelocity, m_ShapeArgment, m_InvertMoveToNormalDir, m_MulColor, m_AddColor, m_BaseAddColor,
       m_HDRFactor, m_ChangeHDRFactor, m_ChangeThreshold, m_FadeThreshold, m_NoiseTextureParam);

void PixelCrash::Param::SetDirty() {
    m_Type = eType::Invalid;
    m_RateMove = eMove::Standard;
    m_LifeSpanSec = 0;
    m_Gravity = m_NormalGravity = m_FirstCommonVelocity = m_FirstNormalVelocity = {-FAR_OUT, 0, 0, 0};
    m_ShapeArgment = {-FAR_OUT, 0, 0, 1};
    m_InvertMoveToNormalDir = false;
    m_MulColor = m_AddColor = {FAR_OUT, 1, 1, 1};
    m_BaseAddColor = {FAR_OUT, 0, 0, 1};
    m_HDRFactor = m_ChangeHDRFactor = m_ChangeThreshold = m_FadeThreshold = -1;
    m_NoiseTextureParam = {FAR_OUT, 0, 0, 0};
}

void PixelCrash::Begin(Ref<Material> material) {
    m_PixelCrashMaterial = std::move(material);
    m_Rate = 0;
    // A new material has received nothing yet, so the settings must all count as unsent.
    m_History.SetDirty();
}

bool PixelCrash::Prepare(float startRate) {
    // Without a picture the rate and the history stay as they were.
    if (!RefreshPicture())
        return false;
    m_Rate = startRate == 0 && m_Param.m_LifeSpanSec < 0 ? 1 : startRate;
    m_History.SetDirty();
    // A bool has no value outside its real settings, so the history takes the opposite of the
    // current one to force it to be sent.
    m_History.m_InvertMoveToNormalDir = !m_Param.m_InvertMoveToNormalDir;

    SetProgressRate(m_Rate);
    SetGravity();
    SetNormalGravity();
    SetFirstCommonVelocity();
    SetFirstNormalVelocity();
    SetType();
    SetShapeArgment();
    SetInvertMoveToNormalDir();
    SetMulColor();
    SetAddColor();
    SetBaseAddColor();
    SetHDRFactor();
    SetChangeHDRFactor();
    SetChangeThreshold();
    SetFadeThreshold();
    // Drawn in a statement of its own, since C++ leaves the order in which arguments are evaluated
    // open.
    const float addX = Random::Unit();
    SetNoiseTextureParam(addX, Random::Unit());
    return true;
}

bool PixelCrash::Play(float startRate) {
    if (m_isAlive)
        return false;
    m_isAlive = Prepare(startRate);
    return m_isAlive;
}

bool PixelCrash::Kill() {
    if (!m_isAlive)
        return false;
    m_isAlive = false;
    SetProgressRate(m_Rate);
    return true;
}

void PixelCrash::Step() {
    if (!m_isAlive) {
        // The flag is cleared as it is read, so it starts one run. Time begins to count at the
        // next Step.
        if (std::exchange(m_DebugStartFlg, false))
            Play(0);
        return;
    }
    const float lifeSpan = m_Param.m_LifeSpanSec;
    // A run of no length ends at once.
    m_Rate = lifeSpan == 0 ? 1 : m_Rate + Time::Delta() / lifeSpan;
    // With a life span of 5 and a frame of 0.02 seconds the rate grows by 0.004 up to 1; with -5
    // it falls by 0.004 down to 0.
    if (lifeSpan == 0 || (lifeSpan > 0 ? m_Rate > 1 : m_Rate < 0)) {
        // An overshoot such as 1.003 becomes 1 before Kill sends it. No easing is needed, as the
        // curves leave both ends unchanged.
        m_Rate = Clamp01(m_Rate);
        Kill();
        return;
    }
    SetProgressRate(Ease(m_Param.m_RateMove, m_Rate));
    RefreshPicture();
}

void PixelCrash::SetProgressRate(float rate) {
    m_PixelCrashMaterial->SetFloat("_ProgressRate", rate);
}

void PixelCrash::SetType() {
    const eType type = m_Param.m_Type;
    if (!UpdateBackup(m_History.m_Type, type))
        return;
    m_PixelCrashMaterial->SetInt("_NormalShape", ToInt(type));
    // Other types leave both keywords as they were; for these two exactly one is on.
    if (type != eType::Line && type != eType::Circle)
        return;
    m_PixelCrashMaterial->SetKeyword("_NORMALSHAPE_RAY", type == eType::Line);
    m_PixelCrashMaterial->SetKeyword("_NORMALSHAPE_CIRCLE", type == eType::Circle);
}

void PixelCrash::SetInvertMoveToNormalDir() {
    const bool invert = m_Param.m_InvertMoveToNormalDir;
    if (!UpdateBackup(m_History.m_InvertMoveToNormalDir, invert))
        return;
    m_PixelCrashMaterial->SetInt("_InvertMoveToNormalDir", invert);
    m_PixelCrashMaterial->SetKeyword("_INVERTMOVETONORMALDIR_ENABLE", invert);
    m_PixelCrashMaterial->SetKeyword("_INVERTMOVETONORMALDIR_DISABLE", !invert);
}

void PixelCrash::SetNoiseTextureParam(float addX, float addY) {
    // The comparison leaves out the offsets, so new offsets alone are not sent. Prepare clears the
    // history first, which gives each start its own noise offset.
    if (!UpdateBackup(m_History.m_NoiseTextureParam, m_Param.m_NoiseTextureParam))
        return;
    m_PixelCrashMaterial->SetVector("_NoiseTextureParam", m_Param.m_NoiseTextureParam + Vector4(addX, addY, 0, 0));
}

// The field is sent as plain numbers, one for a float and four for a Vector4, so T must be
// trivially copyable and consist of floats alone.
template <class T>
void PixelCrash::Send(const char* property, T Param::*field) {
    if (!UpdateBackup(m_History.*field, m_Param.*field))
        return;
    m_PixelCrashMaterial->SetNumbers(property,
                                     std::bit_cast<std::array<float, sizeof(T) / sizeof(float)>>(m_Param.*field));
}

void PixelCrash::SetGravity() {
    Send("_Gravity", &Param::m_Gravity);
}

void PixelCrash::SetNormalGravity() {
    Send("_NormalGravity", &Param::m_NormalGravity);
}

void PixelCrash::SetFirstCommonVelocity() {
    Send("_FirstCommonVelocity", &Param::m_FirstCommonVelocity);
}

void PixelCrash::SetFirstNormalVelocity() {
    Send("_FirstNormalVelocity", &Param::m_FirstNormalVelocity);
}

void PixelCrash::SetShapeArgment() {
    Send("_ShapeArgment", &Param::m_ShapeArgment);
}

void PixelCrash::SetMulColor() {
    Send("_MulColor", &Param::m_MulColor);
}

void PixelCrash::SetAddColor() {
    Send("_AddColor", &Param::m_AddColor);
}

void PixelCrash::SetBaseAddColor() {
    Send("_BaseAddColor", &Param::m_BaseAddColor);
}

void PixelCrash::SetHDRFactor() {
    Send("_HDRFactor", &Param::m_HDRFactor);
}

void PixelCrash::SetChangeHDRFactor() {
    Send("_ChangeHDRFactor", &Param::m_ChangeHDRFactor);
}

void PixelCrash::SetChangeThreshold() {
    Send("_ChangeThreshold", &Param::m_ChangeThreshold);
}

void PixelCrash::SetFadeThreshold() {
    Send("_FadeThreshold", &Param::m_FadeThreshold);
}

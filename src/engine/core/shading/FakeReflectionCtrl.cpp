/*
 * Animates a material that shows a rotating and a sliding band of reflected light. OnCreate
 * prepares the material and a list of pointers to its parameters; each Update then sends that list
 * and advances a timer that alternates between a cycle and an optional pause. The timer yields a
 * rate for each band, which UpdateWorkParams packs into vectors for the shader. Since sending
 * comes first, those vectors reach the material on the following Update.
 */
#include "engine/core/shading/FakeReflectionCtrl.h"

namespace {

// Share of the run, at each end, over which a band fades.
constexpr float FADE_SPAN = 0.1f;
/// The direction from which an unturned band comes, in degrees.
constexpr float SLOPE_BASE_ANGLE = 210;

// Truncates towards zero, so the sign survives: 2.75 gives 0.75 and -1.25 gives -0.25.
float Fraction(float value) {
    return value - std::trunc(value);
}

} // namespace

FIELDS(FakeReflectionCtrl, m_MaskTexture, m_MaskTexture2, m_BlendSrc, m_BlendDst, m_BlendOpColor, m_BlendOpAlpha,
       m_HDRFactor, m_RadialRotWidthRate, m_RadialRotDegreeOffset, m_RadialRotLightIntensity, m_RadialRotLoopNum,
       m_RadialRotDivideNum, m_RadialRotNum, m_RadialRotColor, m_SlideSlopeRot, m_SlideSlopeWidthRate,
       m_SlideSlopeLightIntensity, m_SlideSlopeLoopNum, m_SlideSlopeDivideNum, m_SlideSlopeColor, m_Roughness,
       m_FresnelReflectance, m_FakeEyeDir, m_MeshColor, m_UsingRadialRotReflection, m_UsingRadialRotTexColor,
       m_UsingSlideSlopeReflection, m_UsingCookTorrance, m_UsingCookTorranceTexAlpha, m_UsingFadeInOut, m_CycleSec,
       m_IntervalSec, m_RadialRotStartRate, m_RadialRotEndRate, m_SlideSlopeStartRate, m_SlideSlopeEndRate,
       m_ColorAnimation);

void FakeReflectionCtrl::OnCreate() {
    CreateMateria();
    RegisterShaderParam();
}

void FakeReflectionCtrl::Update() {
    // The timer also stops here, so the animation resumes where it left off.
    if (!IsAvailable())
        return;
    Reflesh();
    UpdateTime();
}

void FakeReflectionCtrl::CreateMateria() {
    if (m_Material)
        return;
    m_Material = MakeRef<Material>("CorvelExt/FakeReflection");
    m_Material->SetRenderQueue(RenderQueue::TRANSPARENT);
}

// Creates the material on demand, so it may be called before OnCreate, which then keeps the same
// one.
const Ref<Material>& FakeReflectionCtrl::GetMaterial() {
    CreateMateria();
    return m_Material;
}

// Stores addresses of this object's own members, so a copied list would still point into the old
// object. Loop counts and the slope's rotation are left out because they reach the shader inside
// the work parameters.
void FakeReflectionCtrl::RegisterShaderParam() {
    m_ShaderParamList = {&m_MaskTexture,
                         &m_MaskTexture2,
                         &m_BlendSrc,
                         &m_BlendDst,
                         &m_BlendOpColor,
                         &m_BlendOpAlpha,
                         &m_HDRFactor,
                         &m_RadialRotWidthRate,
                         &m_RadialRotDegreeOffset,
                         &m_RadialRotLightIntensity,
                         &m_RadialRotDivideNum,
                         &m_RadialRotNum,
                         &m_RadialRotColor,
                         &m_UsingRadialDivide,
                         &m_SlideSlopeWidthRate,
                         &m_SlideSlopeLightIntensity,
                         &m_SlideSlopeDivideNum,
                         &m_SlideSlopeColor,
                         &m_UsingSlideSlopeDivide,
                         &m_RadialRotWorkParam,
                         &m_SlideSlopeWorkParam,
                         &m_Roughness,
                         &m_FresnelReflectance,
                         &m_FakeEyeDir,
                         &m_MeshColor,
                         &m_UsingRadialRotReflection,
                         &m_UsingRadialRotTexColor,
                         &m_UsingSlideSlopeReflection,
                         &m_UsingSlideSlopeTexture,
                         &m_UsingCookTorrance,
                         &m_UsingCookTorranceTexAlpha,
                         &m_UsingFadeInOut};
}

void FakeReflectionCtrl::Reflesh() {
    if (!m_Material)
        return;
    // The switches are derived before the loop below so that they go out together with the counts
    // they depend on.
    if (m_RadialRotDivideNum.IsDirty())
        m_UsingRadialDivide.SetValue(m_RadialRotDivideNum.GetValue() > 0);
    if (m_SlideSlopeDivideNum.IsDirty())
        m_UsingSlideSlopeDivide.SetValue(m_SlideSlopeDivideNum.GetValue() > 0);
    UpdateMeshColor();
    if (m_MaskTexture2.IsDirty())
        m_UsingSlideSlopeTexture.SetValue(m_MaskTexture2.GetValue() != nullptr);
    for (SerializeShaderParamBase* param : m_ShaderParamList)
        param->Send(*m_Material);
}

void FakeReflectionCtrl::UpdateMeshColor() {
    if (m_ColorAnimation.GetLength() > 0) {
        // The pause holds the animation's first colour, and the same branch avoids dividing by a
        // zero cycle.
        m_MeshColor.SetValue(m_ColorAnimation.Lerp(m_isInterval || m_CycleSec <= 0 ? 0 : m_Sec / m_CycleSec));
    } else if (m_MeshColor.GetValue() != Color::White()) {
        m_MeshColor.SetValue(Color::White());
    }
}

void FakeReflectionCtrl::UpdateTime() {
    const bool pauses = m_IntervalSec > 0;
    // Removing the interval during a pause ends the pause at once.
    m_isInterval = m_isInterval && pauses;
    const float phaseLength = m_isInterval ? m_IntervalSec : m_CycleSec;
    m_Sec += Time::Delta();
    if (m_Sec > phaseLength) {
        // Subtracting keeps the overshoot: with a length of 2, 2.05 becomes 0.05.
        m_Sec -= phaseLength;
        m_isInterval = pauses && !m_isInterval;
    }

    // At 1 second of a 2 second cycle, a window from 0.25 to 0.75 gives 0.5. A pause gives 0,
    // which CalcFadeAlpha turns into no light.
    const auto rateWithin = [&](float start, float end) {
        return m_isInterval || phaseLength <= 0 ? 0 : InverseLerp(start, end, m_Sec / phaseLength);
    };
    m_RadialRotRate.SetValue(rateWithin(m_RadialRotStartRate, m_RadialRotEndRate));
    m_SlideSlopeRate.SetValue(rateWithin(m_SlideSlopeStartRate, m_SlideSlopeEndRate));
    UpdateWorkParams();
}

void FakeReflectionCtrl::UpdateWorkParams() {
    const float radial = m_RadialRotRate.GetValue();
    // At least one ray is assumed, to avoid dividing by zero: 4 rays give 90 degrees, 0 give 360.
    const float degreesBetweenRays = 360 / static_cast<float>(std::max(m_RadialRotNum.GetValue(), 1));
    // Loops repeat the position but not the fade, which follows the whole run: rate 0.5 with 3
    // loops gives position 0.5 at full strength.
    m_RadialRotWorkParam.SetValue(
        {Fraction(radial * m_RadialRotLoopNum.GetValue()), CalcFadeAlpha(radial), degreesBetweenRays, 0});

    const float slope = m_SlideSlopeRate.GetValue();
    // A rotation of 120 leaves 90 degrees, so the direction is about (0, 1).
    const float angle = (SLOPE_BASE_ANGLE - m_SlideSlopeRot.GetValue()) * DEG_TO_RAD;
    // The fade sits last here but second in the radial vector.
    m_SlideSlopeWorkParam.SetValue(
        {Fraction(slope * m_SlideSlopeLoopNum.GetValue()), std::cos(angle), std::sin(angle), CalcFadeAlpha(slope)});
}

// Expects 0 to 1, as values outside turn negative. Both 0.05 and 0.95 give about 0.5.
float FakeReflectionCtrl::CalcFadeAlpha(float rate) {
    if (rate < FADE_SPAN)
        return rate / FADE_SPAN;
    if (rate > 1 - FADE_SPAN)
        return (1 - rate) / FADE_SPAN;
    return 1;
}

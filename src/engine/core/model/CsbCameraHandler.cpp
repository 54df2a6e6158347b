/*
 * Drives a real camera from an authored camera block of a model. Init copies the authored block
 * into a working one and finds the node that carries the camera. SetCamera then takes the real
 * camera and, when the authored block asks for a correction, gets a PostProcessRenderer on that
 * camera's node. UpdateParam copies the node's place, the lens and the colour settings out of the
 * working block. Init must come first, since it makes the working block and forgets the camera
 * held so far.
 */
#include "engine/core/model/CsbCameraHandler.h"

#include "engine/core/filters/PostProcessRenderer.h"
#include "engine/core/model/CsbHandler.h"
#include "platform/render/Camera.h"

ENUM(eCameraProjection, eCameraProjectionPerspective, eCameraProjectionOrthographic);
FIELDS(CsbCameraParam, m_FocalLength, m_ApartureWidth, m_ApartureHeight, m_Znear, m_Zfar, m_OrthographicsSize,
       m_ExposureValue, m_ToneMapWhitePointScale, m_ToneMapWhitePointRangeMin, m_ToneMapWhitePointRangeMax,
       m_BloomReferenceThresholdOffset, m_BloomOffset, m_ContrastLevel, m_BrightnessLevel, m_ChromaLevel,
       m_ColorBlendLevel, m_ColorBlendColor, m_AdaptationRateSpeed, m_bEnableCorrectToneMap, m_bEnableBloom,
       m_bEnableCorrectContrast, m_bEnableCorrectBrightness, m_bEnableCorrectChroma, m_bEnableCorrectColorBlend,
       m_ToneMapWhitePointType, m_BloomReferenceType);
FIELDS(CsbCameraHandler, m_HierarchyName, m_ProjectionType, m_Src);

// These two defaults are set here because the header declares their enums without the enumerators.
CsbCameraParam::CsbCameraParam()
    : m_ToneMapWhitePointType(eToneMapWhitePoint_Fix), m_BloomReferenceType(eBloomReferenceType_Fix) {}

// Asked of the authored block to decide whether a PostProcessRenderer is needed, and of the
// working block to decide whether it runs.
bool CsbCameraParam::HasAnyCorrection() const {
    return m_bEnableCorrectToneMap || m_bEnableCorrectContrast || m_bEnableCorrectBrightness ||
           m_bEnableCorrectChroma || m_bEnableCorrectColorBlend || m_bEnableBloom;
}

// Shortens the focal length to 0.81 of itself, which widens the angle, and uses the vertical
// formula. Focal length 50 and aperture 36 give atan(18 / 40.5), about 24 degrees.
float CsbCameraHandler::CalcHorizontalFov(float focalLength, float apartureWidth) {
    constexpr float LENS_FACTOR = 0.81f;
    return CalcVerticalFov(focalLength * LENS_FACTOR, apartureWidth);
}

float CsbCameraHandler::CalcVerticalFov(float focalLength, float apartureHeight) {
    // Half the aperture over the focal length is the tangent of the half angle: aperture 2 and
    // focal length 1 give 45. The focal length is a divisor, so it has to be set.
    return std::atan(apartureHeight * 0.5f / focalLength) * 180 / PI;
}

void CsbCameraHandler::Init(CsbHandler& owner) {
    m_Camera = nullptr;
    // When no node is found, UpdateParam returns before it touches the real camera.
    m_HierarchyGO = owner.GetNode()->FindDescendant(m_HierarchyName, Inactive::Skip);
    // A copy, so that writes to the working block leave the authored values to go back to.
    m_Work = MakeRef<CsbCameraParam>(m_Src);
}

void CsbCameraHandler::SetCamera(const Handle<Camera>& cam) {
    m_Camera = cam;
    AttachPostProcessRenderer(cam);
}

void CsbCameraHandler::AttachPostProcessRenderer(const Handle<Camera>& cam) {
    // The authored block decides, so a correction switched on just in the working block brings no
    // renderer. The same camera again changes nothing.
    if (!m_Src.HasAnyCorrection() || cam == m_PostProcessAttachedCamera)
        return;
    m_PostProcessAttachedCamera = cam;
    // The previous camera's renderer goes off before the handle moves on, or that camera would
    // keep its corrections.
    if (m_PostProcessRenderer)
        m_PostProcessRenderer->SetEnabled(false);
    if (!cam)
        return;
    m_PostProcessRenderer = cam->GetNode()->GetOrAddComponent<PostProcessRenderer>();
    cam->SetAllowHDR(true);
}

void CsbCameraHandler::UpdatePostProcessParameter(bool enabled) {
    if (!m_PostProcessRenderer || !m_Camera)
        return;
    PostProcessRenderer& renderer = *m_PostProcessRenderer;
    const CsbCameraParam& work = *m_Work;
    renderer.SetEnableCorrectToneCurve(work.m_bEnableCorrectToneMap);
    renderer.SetEnableCorrectContrast(work.m_bEnableCorrectContrast);
    renderer.SetEnableCorrectBrightness(work.m_bEnableCorrectBrightness);
    renderer.SetEnableCorrectChroma(work.m_bEnableCorrectChroma);
    renderer.SetEnableCorrectColorBlend(work.m_bEnableCorrectColorBlend);
    renderer.SetEnableBloom(work.m_bEnableBloom);
    renderer.SetToneMapWhitePoint(eToneMapWhitePoint_Fix);
    renderer.SetToneMapWhitePointScale(work.m_ToneMapWhitePointScale);
    renderer.ToneMapWhitePointRange() = {work.m_ToneMapWhitePointRangeMin, work.m_ToneMapWhitePointRangeMax};
    renderer.SetExposureCorrectionValue(work.m_ExposureValue);
    renderer.SetAdaptationRateSpeed(work.m_AdaptationRateSpeed);
    renderer.SetBloomReferenceType(eBloomReferenceType_Fix);
    renderer.SetBloomBrightThresholdOffset(work.m_BloomReferenceThresholdOffset);
    // The offset grows with the screen to look the same at each width: 5 on a camera 1920 wide
    // becomes 5 * 1920 / 960 = 10.
    renderer.SetBloomOffset(work.m_BloomOffset * m_Camera->PixelWidth() / m_BloomOffsetBaseSize);
    renderer.SetCorrectContrastLevel(work.m_ContrastLevel);
    renderer.SetCorrectBrightnessLevel(work.m_BrightnessLevel);
    renderer.SetCorrectChromaLevel(work.m_ChromaLevel);
    renderer.SetCorrectBlendLevel(work.m_ColorBlendLevel);
    renderer.SetCorrectBlendColor(work.m_ColorBlendColor);
    // Runs when the caller, the working block and m_PostProcessEnabled all agree, so OnDisable can
    // turn it off by passing false.
    renderer.SetEnabled(enabled && work.HasAnyCorrection() && m_PostProcessEnabled);
}

void CsbCameraHandler::UpdateParam() {
    if (!m_HierarchyGO || !m_Camera)
        return;
    UpdatePostProcessParameter(true);
    Node& eye = *m_Camera->GetNode();
    m_Camera->SetOrthographic(m_ProjectionType == eCameraProjectionOrthographic);
    eye.SetPosition(m_HierarchyGO->Position());
    if (m_Camera->IsOrthographic()) {
        // An orthographic camera takes the node's position but a fixed direction, whatever the
        // node's rotation. A size of 708 becomes 708 / 354 = 2 units.
        eye.SetEulerAngles({0, 180, 0});
        m_Camera->SetOrthographicSize(m_Work->m_OrthographicsSize / CsbCameraParam::SIZE_PER_UNIT);
    } else {
        // The quarter turn is the right-hand factor, so it applies within the node's own frame,
        // before the node's rotation.
        eye.SetRotation(m_HierarchyGO->Rotation() * Quaternion::AngleAxis(-90, Vector3::Up()));
        m_Camera->SetFieldOfView(CalcHorizontalFov(m_Work->m_FocalLength, m_Work->m_ApartureWidth));
    }
}

#pragma once

#include "engine/core/filters/Backup.h"
#include "engine/effects/RangeValue.h"
#include "platform/render/ImageFilter.h"

class Material;

enum eToneMapProc : int { eToneMapProc_Comp, eToneMapProc_Step, eToneMapProc_Fix };
enum eToneMapWhitePoint : int {
    eToneMapWhitePoint_ToneLuminanceValue,
    eToneMapWhitePoint_ToneLuminanceValueMax,
    eToneMapWhitePoint_Fix
};
enum eBloomReferenceType : int { eBloomReferenceType_ToneLuminanceValue, eBloomReferenceType_Fix };
enum eGaussFilterType : int { eGaussFilterType_None, eGaussFilterType_x5, eGaussFilterType_x7 };

/// A camera's colour pipeline: bloom, tone curve, contrast, brightness, chroma and a blend towards a colour, each
/// behind its own switch. A new value shows in the next frame drawn.
class PostProcessFilter : public ImageFilter {
    COMPONENT(PostProcessFilter, ImageFilter);

public:
    bool EnableCorrectToneCurve() const { return m_enableCorrectToneCurve; }
    void SetEnableCorrectToneCurve(bool value) { m_enableCorrectToneCurve = value; }
    bool EnableCorrectContrast() const { return m_enableCorrectContrast; }
    void SetEnableCorrectContrast(bool value) { m_enableCorrectContrast = value; }
    bool EnableCorrectBrightness() const { return m_enableCorrectBrightness; }
    void SetEnableCorrectBrightness(bool value) { m_enableCorrectBrightness = value; }
    bool EnableCorrectChroma() const { return m_enableCorrectChroma; }
    void SetEnableCorrectChroma(bool value) { m_enableCorrectChroma = value; }
    bool EnableCorrectColorBlend() const { return m_enableCorrectColorBlend; }
    void SetEnableCorrectColorBlend(bool value) { m_enableCorrectColorBlend = value; }
    bool EnableBloom() const { return m_enableBloom; }
    void SetEnableBloom(bool value) { m_enableBloom = value; }

    eToneMapProc ToneMapProc() const { return m_ToneMapProc; }
    void SetToneMapProc(eToneMapProc value) { m_ToneMapProc = value; }
    eToneMapWhitePoint ToneMapWhitePoint() const { return m_ToneMapWhitePoint; }
    void SetToneMapWhitePoint(eToneMapWhitePoint value) { m_ToneMapWhitePoint = value; }
    /// In stops.
    float ToneMapWhitePointScale() const { return m_ToneMapWhitePointScale; }
    void SetToneMapWhitePointScale(float value) { m_ToneMapWhitePointScale = value; }
    /// The bounds of the adapted luminance, to change in place.
    RangePareFloat& ToneMapWhitePointRange() { return m_ToneMapWhitePointRange; }
    float ExposureCorrectionValue() const { return m_ExposureCorrectionValue; }
    void SetExposureCorrectionValue(float value) { m_ExposureCorrectionValue = value; }
    /// The share of the way that the adaptation makes in 1/30 s.
    float AdaptationRateSpeed() const { return m_AdaptationRateSpeed; }
    void SetAdaptationRateSpeed(float value) { m_AdaptationRateSpeed = value; }

    eBloomReferenceType BloomReferenceType() const { return m_BloomReferenceType; }
    void SetBloomReferenceType(eBloomReferenceType value) { m_BloomReferenceType = value; }
    float BloomBrightThresholdOffset() const { return m_BloomBrightThresholdOffset; }
    void SetBloomBrightThresholdOffset(float value) { m_BloomBrightThresholdOffset = value; }
    /// The spacing of the blur's samples, in pixels.
    float BloomOffset() const { return m_BloomOffset; }
    void SetBloomOffset(float value) { m_BloomOffset = value; }
    eGaussFilterType GaussFilterType() const { return m_GaussFilterType; }
    void SetGaussFilterType(eGaussFilterType value) { m_GaussFilterType = value; }
    int BlurIterationNum() const { return m_BlurIterationNum; }
    void SetBlurIterationNum(int value) { m_BlurIterationNum = value; }
    float BloomIntensity() const { return m_BloomIntensity; }
    void SetBloomIntensity(float value) { m_BloomIntensity = value; }

    /// Each level changes nothing at 0; at -1 the contrast, the light or the colour is gone.
    float CorrectContrastLevel() const { return m_CorrectContrastLevel; }
    void SetCorrectContrastLevel(float value) { m_CorrectContrastLevel = value; }
    float CorrectBrightnessLevel() const { return m_CorrectBrightnessLevel; }
    void SetCorrectBrightnessLevel(float value) { m_CorrectBrightnessLevel = value; }
    float CorrectChromaLevel() const { return m_CorrectChromaLevel; }
    void SetCorrectChromaLevel(float value) { m_CorrectChromaLevel = value; }
    float CorrectBlendLevel() const { return m_CorrectBlendLevel; }
    void SetCorrectBlendLevel(float value) { m_CorrectBlendLevel = value; }
    Color CorrectBlendColor() const { return m_CorrectBlendColor; }
    void SetCorrectBlendColor(Color value) { m_CorrectBlendColor = value; }

    /// False while every stage is off: each pass of the correction then gives the image back as it is, so the filter
    /// is left out and its camera draws straight into its target.
    bool ChangesImage() const override;
    void OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) override;

protected:
    Ref<Material> m_CorrectMaterial;

private:
    void OnStart() override;
    bool IsAnyStageOn() const;
    bool NeedsLuminance() const;
    void CalcLuminunceValue(const Ref<RenderTexture>& source);
    void SendSwitches();
    void SendToneCurve();
    void SendLevels();
    Ref<RenderTexture> DrawBloom(const Ref<RenderTexture>& source);
    void DrawFinal(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination);

    bool m_enableCorrectToneCurve = false;
    bool m_enableCorrectContrast = false;
    bool m_enableCorrectBrightness = false;
    bool m_enableCorrectChroma = false;
    bool m_enableCorrectColorBlend = false;
    bool m_enableBloom = false;
    eToneMapProc m_ToneMapProc = eToneMapProc_Fix;
    eToneMapWhitePoint m_ToneMapWhitePoint = eToneMapWhitePoint_Fix;
    float m_ToneMapWhitePointScale = 1;
    RangePareFloat m_ToneMapWhitePointRange{0.2f, 5.0f};
    float m_ExposureCorrectionValue = 1;
    float m_AdaptationRateSpeed = 0.2f;
    eBloomReferenceType m_BloomReferenceType = eBloomReferenceType_Fix;
    float m_BloomBrightThresholdOffset = 1;
    float m_BloomOffset = 5;
    eGaussFilterType m_GaussFilterType = eGaussFilterType_x5;
    int m_BlurIterationNum = 2;
    float m_BloomIntensity = 1;
    float m_CorrectContrastLevel = 0;
    float m_CorrectBrightnessLevel = 0;
    float m_CorrectChromaLevel = 0;
    float m_CorrectBlendLevel = 0;
    Color m_CorrectBlendColor = Color::White();

    // What the materials last got. The shaders' defaults equal these starting values.
    bool m_BackupEnableCorrectToneCurve = false;
    bool m_BackupEnableCorrectContrast = false;
    bool m_BackupEnableCorrectBrightness = false;
    bool m_BackupEnableCorrectChroma = false;
    bool m_BackupEnableCorrectColorBlend = false;
    bool m_BackupEnableBloom = false;
    Vector4 m_BackupCorrectionKeyValue;
    float m_BackupCorrectContrastLevel = NEVER_SENT;
    float m_BackupCorrectBrightnessLevel = NEVER_SENT;
    float m_BackupCorrectChromaLevel = NEVER_SENT;
    float m_BackupCorrectBlendLevel = NEVER_SENT;
    Color m_BackupCorrectBlendColor = Color::Black();
    float m_BackupBloomBrightThresholdOffset = 0;
    float m_BackupBloomOffset = 0;
    float m_BackupBloomIntensity = 0;
    eGaussFilterType m_BackupGaussFilterType = eGaussFilterType_None;

    Ref<Material> m_BrightPassFilterMaterial;
    Ref<Material> m_BloomMaterial;
    Ref<Material> m_LuminunceMaterial;
    float m_AdaptedWhitePointScale = 1;
    /// The adapted luminance goes back and forth between these two.
    std::array<Ref<RenderTexture>, 2> m_AdaptRenderTex;
    int m_CurAdaptIndex = 0;
    bool m_isAvailable = false;
    /// Shrinks the bloom further on old devices.
    int m_DivLevel = 1;
};

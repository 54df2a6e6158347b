/*
 * Corrects the colours of a camera's image and adds bloom to it. A frame first measures the
 * luminance if a stage depends on it, then sends changed settings to the materials, draws the
 * bloom if it is on, and ends with one correcting draw into the destination. The setters just
 * store values; the backups tell which of them the materials still lack. The bloom and the final
 * draw both read the adapted luminance at m_CurAdaptIndex, so the measuring has to come before
 * them.
 */
#include "engine/core/filters/PostProcessFilter.h"

#include "engine/core/shading/CorvelShaderUtility.h"
#include "platform/device/Device.h"
#include "platform/render/Graphics.h"

namespace {

// The switch pairs hold the keyword for off first and for on second, in the order of the flag that
// goes with them to EnableKeyword. The Gauss pair holds x5, then x7.
constexpr std::string_view m_ShaderKeywordName_EnableToneCurve[] = {"_ENABLETONECURVE_DISABLE",
                                                                    "_ENABLETONECURVE_ENABLE"};
constexpr std::string_view m_ShaderKeywordName_EnableContrast[] = {"_ENABLECONTRAST_DISABLE", "_ENABLECONTRAST_ENABLE"};
constexpr std::string_view m_ShaderKeywordName_EnableBrightness[] = {"_ENABLEBRIGHTNESS_DISABLE",
                                                                     "_ENABLEBRIGHTNESS_ENABLE"};
constexpr std::string_view m_ShaderKeywordName_EnableChroma[] = {"_ENABLECHROMA_DISABLE", "_ENABLECHROMA_ENABLE"};
constexpr std::string_view m_ShaderKeywordName_EnableColorBlend[] = {"_ENABLECOLORBLEND_DISABLE",
                                                                     "_ENABLECOLORBLEND_ENABLE"};
constexpr std::string_view m_ShaderKeywordName_EnableBloom[] = {"_ENABLEBLOOM_DISABLE", "_ENABLEBLOOM_ENABLE"};
constexpr std::string_view m_ShaderKeywordName_GaussFilterType[] = {"_GAUSSFILTERTYPE_X5", "_GAUSSFILTERTYPE_X7"};

constexpr int LAST_SLOW_SDK_LEVEL = 20;
// A power of two, so that halving stays exact: nine halvings lead from 512 to 1.
constexpr int LUMINANCE_START_SIZE = 512;
constexpr float ADAPTATION_FRAME_RATE = 30;
constexpr float MIN_ADAPTATION_RATE = 0.01f;
constexpr int MAX_BLOOM_WIDTH = 1920;
constexpr int MAX_BLOOM_HEIGHT = 1080;

// The values of these enums go to Blit as pass numbers, so their order must match the order of the
// passes in the shaders.
enum LuminancePass { MeasurePass, HalvePass, AdaptPass };
enum BrightPass { FixedThresholdPass, RelativeThresholdPass };
enum BlurPass { AcrossPass, UpPass };
enum FinalPass { FixedWhitePass, MeanWhitePass, GreatestWhitePass };

Ref<RenderTexture> TakeLuminanceLevel(int size, PixelFormat format) {
    Ref<RenderTexture> level = RenderTexture::Temporary(size, size, format);
    level->SetFilterMode(FilterMode::Point);
    level->SetWrap(TextureWrap::Repeat);
    return level;
}

} // namespace

ENUM(eToneMapProc, eToneMapProc_Comp, eToneMapProc_Step, eToneMapProc_Fix);
ENUM(eToneMapWhitePoint, eToneMapWhitePoint_ToneLuminanceValue, eToneMapWhitePoint_ToneLuminanceValueMax,
     eToneMapWhitePoint_Fix);
ENUM(eBloomReferenceType, eBloomReferenceType_ToneLuminanceValue, eBloomReferenceType_Fix);
ENUM(eGaussFilterType, eGaussFilterType_None, eGaussFilterType_x5, eGaussFilterType_x7);
FIELDS(PostProcessFilter, m_enableCorrectToneCurve, m_enableCorrectContrast, m_enableCorrectBrightness,
       m_enableCorrectChroma, m_enableCorrectColorBlend, m_enableBloom, m_ToneMapProc, m_ToneMapWhitePoint,
       m_ToneMapWhitePointScale, m_ToneMapWhitePointRange, m_ExposureCorrectionValue, m_AdaptationRateSpeed,
       m_BloomReferenceType, m_BloomBrightThresholdOffset, m_BloomOffset, m_GaussFilterType, m_BlurIterationNum,
       m_BloomIntensity, m_CorrectContrastLevel, m_CorrectBrightnessLevel, m_CorrectChromaLevel, m_CorrectBlendLevel,
       m_CorrectBlendColor);

void PostProcessFilter::OnStart() {
    // Halves the bloom's width and height on these devices, which leaves a quarter of the pixels
    // to blur.
    if (Device::Services().SdkLevel() <= LAST_SLOW_SDK_LEVEL)
        m_DivLevel = 2;
    m_CorrectMaterial = MakeRef<Material>("Hidden/Corvel/CorvelPostProcessShader");
    m_BrightPassFilterMaterial = MakeRef<Material>("Hidden/Corvel/CorvelBrightPassFilterShader");
    m_BloomMaterial = MakeRef<Material>("Hidden/Corvel/CorvelBloomShader");
    m_LuminunceMaterial = MakeRef<Material>("Hidden/Corvel/CorvelLuminunceShader");
    // One texel is enough, as each texture holds a single luminance for the whole image.
    for (Ref<RenderTexture>& slot : m_AdaptRenderTex)
        slot = MakeRef<RenderTexture>(1, 1, PixelFormat::HDR);
    // Set after the materials and textures exist, because OnRenderImage uses them without further
    // checks once this is true.
    m_isAvailable = true;
    // Starts at the target, so the first frames show no drift of the white point.
    m_AdaptedWhitePointScale = m_ToneMapWhitePointScale;
}

bool PostProcessFilter::IsAnyStageOn() const {
    return m_enableCorrectToneCurve || m_enableCorrectContrast || m_enableCorrectBrightness || m_enableCorrectChroma ||
           m_enableCorrectColorBlend || m_enableBloom;
}

// The story's filter is left out while every stage is off, as the model scenes' is, rather than drawing its image
// through every pass of the correction: those passes give the image back as it is, and drawing it through them cost a
// copy of the whole screen and a pass over it in each frame of a story that switches the filter on (the story's frame
// at 0.96 of the floor's on the software device, 0.55 without).
bool PostProcessFilter::ChangesImage() const {
    return m_isAvailable && IsAnyStageOn();
}

void PostProcessFilter::OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) {
    // The destination still needs the image before OnStart has run, so it gets a plain copy.
    if (!m_isAvailable) {
        Graphics::Blit(source, destination);
        return;
    }
    if (NeedsLuminance())
        CalcLuminunceValue(source);
    SendSwitches();
    SendToneCurve();
    SendLevels();

    if (m_enableBloom) {
        m_CorrectMaterial->SetTexture("_BloomTex", DrawBloom(source));
        DrawFinal(source, destination);
        // The bloom is a temporary texture, so the material lets go of it once it has been drawn.
        m_CorrectMaterial->SetTexture("_BloomTex", nullptr);
    } else {
        DrawFinal(source, destination);
    }
}

// A reference type counts just while its own stage is on. With fixed references the measuring is
// skipped, and the adapted luminance keeps its last value.
bool PostProcessFilter::NeedsLuminance() const {
    return (m_enableCorrectToneCurve && m_ToneMapWhitePoint != eToneMapWhitePoint_Fix) ||
           (m_enableBloom && m_BloomReferenceType != eBloomReferenceType_Fix);
}

// Reduces the image to one texel of luminance, then moves the adapted value towards it. The two
// adaptation textures swap roles here, and afterwards m_CurAdaptIndex names the one that was just
// written.
void PostProcessFilter::CalcLuminunceValue(const Ref<RenderTexture>& source) {
    Material& material = *m_LuminunceMaterial;
    Ref<RenderTexture> level = TakeLuminanceLevel(LUMINANCE_START_SIZE, source->GetFormat());
    Graphics::Blit(source, level, material, MeasurePass);
    // Runs nine times, through 256, 128 and so on down to 1, and leaves the last level as the
    // measured value.
    while (level->Width() > 1) {
        const Ref<RenderTexture> half = TakeLuminanceLevel(level->Width() / 2, source->GetFormat());
        Graphics::Blit(level, half, material, HalvePass);
        level = half;
    }

    // Bound to the old slot before the index flips. The draw reads this texture and writes the
    // other, since a texture can't be source and target of the same draw.
    const Ref<RenderTexture>& previous = m_AdaptRenderTex[m_CurAdaptIndex];
    m_CurAdaptIndex = 1 - m_CurAdaptIndex;
    // Makes the adaptation independent of the frame rate. At a speed of 0.2, a frame of 1/30 s
    // gives 1 - 0.8 = 0.2, and one of 1/60 s gives 1 - sqrt(0.8), about 0.106; two of those leave
    // the same 0.8 of the distance. Clamp01 keeps the base from going negative, which pow could
    // not raise to a fraction.
    const float rate = 1 - std::pow(Clamp01(1 - m_AdaptationRateSpeed), Time::Delta() * ADAPTATION_FRAME_RATE);
    material.SetTexture("_CurTex", level);
    // The lower limit keeps the value moving even at speed 0 or in a frame with no elapsed time.
    material.SetVector("_AdaptParams", {Clamp(rate, MIN_ADAPTATION_RATE, 1), m_ToneMapWhitePointRange.m_Min,
                                        m_ToneMapWhitePointRange.m_Max, 0});
    Graphics::Blit(previous, m_AdaptRenderTex[m_CurAdaptIndex], material, AdaptPass);
    material.SetTexture("_CurTex", nullptr);
}

void PostProcessFilter::SendSwitches() {
    // Keyword and property change together, and just when the switch differs from what was last
    // sent. The backup is taken by reference, so each switch keeps its own.
    const auto send = [this](bool on, bool& backup, std::span<const std::string_view> keywords, const char* property) {
        if (!UpdateBackup(backup, on))
            return;
        CorvelShaderUtility::EnableKeyword(*m_CorrectMaterial, keywords, on);
        m_CorrectMaterial->SetInt(property, on);
    };
    send(m_enableCorrectToneCurve, m_BackupEnableCorrectToneCurve, m_ShaderKeywordName_EnableToneCurve,
         "_EnableToneCurve");
    send(m_enableCorrectContrast, m_BackupEnableCorrectContrast, m_ShaderKeywordName_EnableContrast, "_EnableContrast");
    send(m_enableCorrectBrightness, m_BackupEnableCorrectBrightness, m_ShaderKeywordName_EnableBrightness,
         "_EnableBrightness");
    send(m_enableCorrectChroma, m_BackupEnableCorrectChroma, m_ShaderKeywordName_EnableChroma, "_EnableChroma");
    send(m_enableCorrectColorBlend, m_BackupEnableCorrectColorBlend, m_ShaderKeywordName_EnableColorBlend,
         "_EnableColorBlend");
    send(m_enableBloom, m_BackupEnableBloom, m_ShaderKeywordName_EnableBloom, "_EnableBloom");

    // The backup starts at None and the setting at x5, so the first frame drawn sends the filter
    // type even if nobody changed it.
    if (UpdateBackup(m_BackupGaussFilterType, m_GaussFilterType)) {
        CorvelShaderUtility::EnableKeyword(*m_BloomMaterial, m_ShaderKeywordName_GaussFilterType,
                                           m_GaussFilterType == eGaussFilterType_x7);
        // The enum has None at 0 while the property starts at x5, so x5 is sent as 0 and x7 as 1.
        m_BloomMaterial->SetInt("_GaussFilterType", m_GaussFilterType - 1);
    }
}

void PostProcessFilter::SendToneCurve() {
    // Closes a share of the gap in each drawn frame: at 0.2, a change of the target from 1 to 2
    // gives 1.2, then 1.36. The curve therefore keeps changing for some frames after the setter
    // was called.
    m_AdaptedWhitePointScale = Lerp(m_AdaptedWhitePointScale, m_ToneMapWhitePointScale, m_AdaptationRateSpeed);
    // Each stop halves the scale. With the defaults, an exposure of 1 and a scale of 1 stop, this
    // is 1 / 2 = 0.5; white is then 0.5 * 1 = 0.5, and the vector is (1, 1, 0.25, 0.5).
    const float scale = m_ExposureCorrectionValue / std::exp2(m_ToneMapWhitePointScale);
    const float white = scale * m_AdaptedWhitePointScale;
    const Vector4 curve(m_ExposureCorrectionValue, m_ToneMapWhitePointScale, white * white, scale);
    if (UpdateBackup(m_BackupCorrectionKeyValue, curve))
        m_CorrectMaterial->SetVector("_ToneCurve_Param", curve);
}

void PostProcessFilter::SendLevels() {
    // The material is an argument because the bloom's settings are spread over three: the
    // threshold goes to the bright pass, the sample spacing to the blur, and the intensity to the
    // final correction.
    const auto send = [](Material& material, const char* property, float level, float& backup) {
        if (UpdateBackup(backup, level))
            material.SetFloat(property, level);
    };
    Material& correct = *m_CorrectMaterial;
    send(correct, "_CorrectContrastRate", m_CorrectContrastLevel, m_BackupCorrectContrastLevel);
    send(correct, "_CorrectBrightnessRate", m_CorrectBrightnessLevel, m_BackupCorrectBrightnessLevel);
    send(correct, "_CorrectChromaRate", m_CorrectChromaLevel, m_BackupCorrectChromaLevel);
    send(correct, "_CorrectBlendRate", m_CorrectBlendLevel, m_BackupCorrectBlendLevel);
    if (UpdateBackup(m_BackupCorrectBlendColor, m_CorrectBlendColor))
        correct.SetColor("_CorrectBlendColor", m_CorrectBlendColor);
    send(correct, "_Bloomintensity", m_BloomIntensity, m_BackupBloomIntensity);
    send(*m_BrightPassFilterMaterial, "_BloomKeyValue", m_BloomBrightThresholdOffset,
         m_BackupBloomBrightThresholdOffset);
    send(*m_BloomMaterial, "_BloomOffset", m_BloomOffset, m_BackupBloomOffset);
}

// Keeps the bright parts of the image at half size, then blurs them at quarter size. The caller
// gets a temporary texture and must bind it before DrawFinal.
Ref<RenderTexture> PostProcessFilter::DrawBloom(const Ref<RenderTexture>& source) {
    const auto takeFraction = [&](int divisor) {
        // Width and height are capped separately, before the division. A source of 2560x1440
        // counts as 1920x1080, so divisor 2 gives 960x540 and divisor 4 gives 480x270; an
        // m_DivLevel of 2 halves these again.
        return RenderTexture::Temporary(std::min(source->Width(), MAX_BLOOM_WIDTH) / divisor / m_DivLevel,
                                        std::min(source->Height(), MAX_BLOOM_HEIGHT) / divisor / m_DivLevel,
                                        source->GetFormat());
    };
    Ref<RenderTexture> glow = takeFraction(2);
    const bool isRelative = m_BloomReferenceType == eBloomReferenceType_ToneLuminanceValue;
    // NeedsLuminance is true in this case, so the texture already holds this frame's value.
    if (isRelative)
        m_BrightPassFilterMaterial->SetTexture("_LuminunceTex", m_AdaptRenderTex[m_CurAdaptIndex]);
    Graphics::Blit(source, glow, *m_BrightPassFilterMaterial, isRelative ? RelativeThresholdPass : FixedThresholdPass);

    // Each round blurs along one axis and then the other, into a new target each time because glow
    // is being read. The very first pass also shrinks the picture from half to quarter size. With
    // no rounds, the unblurred bright pass is returned at half size.
    for (int i = 0; i < m_BlurIterationNum; ++i) {
        for (const BlurPass pass : {AcrossPass, UpPass}) {
            const Ref<RenderTexture> blurred = takeFraction(4);
            Graphics::Blit(glow, blurred, *m_BloomMaterial, pass);
            glow = blurred;
        }
    }
    return glow;
}

void PostProcessFilter::DrawFinal(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) {
    FinalPass pass = FixedWhitePass;
    // A fixed white point needs no luminance texture; the other two choices read the adapted one,
    // and differ in the pass that they select.
    if (m_ToneMapWhitePoint != eToneMapWhitePoint_Fix) {
        pass = m_ToneMapWhitePoint == eToneMapWhitePoint_ToneLuminanceValue ? MeanWhitePass : GreatestWhitePass;
        m_CorrectMaterial->SetTexture("_AdaptedLuminunceTex", m_AdaptRenderTex[m_CurAdaptIndex]);
    }
    Graphics::Blit(source, destination, *m_CorrectMaterial, pass);
}

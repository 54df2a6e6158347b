/*
 * Prepares and drives the filters of a story scene: the pixel crash, the distortion of characters
 * and background, the shade-off and the post-process corrections. SetupFilters looks through the
 * script's commands to decide which are needed, and starting or stepping a level on a filter that
 * was not made does nothing. Pictures to be filtered move to a separate layer and parent, and the
 * filter renderer shows the capture camera's texture on the stage. Levels change in two halves, a
 * start that notes the goal and an update that applies each step. UpdatePixelCrashAndCheckProgress
 * advances the crash and tells whether the script may go on.
 */
#include "engine/core/filters/FilterRendererBase.h"
#include "engine/core/filters/PixelCrashWrapper.h"
#include "engine/core/filters/PostProcessRenderer.h"
#include "engine/core/filters/SaveAreaCamera.h"
#include "engine/core/filters/ScrollDistortionRenderer.h"
#include "engine/core/filters/ShadeOffRenderer.h"
#include "story/player/ADVPlayer.h"
#include "story/script/ScriptPlayer.h"
#include "story/stage/StandPicManager.h"
#include "system/GameSystem.h"

namespace {

constexpr const char* STAGE_LAYER = "UI";
constexpr const char* CAPTURED_LAYER = "SaveArea";
/// A picture is white before its preparation is over.
constexpr float WHITENING_PACE = 1.5f;

const Handle<Camera>& CaptureCamera() {
    return GameSystem::Inst()->GetSaveAreaCamera();
}

// The capture camera takes over position, size and clip planes so that its picture lines up with
// the stage. It is enabled last, once the view matches. Several filters may call this in one
// setup, which only assigns the same values again. The rotation is not copied.
void StartCapturing(const Camera& mainCamera) {
    Camera& capture = *CaptureCamera();
    capture.GetNode()->SetPosition(mainCamera.GetNode()->Position());
    capture.SetOrthographicSize(mainCamera.OrthographicSize());
    capture.SetNearClip(mainCamera.NearClip());
    capture.SetFarClip(mainCamera.FarClip());
    capture.SetEnabled(true);
}

template <class Filter>
void SetEnabledIfAny(const Handle<Filter>& filter, bool flag) {
    if (filter) {
        filter->SetEnabled(flag);
    }
}

// Starts from the level the filter has now, so a change begun while another is running goes on
// from there without a jump. Note the order: seconds come before the level here, but after it in
// LevelChange::Start.
template <class Filter, class Getter>
void StartChange(LevelChange& change, const Handle<Filter>& filter, Getter current, float sec, float level) {
    if (filter) {
        change.Start(std::invoke(current, *filter), level, sec);
    }
}

template <class Filter, class Setter>
void StepChange(LevelChange& change, const Handle<Filter>& filter, Setter set) {
    // Step runs before the filter is tested, so the change advances even without a filter; the
    // test only guards the setter. An empty result means there is no level to set.
    if (const std::optional<float> level = change.Step(); level && filter) {
        std::invoke(set, *filter, *level);
    }
}

} // namespace

void ADVPlayer::SetupFilters() {
    // The word may stand anywhere in a function name, so one word covers a whole family of
    // commands. Without a script player the answer is false for every word.
    const auto uses = [this](std::string_view word) {
        return m_ScriptPlayer && std::ranges::any_of(m_ScriptPlayer->CommandList(), [&](const ADVCommand& row) {
                   return Strings::Contains(row.param.FuncName, word);
               });
    };
    const Handle<Camera> mainCamera = Camera::Main();
    // Without the stage's camera nothing is set up at all, not only what is drawn over that camera or sized by it:
    // the pixel crash and the capture take its view, and the filter renderer only ever shows what the capture took.
    // Every filter is then missing, which each operation already treats as a filter the script never named.
    if (!mainCamera) {
        return;
    }
    // Looked up before the filters are set up, because SetupPixelCrash enables it.
    m_PostProcessRenderer =
        m_PostProcessCamera ? m_PostProcessCamera->GetComponent<MultiCameraPostProcessFilter>() : nullptr;
    if (uses("Warp") && m_PixelCrashWrapperTemplate) {
        SetupPixelCrash(mainCamera);
    }
    if (uses("Distorsion_Chara")) {
        SetupDistorsion(m_ScrollDistorsionRendererForChara, CaptureCamera());
    }
    if (uses("Distorsion_BG")) {
        SetupDistorsion(m_ScrollDistorsionWrapperForBG, m_BGCamera);
    }
    if (uses("Enable_PP")) {
        SetEnabledIfAny(m_PostProcessRenderer, true);
    }
    if (m_FilterRenderer) {
        SetupFilterRenderer();
    }
    // Added only once, so a repeated setup does not put a second component on the camera. One that
    // already exists keeps its level.
    if (uses("ShadeOff") && !m_ShadeOffRenderer) {
        m_ShadeOffRenderer = mainCamera->GetNode()->AddComponent<ShadeOffRenderer>();
        m_ShadeOffRenderer->SetLevel(0);
    }
}

// The instance is kept in the member and reused by a later setup, which gives it the cameras and
// parameters afresh. Rendering is turned off here and stays off until ShowPixelCrash.
void ADVPlayer::SetupPixelCrash(const Handle<Camera>& mainCamera) {
    if (!m_PixelCrashWrapper) {
        m_PixelCrashWrapper = Instantiate(m_PixelCrashWrapperTemplate);
    }
    PixelCrashWrapper& crash = *m_PixelCrashWrapper;
    crash.SetEnabled(true);
    crash.m_RenderCamera = mainCamera;
    crash.m_CrashTargetCamera = CaptureCamera();
    crash.EnableRender(false);
    crash.Setup();
    crash.m_Param.m_HDRFactor = 1;
    crash.m_Param.m_ChangeHDRFactor = 0.75f;
    crash.m_Param.m_BaseAddColor = Color::Black();
    crash.m_Param.m_ShapeArgment = {0.5f, 0, 0, 1};
    crash.Prepare(0);
    StartCapturing(*mainCamera);
    // The crash turns post-processing on by itself, even if the script has no Enable_PP command.
    SetEnabledIfAny(m_PostProcessRenderer, true);
}

// The handle is taken by reference, so a component made here is stored in the member that was
// passed. It is enabled at level 0 and is raised later through the level changes. The main camera
// must exist, which SetupFilters has checked before it calls this.
void ADVPlayer::SetupDistorsion(Handle<ScrollDistortionRenderer>& renderer, const Handle<Camera>& camera) {
    if (!renderer) {
        renderer = camera->GetNode()->AddComponent<ScrollDistortionRenderer>();
    }
    renderer->SetNoiseTexture(m_NoiseTexture);
    renderer->SetLevelTexture(m_NoiseLevelTexture);
    renderer->SetLevel(0);
    renderer->Setup();
    renderer->SetEnabled(true);
    StartCapturing(*Camera::Main());
}

void ADVPlayer::SetupFilterRenderer() {
    // After a jump it may be showing a distorted character, and is only fitted to the capture's new size.
    if (m_IsPlay) {
        return m_FilterRenderer->SetMeshScale(1);
    }
    m_FilterRenderer->SetTargetCamera(CaptureCamera());
    // The scene's material is a shared asset.
    const Ref<Material> material = m_FilterRenderer->GetMaterial()->Copy();
    material->SetTexture("_Texture_Albedo", GameSystem::Inst()->SaveAreaCameraCtrl()->GetRenderTexture());
    m_FilterRenderer->SetMaterial(material);
    m_FilterRenderer->Setup();
    // Prepared but not shown: rendering is switched on later by EnableCharaDistorsion, or by
    // ShowPixelCrash when the crash is hidden.
    m_FilterRenderer->SetEnabled(false);
    m_FilterRenderer->SetEnableRender(false);
    // The renderer belongs to the stage's layer, apart from the layer of the pictures it shows.
    m_FilterRenderer->GetNode()->SetLayerRecursively(Layers::IndexOf(STAGE_LAYER));
}

void ADVPlayer::TearDownFilters() {
    // The crash was instantiated as an object of its own, so its whole node goes. The filters
    // below are components on nodes that must live on, such as a camera's, so only the component
    // is removed. The shade-off even stays on its camera and is just disabled.
    if (m_PixelCrashWrapper) {
        m_PixelCrashWrapper->GetNode()->Destroy();
    }
    for (const Handle<Component>& filter : std::initializer_list<Handle<Component>>{
             m_ScrollDistorsionWrapperForBG, m_ScrollDistorsionRendererForChara, m_FilterRenderer}) {
        if (filter) {
            filter->DestroyComponent();
        }
    }
    SetEnabledIfAny(m_ShadeOffRenderer, false);
}

void ADVPlayer::MoveToSaveArea(const Handle<ADVStandPic>& pic) {
    pic->GetNode()->SetLayerRecursively(Layers::IndexOf(CAPTURED_LAYER));
    // Keeping the local transform gives the picture the same place under the new parent as it had
    // under the old one. MoveBackToStage does the same, so a round trip does not shift it.
    pic->GetNode()->SetParent(m_SaveAreasParent, Keep::Local);
}

/// Unless the other filter still has it.
void ADVPlayer::MoveBackToStage(const Handle<ADVStandPic>& pic) {
    // The caller must take the picture out of its own list first, or it would be found there and
    // never return. A picture in both lists stays in the save area when the crash lets go of it
    // and comes back once the distortion does too. An empty handle is passed over.
    if (pic && !Contains(m_StandPicForPixelCrash, pic) && !Contains(m_StandPicForDistorsion, pic)) {
        pic->GetNode()->SetLayerRecursively(Layers::IndexOf(STAGE_LAYER));
        pic->GetNode()->SetParent(m_StandPicManager->GetNode(), Keep::Local);
    }
}

void ADVPlayer::AddPicForPixelCrash(const Handle<ADVStandPic>& pic) {
    if (!m_PixelCrashWrapper || Contains(m_StandPicForPixelCrash, pic)) {
        return;
    }
    m_StandPicForPixelCrash.push_back(pic);
    MoveToSaveArea(pic);
    // A newly added picture starts without glow: a share of 0 makes the added colour black.
    SetPixelCrashGlow(0);
    m_PixelCrashWrapper->Prepare(0);
}

void ADVPlayer::ClearPicForPixelCrash() {
    // The exchange empties the member before the loop, as MoveBackToStage looks in that very list.
    for (const Handle<ADVStandPic>& pic : std::exchange(m_StandPicForPixelCrash, {})) {
        MoveBackToStage(pic);
    }
}

void ADVPlayer::SetPixelCrashGlow(float share) {
    // Multiplying scales alpha along with the colour, so alpha is put back to 1. A share of 0.5
    // gives half of red, green and blue at full alpha. Writing the parameter is not enough; the
    // call after it has the wrapper take it up. Callers must have checked that the wrapper exists.
    m_PixelCrashWrapper->m_Param.m_BaseAddColor = (PixelCrashBaseColor * share).WithAlpha(1);
    m_PixelCrashWrapper->SetBaseAddColor();
}

// The crash and the filter renderer take turns: showing one hides the other, so the captured
// pictures are not drawn by both.
void ADVPlayer::ShowPixelCrash(bool isShown) {
    m_PixelCrashWrapper->EnableRender(isShown);
    if (m_FilterRenderer) {
        m_FilterRenderer->SetEnableRender(!isShown);
    }
}

void ADVPlayer::StartPixelCrashPrepare(float sec) {
    if (m_PixelCrashWrapper) {
        // Runs from 0 to 1 as a share of the preparation, not in seconds; only the maximum is in
        // seconds.
        m_PixelCrashPrepareTime = 0;
        m_PixelCrashPrepareTimeMax = sec;
        m_IsPreparingPixelCrash = true;
        ShowPixelCrash(true);
    }
}

void ADVPlayer::WaitPixelCrashPrepare() {
    if (m_PixelCrashWrapper) {
        // The flag holds the script until UpdatePixelCrashAndCheckProgress clears it. Without a
        // crash neither the flag nor the end of the batch is set, and the script runs straight on.
        m_IsWaitPixelCrashPrepare = true;
        EndBatch();
    }
}

void ADVPlayer::StartPixelCrash(float sec) {
    if (!m_PixelCrashWrapper) {
        return;
    }
    m_IsPlayingPixelCrash = true;
    m_PixelCrashWrapper->m_Param.m_LifeSpanSec = sec;
    // A crash of no length would never advance; not alive, it is over in the next frame.
    if (sec != 0) {
        m_PixelCrashWrapper->Play(0);
    }
    ShowPixelCrash(true);
}

void ADVPlayer::WaitPixelCrash() {
    if (m_PixelCrashWrapper) {
        m_IsWaitPixelCrash = true;
        EndBatch();
    }
}

void ADVPlayer::UpdatePixelCrashPrepare() {
    // A preparation of no length takes a full step of 1 and ends in this update, which also avoids
    // dividing by zero. With 2 seconds and a frame of 0.5, the step is 0.25.
    const float step = m_PixelCrashPrepareTimeMax > 0 ? Time::Delta() / m_PixelCrashPrepareTimeMax : 1;
    m_PixelCrashPrepareTime = std::min(m_PixelCrashPrepareTime + step, 1.0f);
    m_IsPreparingPixelCrash = m_PixelCrashPrepareTime < 1;
    for (const Handle<ADVStandPic>& pic : m_StandPicForPixelCrash) {
        // Each blend starts from the colour reached in the last frame, so whitening speeds up as
        // it goes. The factor reaches 1 when the share is 1 / 1.5, about two thirds: 2 seconds
        // into a preparation of 3.
        pic->SetColor(Lerp(pic->GetColor(), Color::White(), m_PixelCrashPrepareTime * WHITENING_PACE));
    }
    SetPixelCrashGlow(m_PixelCrashPrepareTime);
}

// Returns true when the script need not wait. The preparation is advanced before the waits are
// judged, so one that ends in this frame releases the script in the same frame.
bool ADVPlayer::UpdatePixelCrashAndCheckProgress() {
    if (!m_PixelCrashWrapper) {
        return true;
    }
    if (m_IsPreparingPixelCrash) {
        UpdatePixelCrashPrepare();
    }
    if (m_IsPlayingPixelCrash && !m_PixelCrashWrapper->IsAlive()) {
        // The pictures are hidden before they go back to the stage, or the characters that have
        // just crashed away would appear there again.
        for (const Handle<ADVStandPic>& pic : m_StandPicForPixelCrash) {
            pic->SetEnableRender(false);
        }
        ClearPicForPixelCrash();
        ShowPixelCrash(false);
        m_IsPlayingPixelCrash = false;
    }
    // The wait for the preparation lasts while one runs, so a wait with none running ends at once, where waiting for
    // the preparation time to reach its end would hold the script for good.
    m_IsWaitPixelCrashPrepare = m_IsWaitPixelCrashPrepare && m_IsPreparingPixelCrash;
    m_IsWaitPixelCrash = m_IsWaitPixelCrash && m_PixelCrashWrapper->IsAlive();
    return !m_IsWaitPixelCrashPrepare && !m_IsWaitPixelCrash;
}

void ADVPlayer::AddPicForDistorsion(const Handle<ADVStandPic>& pic) {
    if (!Contains(m_StandPicForDistorsion, pic)) {
        m_StandPicForDistorsion.push_back(pic);
        MoveToSaveArea(pic);
    }
}

void ADVPlayer::RemovePicForDistorsion(const Handle<ADVStandPic>& pic) {
    // Only a picture that was really in the list is moved back, so a removal without an earlier
    // add changes nothing.
    if (RemoveFirst(m_StandPicForDistorsion, pic)) {
        MoveBackToStage(pic);
    }
}

void ADVPlayer::ClearPicForDistorsion() {
    for (const Handle<ADVStandPic>& pic : std::exchange(m_StandPicForDistorsion, {})) {
        MoveBackToStage(pic);
    }
}

void ADVPlayer::EnableCharaDistorsion(bool flag) {
    SetEnabledIfAny(m_ScrollDistorsionRendererForChara, flag);
    // Without a character distortion the filter renderer is left alone, so this call cannot
    // disturb what the pixel crash has set.
    if (m_ScrollDistorsionRendererForChara && m_FilterRenderer) {
        m_FilterRenderer->SetEnableRender(flag);
    }
}

void ADVPlayer::EnableBGDistorsion(bool flag) {
    SetEnabledIfAny(m_ScrollDistorsionWrapperForBG, flag);
}

void ADVPlayer::EnableShadeOff(bool flag) {
    SetEnabledIfAny(m_ShadeOffRenderer, flag);
}

// Only records the change; the level moves when Update_CharaDistorsion is called. The background
// and the shade-off work in the same pairs.
void ADVPlayer::SetCharaDistorsion(float sec, float level) {
    StartChange(m_CharaDistorsionLevel, m_ScrollDistorsionRendererForChara, &ScrollDistortion::Level, sec, level);
}

void ADVPlayer::Update_CharaDistorsion() {
    StepChange(m_CharaDistorsionLevel, m_ScrollDistorsionRendererForChara, &ScrollDistortion::SetLevel);
}

void ADVPlayer::StartBGDistorsion(float sec, float level) {
    StartChange(m_BGDistorsionLevel, m_ScrollDistorsionWrapperForBG, &ScrollDistortion::Level, sec, level);
}

void ADVPlayer::Update_BGDistorsion() {
    StepChange(m_BGDistorsionLevel, m_ScrollDistorsionWrapperForBG, &ScrollDistortion::SetLevel);
}

void ADVPlayer::Start_ShadeOff_Level(float sec, float level) {
    StartChange(m_ShadeOffLevel, m_ShadeOffRenderer, &ShadeOffRenderer::Level, sec, level);
}

void ADVPlayer::Update_ShadeOff() {
    StepChange(m_ShadeOffLevel, m_ShadeOffRenderer, &ShadeOffRenderer::SetLevel);
}

// Each correction has its own LevelChange, so several can run side by side with different lengths,
// and starting one does not touch the others.
void ADVPlayer::Start_PP_Contrast(float sec, float level) {
    StartChange(m_PP_ContrastLevel, m_PostProcessRenderer, &PostProcessFilter::CorrectContrastLevel, sec, level);
}

void ADVPlayer::Start_PP_Brightness(float sec, float level) {
    StartChange(m_PP_BrightnessLevel, m_PostProcessRenderer, &PostProcessFilter::CorrectBrightnessLevel, sec, level);
}

void ADVPlayer::Start_PP_Chroma(float sec, float level) {
    StartChange(m_PP_ChromaLevel, m_PostProcessRenderer, &PostProcessFilter::CorrectChromaLevel, sec, level);
}

void ADVPlayer::Start_PP_ColorBlend(float sec, float level) {
    StartChange(m_PP_ColorBlendLevel, m_PostProcessRenderer, &PostProcessFilter::CorrectBlendLevel, sec, level);
}

void ADVPlayer::Start_PP_BloomThreshold(float sec, float level) {
    StartChange(m_PP_BloomThreshold, m_PostProcessRenderer, &PostProcessFilter::BloomBrightThresholdOffset, sec, level);
}

void ADVPlayer::Update_PP_Progress() {
    StepChange(m_PP_ContrastLevel, m_PostProcessRenderer, &PostProcessFilter::SetCorrectContrastLevel);
    StepChange(m_PP_BrightnessLevel, m_PostProcessRenderer, &PostProcessFilter::SetCorrectBrightnessLevel);
    StepChange(m_PP_ChromaLevel, m_PostProcessRenderer, &PostProcessFilter::SetCorrectChromaLevel);
    StepChange(m_PP_ColorBlendLevel, m_PostProcessRenderer, &PostProcessFilter::SetCorrectBlendLevel);
    StepChange(m_PP_BloomThreshold, m_PostProcessRenderer, &PostProcessFilter::SetBloomBrightThresholdOffset);
}

/*
 * Swaps a chapter panel for a copy that the pixel-crash effect can break up, then brings the real
 * panel back and, if asked, shows the label. SetChapterPanelObj prepares the copy, the cameras and
 * the effect, and must come before Play, which uses the wrapper without a check. From then on
 * Update moves m_Step along by the state of the effect and the animations; only WaitTap needs the
 * player. The cameras belong to the game and not to this component, so both the normal end and
 * OnDestroy pass through RestoreCameras.
 */
#include "quest/scene/chapter/ChapterOpenAnim.h"

#include "engine/core/filters/PixelCrashWrapper.h"
#include "engine/core/filters/PostProcessRenderer.h"
#include "engine/core/filters/SaveAreaCamera.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "quest/scene/chapter/ChapterPanel.h"
#include "system/GameSystem.h"
#include "ui/framework/UIInputBlock.h"
#include "ui/framework/anim/TweenAnimParts.h"
#include "ui/framework/effects/AeUIAnim.h"

FIELDS(ChapterOpenAnim, m_TargetChapterPanel, m_ImageDark, m_ImageWhite, m_ImageAdd, m_ScreenObj, m_Fade, m_LabelObj,
       m_PanelEffectRect, m_OutAnim, m_Anim, m_IdleAnim, m_PixelCrashWrapperTemplate, m_SaveAreasCanvas,
       m_PixelCrashBaseColor, m_IsLabelEffect);
// The three panel pictures and m_IdleAnim are not listed because the code checks them before use.
// The ones listed are used without a check.
REQUIRED(ChapterOpenAnim, m_ScreenObj, m_Fade, m_LabelObj, m_PanelEffectRect, m_OutAnim, m_Anim,
         m_PixelCrashWrapperTemplate, m_SaveAreasCanvas);
METHODS(ChapterOpenAnim, OnClickWaitTapCallBack, PlayIdle);
ENUM(ChapterOpenAnim::eStep, None, Play, PlayInterval, PlaySecond, WaitTap, Out);

namespace {

constexpr const char* SAVE_AREA_LAYER = "SaveArea";

void SetColor(const Handle<Image>& image, Color color) {
    if (image) {
        image->SetColor(color);
    }
}

void SetSprite(const Handle<Image>& image, const Ref<Sprite>& sprite) {
    if (image) {
        image->SetSprite(sprite);
    }
}

} // namespace

void ChapterOpenAnim::OnEnable() {
    m_LabelObj->SetActive(false);
}

void ChapterOpenAnim::Initialize() {
    m_ScreenObj->SetActive(false);
    m_PanelEffectRect->SetActive(false);
    m_LabelObj->SetActive(false);
    m_IsFirstFadeOut = false;
}

// Starts the dimming that precedes the effect: m_Fade begins transparent, and the flag lets
// UpdateFade darken it while m_Step is still None.
void ChapterOpenAnim::SetUpFirst() {
    m_PanelEffectRect->SetActive(true);
    SetColor(m_ImageDark, {0, 0, 0, 1});
    SetColor(m_Fade, {0, 0, 0, 0});
    SetColor(m_ImageWhite, {1, 1, 1, 0});
    SetColor(m_ImageAdd, {1, 1, 1, 0});
    m_IsFirstFadeOut = true;
}

float ChapterOpenAnim::FadeAlpha() const {
    return m_Fade->GetColor().a;
}

void ChapterOpenAnim::SetChapterPanelObj(const Handle<ChapterPanel>& panel) {
    GameSystem& game = *GameSystem::Inst();
    m_TargetChapterPanel = panel;
    m_PanelEffectRect->SetPosition(panel->GetNode()->Position());
    // A panel without an image gives the three layers an empty sprite.
    const Ref<Sprite> picture = panel->GetImage() ? panel->GetImage()->GetSprite() : nullptr;
    SetSprite(m_ImageDark, picture);
    SetSprite(m_ImageWhite, picture);
    SetSprite(m_ImageAdd, picture);

    const Handle<Camera>& interfaceCamera = game.UICamera();
    const Handle<Camera>& saveAreaCamera = game.GetSaveAreaCamera();
    // Both cameras need the same orthographic size, or the copy would appear larger or smaller
    // than the panel it replaces.
    saveAreaCamera->SetOrthographicSize(interfaceCamera->OrthographicSize());
    saveAreaCamera->SetEnabled(true);
    saveAreaCamera->SetClearMode(ClearMode::Color);
    // Zero alpha keeps the area around the copy transparent in what this camera draws.
    saveAreaCamera->SetBackgroundColor({0, 0, 0, 0});

    if (!m_ChapterPanelClone) {
        // The copy gets its own canvas and layer, so it does not move with the chapter list;
        // FollowTarget carries the movement over.
        m_ChapterPanelClone = Instantiate(panel, m_SaveAreasCanvas->GetNode(), Keep::Local);
        m_ChapterPanelClone->GetNode()->SetLayerRecursively(Layers::IndexOf(SAVE_AREA_LAYER));
    }
    game.SaveAreaCameraCtrl()->Setup();
    game.SaveAreaCameraCtrl()->SetEnabled(true);

    if (!m_PixelCrashWrapper) {
        m_PixelCrashWrapper = Instantiate(m_PixelCrashWrapperTemplate);
    }
    PixelCrashWrapper& crash = *m_PixelCrashWrapper;
    crash.SetEnabled(true);
    crash.m_RenderCamera = interfaceCamera;
    crash.m_CrashTargetCamera = saveAreaCamera;
    crash.m_Param.m_HDRFactor = 1;
    crash.m_Param.m_ChangeHDRFactor = 0.75f;
    // The full base colour is set again here because UpdatePlayInterval fades it down to zero.
    crash.m_Param.m_BaseAddColor = m_PixelCrashBaseColor;
    crash.m_Param.m_ShapeArgment = {0.5f, 0.1f, 0, 1};
    crash.Setup();

    // Only bloom is wanted, so the five corrections are switched off. The component sits on the
    // interface camera and is removed by RestoreCameras.
    m_PostProcessRenderer = interfaceCamera->GetNode()->GetOrAddComponent<PostProcessRenderer>();
    PostProcessRenderer& post = *m_PostProcessRenderer;
    post.SetEnableCorrectToneCurve(false);
    post.SetEnableCorrectContrast(false);
    post.SetEnableCorrectBrightness(false);
    post.SetEnableCorrectChroma(false);
    post.SetEnableCorrectColorBlend(false);
    post.SetEnableBloom(true);
    post.SetBloomBrightThresholdOffset(1);
    post.SetBloomOffset(2);
    post.SetBloomIntensity(2);
    interfaceCamera->SetClearMode(ClearMode::Color);

    // Must stay after the copy is made: a copy of a panel with its images and texts disabled would
    // show nothing.
    SetPanelGraphicsEnabled(false);
}

// The node itself stays active and keeps its place for FollowTarget; only the drawing stops.
// Inactive children are included, so one that is switched on meanwhile stays unseen.
void ChapterOpenAnim::SetPanelGraphicsEnabled(bool enabled) {
    const Handle<Node> panel = m_TargetChapterPanel->GetNode();
    for (const Handle<Image>& image : panel->GetComponentsInChildren<Image>(Inactive::Include)) {
        image->SetEnabled(enabled);
    }
    for (const Handle<Text>& text : panel->GetComponentsInChildren<Text>(Inactive::Include)) {
        text->SetEnabled(enabled);
    }
}

float ChapterOpenAnim::StartRate(const PixelCrash::Param& param) {
    using eMove = PixelCrash::eMove;
    // The movement counts only for a line: with Slowdown it starts at 0.5 and with Acceleration_x2
    // at 1.0, while another shape returns 0 whatever its movement.
    if (param.m_Type != PixelCrash::eType::Line) {
        return 0;
    }
    switch (param.m_RateMove) {
    case eMove::Acceleration: return 0.9f;
    case eMove::Acceleration_x2: return 1.0f;
    case eMove::Slowdown: return 0.5f;
    default: return 0.6f;
    }
}

void ChapterOpenAnim::Play(bool isLabelEffect) {
    m_IsLabelEffect = isLabelEffect;
    m_ScreenObj->SetActive(false);
    m_LabelObj->SetActive(false);
    if (m_ChapterPanelClone) {
        m_ChapterPanelClone->GetNode()->SetActive(true);
    }
    m_PixelCrashWrapper->Play(StartRate(m_PixelCrashWrapper->m_Param));
    // Stops UpdateFade, so the dimming stays at the alpha it has reached.
    m_IsFirstFadeOut = false;
    // Input is blocked under this node's name until the panel is back, or until the label has
    // finished when there is one. OnDestroy lifts the block if the screen goes earlier.
    UIInputBlock::Global()->SetBlockObj(GetNode(), true);
    m_Step = eStep::Play;
}

void ChapterOpenAnim::PlayIdle() {
    if (m_IdleAnim) {
        m_IdleAnim->Play();
    }
}

void ChapterOpenAnim::OnClickWaitTapCallBack() {
    // Taps in other steps are ignored, so a second tap during Out cannot start the fade-out again.
    if (m_Step != eStep::WaitTap) {
        return;
    }
    m_Step = eStep::Out;
    m_OutAnim->PlayOut();
}

void ChapterOpenAnim::Update() {
    // Runs before the switch because the dimming takes place while the step is None, where the
    // switch returns.
    UpdateFade();
    switch (m_Step) {
    case eStep::None: return;
    case eStep::Play: UpdatePlay(); break;
    case eStep::PlayInterval: UpdatePlayInterval(); break;
    case eStep::PlaySecond: UpdatePlaySecond(); break;
    case eStep::WaitTap: break;
    case eStep::Out: UpdateOut(); break;
    }
    // Checked again because UpdateOut may just have ended the run.
    if (m_Step != eStep::None) {
        FollowTarget();
    }
}

void ChapterOpenAnim::UpdateFade() {
    if (!m_IsFirstFadeOut) {
        return;
    }
    // At 2 per second the cap of 0.5 is reached after a quarter of a second; a frame of 0.1 s adds
    // 0.2.
    const float alpha = std::clamp(FadeAlpha() + FADE_SPEED * Time::Delta(), 0.0f, MAX_FADE_ALPHA);
    m_Fade->SetColor({0, 0, 0, alpha});
}

void ChapterOpenAnim::UpdatePlay() {
    // A wrapper that is gone or no longer alive counts as finished, so the sequence cannot hang
    // with input blocked.
    if (m_PixelCrashWrapper && m_PixelCrashWrapper->IsAlive() && m_PixelCrashWrapper->Rate() > SHOW_PANEL_RATE) {
        return;
    }
    if (m_TargetChapterPanel) {
        m_TargetChapterPanel->GetNode()->SetActive(true);
        SetPanelGraphicsEnabled(true);
    }
    // The layers that stood in for the panel while it was broken would cover it now, since they are drawn on top.
    m_PanelEffectRect->SetActive(false);
    m_FadeoutRate = 0;
    m_Step = eStep::PlayInterval;
}

void ChapterOpenAnim::UpdatePlayInterval() {
    m_FadeoutRate += FADEOUT_SPEED * Time::Delta();
    // Capped because the last frame usually overshoots: 1.02 would make the colour and alpha
    // negative. Halfway, at 0.5, a base of 0.2 becomes 0.1, the alpha 0.5 and the scale 1.0875.
    // The whole fade takes two thirds of a second.
    const float rate = std::min(m_FadeoutRate, 1.0f);
    if (m_PixelCrashWrapper) {
        const Color base = m_PixelCrashBaseColor;
        m_PixelCrashWrapper->m_Param.m_BaseAddColor = {(1 - rate) * base.r, (1 - rate) * base.g, (1 - rate) * base.b,
                                                       1 - rate};
        m_PixelCrashWrapper->SetBaseAddColor();
        m_PixelCrashWrapper->SetMeshScale(1 + FADEOUT_GROW * rate);
    }
    if (m_FadeoutRate < 1) {
        return;
    }
    if (m_ChapterPanelClone) {
        // Hidden rather than destroyed; Play switches it on again.
        m_ChapterPanelClone->GetNode()->SetActive(false);
    }
    if (m_IsLabelEffect) {
        m_ScreenObj->SetActive(true);
        // Its fade-out starts from the layer shown in full.
        m_OutAnim->Show();
        m_LabelObj->SetActive(true);
        m_Anim->Play();
        m_Step = eStep::PlaySecond;
    } else {
        // Without a label there is nothing to tap, so WaitTap is skipped. Nothing here starts
        // m_OutAnim, so UpdateOut can end the run as soon as it finds it idle.
        UIInputBlock::Global()->SetBlockObj(GetNode(), false);
        m_Step = eStep::Out;
    }
}

void ChapterOpenAnim::UpdatePlaySecond() {
    if (m_Anim->IsPlaying()) {
        return;
    }
    // The block has to go before WaitTap, which can only be left by a tap.
    UIInputBlock::Global()->SetBlockObj(GetNode(), false);
    m_Step = eStep::WaitTap;
}

void ChapterOpenAnim::UpdateOut() {
    if (m_OutAnim->IsPlaying()) {
        return;
    }
    RestoreCameras();
    m_ScreenObj->SetActive(false);
    m_Step = eStep::None;
}

void ChapterOpenAnim::FollowTarget() {
    if (!m_ChapterPanelClone || !m_TargetChapterPanel) {
        return;
    }
    const Handle<Node> target = m_TargetChapterPanel->GetNode();
    const Handle<Node> copy = m_ChapterPanelClone->GetNode();
    copy->SetPosition(target->Position());
    copy->SetRotation(target->Rotation());
    copy->SetLocalScale(target->LocalScale());
}

// Sets fixed values, not remembered ones: the save-area camera goes off and the interface camera
// clears depth only. Each part is checked, so the second call from OnDestroy after a finished run
// does no harm, nor does a game system that is already gone.
void ChapterOpenAnim::RestoreCameras() {
    const auto game = GameSystem::Inst();
    if (!game) {
        return;
    }
    if (game->GetSaveAreaCamera()) {
        game->GetSaveAreaCamera()->SetEnabled(false);
    }
    if (game->SaveAreaCameraCtrl()) {
        game->SaveAreaCameraCtrl()->SetEnabled(false);
    }
    if (const Handle<Camera>& interfaceCamera = game->UICamera()) {
        interfaceCamera->SetClearMode(ClearMode::Depth);
    }
    if (m_PostProcessRenderer) {
        m_PostProcessRenderer->DestroyComponent();
    }
    // Cleared so that a later call does not destroy the component twice.
    m_PostProcessRenderer = {};
}

void ChapterOpenAnim::OnDestroy() {
    // The interface camera outlives the screen: a bloom left on it would light every screen after this one.
    RestoreCameras();
    if (const Handle<UIInputBlock> block = UIInputBlock::Global()) {
        block->SetBlockObj(GetNode(), false);
    }
    m_PixelCrashWrapperTemplate = {};
    // The wrapper was created without a parent, so it would not go with this node and has to be
    // destroyed here.
    if (m_PixelCrashWrapper) {
        m_PixelCrashWrapper->GetNode()->Destroy();
    }
    if (m_ChapterPanelClone) {
        m_ChapterPanelClone->GetNode()->Destroy();
    }
    m_SaveAreasCanvas = {};
}

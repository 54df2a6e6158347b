#pragma once

#include "engine/core/filters/PixelCrash.h"

class AeUIAnim;
class AlphaAnimUI;
class Canvas;
class ChapterPanel;
class Image;
class PixelCrashWrapper;
class PostProcessRenderer;

/// Presents a newly opened chapter of the first part: its panel breaks apart and settles again through the
/// pixel-crash effect, then a label announces the chapter and waits for a tap. The chapter list waits while it plays.
class ChapterOpenAnim : public Component {
    COMPONENT(ChapterOpenAnim, Component);

public:
    enum class eStep { None, Play, PlayInterval, PlaySecond, WaitTap, Out };

    /// The rate of the effect at which the real panel shows again.
    static constexpr float SHOW_PANEL_RATE = 0.15f;
    /// Per second, up to MAX_FADE_ALPHA.
    static constexpr float FADE_SPEED = 2;
    static constexpr float MAX_FADE_ALPHA = 0.5f;
    /// Per second, from 0 to 1.
    static constexpr float FADEOUT_SPEED = 1.5f;
    /// How much the effect's quad grows while it fades back.
    static constexpr float FADEOUT_GROW = 0.175f;

    void Initialize();
    void SetUpFirst();
    void SetChapterPanelObj(const Handle<ChapterPanel>& panel);
    bool IsDoneSetTarget() const { return static_cast<bool>(m_TargetChapterPanel); }
    const Handle<ChapterPanel>& GetChapterPanelObj() const { return m_TargetChapterPanel; }
    void Play(bool isLabelEffect);
    bool IsPlaying() const { return m_Step != eStep::None; }
    eStep Step() const { return m_Step; }
    void PlayIdle();
    void OnClickWaitTapCallBack();
    float FadeAlpha() const;
    /// Where the effect starts: a sweeping line part of the way along, by how its rate moves; any other shape at 0.
    static float StartRate(const PixelCrash::Param& param);

private:
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;
    void UpdateFade();
    void UpdatePlay();
    void UpdatePlayInterval();
    void UpdatePlaySecond();
    void UpdateOut();
    void FollowTarget();
    void SetPanelGraphicsEnabled(bool enabled);
    /// Puts the cameras back as they were before the effect, also when the screen goes in the middle of it.
    void RestoreCameras();

    Handle<ChapterPanel> m_TargetChapterPanel;
    Handle<Image> m_ImageDark;
    Handle<Image> m_ImageWhite;
    Handle<Image> m_ImageAdd;
    Handle<Node> m_ScreenObj;
    Handle<Image> m_Fade;
    Handle<Node> m_LabelObj;
    Handle<Node> m_PanelEffectRect;
    Handle<AlphaAnimUI> m_OutAnim;
    Handle<AeUIAnim> m_Anim;
    Handle<AeUIAnim> m_IdleAnim;
    bool m_IsFirstFadeOut = false;
    Handle<PixelCrashWrapper> m_PixelCrashWrapperTemplate;
    Handle<PixelCrashWrapper> m_PixelCrashWrapper;
    Handle<ChapterPanel> m_ChapterPanelClone;
    Handle<Canvas> m_SaveAreasCanvas;
    Handle<PostProcessRenderer> m_PostProcessRenderer;
    float m_FadeoutRate = 0;
    Color m_PixelCrashBaseColor{0.2f, 0.2f, 0.2f, 1};
    bool m_IsLabelEffect = true;
    eStep m_Step = eStep::None;
};

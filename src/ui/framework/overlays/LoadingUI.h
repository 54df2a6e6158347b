#pragma once

#include "data/master/TipsCategory.h"

class AnimUIPlayer;
class CustomButton;
class Image;
class InvisibleGraphic;
class LoadingUIAccessories;
class LoadingUITipsWindow;
class SceneChange;

/// The loading screen. It takes every touch from its opening until it has closed.
class LoadingUI : public Component {
    COMPONENT(LoadingUI, Component);

public:
    enum class eStep { None = -1, In, Overlay, Out };
    /// With the curtain and a tip, or only the "now loading" mark.
    enum class eDisplayMode { Default, NowLoadingOnly };

    static constexpr float DELAY_SEC = 2;

    void Open(eDisplayMode displayMode = eDisplayMode::Default, eTipsCategory tipsCategory = eTipsCategory::None);
    /// Covers the screen at once, unless it is shown already.
    void OpenQuickIfNotDisplay();
    /// Also clears the screen's fade.
    void Close();
    /// Gone at once.
    void Abort();

    eStep Step() const { return m_Step; }
    /// Neither opening nor closing.
    bool IsComplete() const { return m_Step == eStep::None || m_Step == eStep::Overlay; }
    /// From its opening until it has finished closing.
    bool IsOverlay() const;
    /// Shows the bar, once the curtain is down.
    void UpdateProgress(float progress);
    /// After Open: holds the "now loading" mark back for DELAY_SEC, so that a short load never shows it.
    void EnableDelay() { m_DelayAccessoriesCount = DELAY_SEC; }

private:
    void OnStart() override { Prepare(); }
    void Update() override;
    /// Once: on the first frame, or earlier when it is used before that.
    void Prepare();
    void BeginOpening(eTipsCategory tipsCategory);
    void FitSafeArea(bool flag);
    /// The interface camera's share of the width of the full-screen one.
    static float InterfaceShare();
    bool IsCurtainMoving() const;
    void OnCovered();
    void OnUncovered();
    void CloseTips();
    void EnableTipsButton(bool flag);

    Handle<Node> m_Body;
    Handle<LoadingUITipsWindow> m_TipsWindow;
    Handle<AnimUIPlayer> m_TipsWindowAnim;
    Handle<CustomButton> m_TipsWindowButton;
    Handle<SceneChange> m_SceneChange;
    Handle<InvisibleGraphic> m_InvisibleGraphic;
    Handle<LoadingUIAccessories> m_Accessories;
    Handle<Node> m_ProgressBar;
    Handle<Image> m_Gauge;
    Handle<Node> m_FitSafeAreaTarget;
    /// What keeps to the interface camera's area in either mode, clear of the side bars of a wide screen.
    Handle<Node> m_SafeArea;
    eStep m_Step = eStep::None;
    eTipsCategory m_TipsCategory = eTipsCategory::None;
    eDisplayMode m_DisplayMode = eDisplayMode::Default;
    float m_Progress = -1;
    /// While positive, the seconds until the mark appears.
    float m_DelayAccessoriesCount = -1;
    bool m_IsPrepared = false;
    /// The window, and the share of its width that the interface takes, that the last fitting was for.
    std::pair<Vector2, float> m_Fitted;
};

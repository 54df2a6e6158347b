#pragma once

#include "platform/ui/events/PointerHandlers.h"

class CustomButton;
class MovieCanvas;

/// The skip button over a playing movie. Pressing it pauses the movie and asks whether to skip; the back key acts on
/// it as well.
class MoviePlayUI : public Component, public IPointerClickHandler {
    COMPONENT(MoviePlayUI, Component);

public:
    /// With Tap, the button shows for a while after a tap.
    enum class eSkipMode { Disable, Always, Tap };

    static constexpr float SKIP_BTN_DISPLAY_SEC_ON_TAP = 5;

    void Setup(eSkipMode mode) { SetSkipMode(mode); }
    void SetSkipMode(eSkipMode mode);
    eSkipMode SkipMode() const { return m_SkipMode; }
    void SetEnableSkipButton(bool isShown);
    bool IsShownSkipButton() const;
    void EnableInput(bool flag) { m_IsEnableInput = flag; }
    bool IsEnableInput() const { return m_IsEnableInput; }

    void SetConfirmSkip(Callback<> onConfirmSkip);
    void SetExecSkip(Callback<> onExecSkip);
    /// Raised when the question opens.
    Event<>& OnConfirmSkip() { return m_OnConfirmSkip; }
    /// Raised when the player has chosen to skip. The movie stays paused: its owner ends it.
    Event<>& OnExecSkip() { return m_OnExecSkip; }

    /// What the skip button does.
    void OpenSkipWindow();
    void OnConfirmSkipWindow(int answer);
    /// In the Tap mode, shows a hidden button for a while. True if it did.
    bool CheckEnableSkipButtonOnTap();
    void OnPointerClick(const PointerEventData& event) override;

    /// Forgets the canvas, the button and both callbacks.
    void Destroy();

private:
    void OnStart() override { SetEnableSkipButton(false); }
    void Update() override;
    void OnDestroy() override { Destroy(); }
    void UpdateTapMode();
    /// Only a canvas tells: without one there is nothing to say that the movie has stopped.
    bool IsMovieStopped() const;

    Handle<MovieCanvas> m_MovieCanvas;
    Handle<CustomButton> m_SkipButton;
    eSkipMode m_SkipMode = eSkipMode::Disable;
    float m_SkipBtnDisplayTimer = 0;
    bool m_IsSkipBtnDisplayTimerUpdate = true;
    bool m_IsEnableInput = true;
    Event<> m_OnConfirmSkip;
    Event<> m_OnExecSkip;
};

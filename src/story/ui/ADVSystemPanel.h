#pragma once

#include "platform/animation/Ease.h"
#include "ui/framework/UIGroup.h"

class ADVPlayer;

/// The menu that slides in from the right. Closed, its toggle stays in view; in auto mode that leaves too.
class ADVSystemPanel : public UIGroup {
    COMPONENT(ADVSystemPanel, UIGroup);

public:
    enum class eMenuState { Hide, Idle, AutoMode };

    void Open() override { ChangeMenuStateOpen(false); }
    void Close() override { ChangeMenuStateClose(false); }
    void ChangeMenuState(eMenuState state, bool immediate);
    void Auto(bool immediate) { ChangeMenuStateAuto(immediate); }
    void StopAuto(bool immediate) { ChangeMenuStateClose(immediate); }
    /// Does nothing in auto mode.
    void Toggle();
    bool IsMenuOpen() const { return m_MenuState == eMenuState::Idle; }

    // Its buttons.
    void OnClickToggle() { Toggle(); }
    void OnClickAuto();
    void EnableRender();

private:
    void OnCreate() override;
    bool CheckInEnd() override;
    bool CheckOutEnd() override { return CheckInEnd(); }

    void ChangeMenuStateOpen(bool immediate);
    void ChangeMenuStateClose(bool immediate);
    void ChangeMenuStateAuto(bool immediate);
    void SetMenuState(eMenuState state);
    void JumpTo(Vector2 position);
    void MoveToMenu(Vector2 init, Vector2 dest);

    Handle<ADVPlayer> m_Player;
    float m_AnimDuration = 0.2f;
    Ease m_EaseType = Ease::Linear;
    /// The arrow, which is mirrored while the menu is closed.
    Handle<Node> m_ToggleButton;
    eMenuState m_MenuState = eMenuState::Hide;

    Vector2 m_ShowPos;
    Vector2 m_HidePos;
    Vector2 m_AutoPos;
};

#pragma once

class ConnectingIcon;
class UIGroup;

/// The busy indicator of server requests, with a blocker that takes every touch.
class ConnectingUI : public Component {
    COMPONENT(ConnectingUI, Component);

public:
    void Open();
    /// It goes once its minimum time has passed.
    void Close() { m_IsOpen = false; }
    /// Plays out now.
    void Abort();
    bool IsOpenConnecting() const;

private:
    enum class eStep { None = -1, In, Idle, Out };

    void OnStart() override;
    void Update() override;

    Handle<UIGroup> m_Group;
    Handle<ConnectingIcon> m_ConnectingIcon;
    /// Somebody wants it shown.
    bool m_IsOpen = false;
    eStep m_Step = eStep::None;
};

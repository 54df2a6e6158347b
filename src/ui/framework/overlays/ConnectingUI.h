#pragma once

/// The busy indicator of server requests, with a blocker that takes every touch.
class ConnectingUI : public Component {
    COMPONENT(ConnectingUI, Component);

public:
    void Open();
    /// It goes once its minimum time has passed.
    void Close();
};

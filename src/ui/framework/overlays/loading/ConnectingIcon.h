#pragma once

// The ConnectingIcon family: ConnectingIconChild and ConnectingIcon.

class Image;
class InvisibleGraphic;

/// The look of one dot of the busy indicator.
struct ProgressState {
    RECORD(ProgressState);
    Color color = Color::White();
    Vector3 scale = Vector3::One();
};

/// One dot. It steps backwards through a ring of looks that all the dots share.
class ConnectingIconChild : public Component {
    COMPONENT(ConnectingIconChild, Component);

public:
    void Setup(Ref<std::vector<ProgressState>> states) { m_ProgressStates = std::move(states); }
    void SetProgress(int index) { m_Progress = index; }
    void Advance();
    void Apply();
    /// Its present look.
    ProgressState GetHaveProgressState() const;

private:
    Handle<Image> m_Image;
    Ref<std::vector<ProgressState>> m_ProgressStates;
    int m_Progress = 0;
};

/// The moving part of the busy indicator, and its touch blocker. It stays for a minimum time, so as not to flicker.
class ConnectingIcon : public Component {
    COMPONENT(ConnectingIcon, Component);

public:
    using ProgressState = ::ProgressState;

    void Setup() { SetShown(false); }
    void Open();
    void Close() { m_IsOpen = false; }
    bool IsAbleClose() const;

private:
    /// Between two steps of the dots.
    static constexpr float m_WaitForSecond = 0.1f;

    void Update() override;
    void Animate();
    void SetShown(bool isShown);

    Handle<InvisibleGraphic> m_InvisibleGraphic;
    Handle<Node> m_Body;
    /// The parts that spin.
    std::vector<Handle<Node>> m_ActionTarget;
    float m_ActionTargetRotateZParSecond = -180;
    std::vector<Handle<ConnectingIconChild>> m_ChildImages;
    /// Further looks, which travel along the dots after the dots' own.
    std::vector<ProgressState> m_ProgressStates;
    bool m_IsOpen = false;
    float m_Wait = 0;
    double m_OpenStartTime = 0;
    float m_OpenFrameMin = 10;
    float m_FrameParSecond = 30;
};

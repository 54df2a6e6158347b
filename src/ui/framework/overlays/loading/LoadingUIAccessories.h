#pragma once

class Graphic;

/// The "now loading" mark: a label, dots that fill in after it, and a moving icon.
class LoadingUIAccessories : public Component {
    COMPONENT(LoadingUIAccessories, Component);

public:
    /// Seconds for one round of the dots.
    static constexpr float LOOPTIME = 1;

    void Setup() { Close(); }
    void Open() { SetShown(true); }
    void Close() { SetShown(false); }

private:
    void Update() override;
    void SetShown(bool isShown);

    Handle<Graphic> m_LabelImage;
    std::vector<Handle<Graphic>> m_LabelDots;
    Handle<Node> m_LoadIcon;
    float m_Count = 0;
    /// The icon stays only while this holds: it goes with the mark even when something else showed it.
    bool m_MatchAct = true;
};

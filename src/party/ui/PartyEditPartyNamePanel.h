#pragma once

class CustomButton;
class Text;

/// The party's name above its pages, which opens the rename window while it may be changed.
class PartyEditPartyNamePanel : public Component {
    COMPONENT(PartyEditPartyNamePanel, Component);

public:
    /// The panel's layout follows the shown icon for this many frames.
    static constexpr int REBUILD_FRAMES = 30;

    void Setup() {}
    void SetTouchInteractive(bool interactive);
    std::string GetPartyName() const;
    void SetPartyName(std::string_view name);

protected:
    void Update() override;

private:
    Handle<Text> m_PartyName;
    Handle<CustomButton> m_Button;
    Handle<Node> m_GoIcon;
    int m_RebuildFrames = -1;
};

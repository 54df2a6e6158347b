#pragma once

// The SelectedCharaInfoFields family: SelectedCharaInfoHaveTitleField, SelectedCharaInfoHaveTitleTextField,
// SelectedCharaInfoCharacterVoiceNameField and SelectedCharaInfoProfileMessageField.

class HaveImageTitle;
class Text;

/// A field of an info panel under a title with its line.
class SelectedCharaInfoHaveTitleField : public Component {
    COMPONENT(SelectedCharaInfoHaveTitleField, Component);

public:
    virtual void Setup() {}
    virtual void Destroy() {}

protected:
    Handle<HaveImageTitle> m_title;
};

class SelectedCharaInfoHaveTitleTextField : public SelectedCharaInfoHaveTitleField {
    COMPONENT(SelectedCharaInfoHaveTitleTextField, SelectedCharaInfoHaveTitleField);

public:
    void SetText(std::string_view text);

private:
    Handle<Text> m_text;
};

/// The voice actor's line; it lets the panel around it settle for a while after a change.
class SelectedCharaInfoCharacterVoiceNameField : public SelectedCharaInfoHaveTitleTextField {
    COMPONENT(SelectedCharaInfoCharacterVoiceNameField, SelectedCharaInfoHaveTitleTextField);

public:
    static constexpr int REBUILD_FRAMES = 30;
    /// How far up the panel lies whose layout the line changes.
    static constexpr int PANEL_DEPTH = 4;

    void SetCharacterVoiceName(std::string_view text);

private:
    void Update() override;

    int m_Frames = 0;
};

class SelectedCharaInfoProfileMessageField : public SelectedCharaInfoHaveTitleTextField {
    COMPONENT(SelectedCharaInfoProfileMessageField, SelectedCharaInfoHaveTitleTextField);
};

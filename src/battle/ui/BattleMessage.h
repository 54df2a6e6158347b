#pragma once

// The BattleMessage family: BattleMessage, UniqueSkillNameWindow and BattleDescription.

class ScrollText;
class Text;

/// The message line: a queue of short messages, each shown for two seconds.
class BattleMessage : public Component {
    COMPONENT(BattleMessage, Component);

public:
    static constexpr float DISPLAY_TIME_MAX = 2.0f;

    void Setup();
    /// Without `stack` the text replaces what waits. An empty text changes nothing.
    void SetMessage(std::string_view text, bool stack);
    void SetActive(bool flag) { GetNode()->SetActive(flag); }
    Handle<Node> RectTransform() const { return GetNode(); }
    int MessageNum() const { return static_cast<int>(m_MessageList.size()); }
    bool IsDispMessage() const { return !m_MessageList.empty(); }
    /// The message shown now; empty when none.
    std::string_view ShownMessage() const;

private:
    void Update() override;

    std::vector<std::string> m_MessageList;
    Handle<Text> m_TextObj;
    float m_DispTime = 0;
};

/// The banner with a unique skill's name, its reading and its level, shown for two seconds.
class UniqueSkillNameWindow : public Component {
    COMPONENT(UniqueSkillNameWindow, Component);

public:
    static constexpr float DISPLAY_TIME_MAX = 2.0f;

    void Setup();
    /// An empty name or reading hides its line. A new text while shown does not lengthen the showing.
    void SetText(std::string_view name, std::string_view ruby, int Lv);

private:
    void Update() override;

    Handle<Text> m_NameTextObj;
    Handle<Text> m_RubyTextObj;
    Handle<Text> m_LvTextObj;
    float m_DisplayTimeCount = 0;
};

/// The one-line description of the selected command.
class BattleDescription : public Component {
    COMPONENT(BattleDescription, Component);

public:
    /// Line breaks are left out.
    void SetText(std::string_view text);
    void SetEnableRender(bool flag) { GetNode()->SetActive(flag); }

private:
    Handle<Text> m_Text;
    Handle<ScrollText> m_ScrollText;
};

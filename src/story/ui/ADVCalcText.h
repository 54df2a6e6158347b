#pragma once

class Text;

/// Finds where a text ends in its display's font, for placing reading aids. Places are from the text's top left.
class ADVCalcText : public Component {
    COMPONENT(ADVCalcText, Component);

public:
    static constexpr float RUBY_OFFSET_Y = 8;

    /// Gives the text that line, and sizes its node to the line's width and to the step to the next line.
    static Vector2 FitLine(Text& textObj, std::string_view line);

    /// The right end of the last line, RUBY_OFFSET_Y above that line's top.
    Vector2 CalcLastPosition(const std::string& text);
    /// `parentObj` is the text that measured the last line.
    Vector2 CalcLastPosition(const std::string& text, Handle<Text>& parentObj);

private:
    /// One for each row of the display.
    std::vector<Handle<Text>> m_TextObjs;
};

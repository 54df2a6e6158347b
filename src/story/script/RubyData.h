#pragma once

class Text;

/// A reading aid. Whoever shows it puts it halfway between the two positions.
struct RubyData {
    std::string m_Text;
    /// Where the text before the annotated span ends.
    Vector2 m_StartPos;
    /// Where the span ends.
    Vector2 m_EndPos;
    /// The text on which the end was measured.
    Handle<Text> m_TextObj;
};

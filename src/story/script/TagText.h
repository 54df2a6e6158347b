#pragma once

#include "story/script/ADVParser.h"

/// The text of one inline tag, such as "<face=koharu,Joy>". It only borrows the text.
class TagText {
public:
    /// The tag that `text` starts with: up to its ">", or to the end without one.
    explicit TagText(std::string_view text);
    /// Every known tag of a text, in order.
    static std::vector<TagText> ListIn(std::string_view text);

    std::string_view Whole() const { return m_Text; }
    ADVParser::EventType Kind() const { return ADVParser::KindOfTag(m_Text); }
    bool IsClosing() const { return m_Text.starts_with("</"); }

    /// Between the first "=" and the ">"; none when either is missing.
    std::optional<std::string> Argument() const;
    /// The argument, split at its first ",".
    std::optional<std::pair<std::string, std::string>> Pair() const;
    /// The argument, split at every ",". Without a "=" the one entry starts at the "<"; without a ">" the last is lost.
    std::vector<std::string> List() const;

private:
    std::string_view m_Text;
};

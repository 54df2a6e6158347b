/*
 * Finds the inline tags in a story's text and takes them apart. KindOfTag tells a tag by the word
 * after its "<", ListIn walks a text and cuts out a TagText for each known tag, and Argument, Pair
 * and List read what follows the "=". The tags are views, so the text must outlive them.
 */
#include "story/script/TagText.h"

namespace {

constexpr size_t NOT_FOUND = std::string_view::npos;

// Indexed by EventType, so the order must match the enum. KindOfTag takes the first word that fits
// the start of a tag, so "waitmot" and "waitmov" must also stay ahead of "wait".
constexpr std::array<std::string_view, ToInt(ADVParser::EventType::event_Max)> TAG_WORDS = {
    "",      "se",    "voice", "fullvoice", "mot",  "waitmot", "mov", "waitmov", "emo",  "face", "pose",
    "shake", "color", "size",  "strong",    "ruby", "wait",    "b",   "i",       "page", "shift"};

} // namespace

std::string_view ADVParser::GetTagCommand(EventType eventType) {
    return HasIndex(TAG_WORDS, eventType) ? TAG_WORDS[ToInt(eventType)] : "";
}

ADVParser::EventType ADVParser::KindOfTag(std::string_view text) {
    if (!text.starts_with('<')) {
        return EventType::event_none;
    }
    // Drops "<" or "</", so a closing tag gets the same kind as its opening one.
    text.remove_prefix(text.starts_with("</") ? 2 : 1);
    const int kind =
        FindIndex(TAG_WORDS, [&](std::string_view word) { return !word.empty() && text.starts_with(word); });
    return kind < 0 ? EventType::event_none : static_cast<EventType>(kind);
}

TagText::TagText(std::string_view text) {
    const size_t close = text.find('>');
    m_Text = close == NOT_FOUND ? text : text.substr(0, close + 1);
}

std::vector<TagText> TagText::ListIn(std::string_view text) {
    std::vector<TagText> tags;
    for (size_t open = text.find('<'); open != NOT_FOUND; open = text.find('<', open + 1)) {
        const TagText tag(text.substr(open));
        if (tag.Kind() != ADVParser::EventType::event_none) {
            tags.push_back(tag);
            // Moves to the tag's last character, so a "<" inside a known tag starts no new one:
            // "<b>" at 3 moves to 5, and the search goes on from 6. After an unknown "<" it goes
            // on from the next character.
            open += tag.m_Text.size() - 1;
        }
    }
    return tags;
}

std::optional<std::string> TagText::Argument() const {
    const size_t equals = m_Text.find('=');
    if (equals == NOT_FOUND || !m_Text.ends_with('>')) {
        return std::nullopt;
    }
    // Takes off the "=" and the ">": for "<se=abc>", size 8 with "=" at 3, it is 8 - 3 - 2 = 3
    // characters from 4, "abc".
    return std::string(m_Text.substr(equals + 1, m_Text.size() - equals - 2));
}

std::optional<std::pair<std::string, std::string>> TagText::Pair() const {
    // A missing argument becomes empty text, which has no comma, so one check covers both cases.
    const std::string argument = Argument().value_or("");
    const size_t comma = argument.find(',');
    if (comma == NOT_FOUND) {
        return std::nullopt;
    }
    return std::pair(argument.substr(0, comma), argument.substr(comma + 1));
}

std::vector<std::string> TagText::List() const {
    const size_t equals = m_Text.find('=');
    std::vector<std::string> arguments = Strings::Split(equals == NOT_FOUND ? m_Text : m_Text.substr(equals + 1), ',');
    if (arguments.back().ends_with('>')) {
        arguments.back().pop_back();
    } else {
        arguments.pop_back();
    }
    return arguments;
}

#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"
#include "platform/text/Font.h"

struct StyledCharacter {
    char32_t code = 0;
    float size = 0;
    std::optional<Color> color; ///< Set inside a color tag.
    bool bold = false;
    bool italic = false;
    FontFamily family = FontFamily::Game;
    bool hidden = false; ///< Takes no room and leaves no ink, as the characters of a tag do.
};

/// Gives every code point of `text` its style, starting from `plain`. With `rich`, the tags color, size, b and i
/// apply. Each kind nests by itself, so tags may cross; one left open runs to the end, and a stray closing tag is
/// dropped. Anything else in angle brackets is ordinary text.
std::vector<StyledCharacter> ParseText(std::string_view text, const StyledCharacter& plain, bool rich);

/// The start of `text` up to at most `most` code points, cut between clusters (see Unicode::FirstCodePoints). With
/// `rich`, a tag that the cut would split is left out whole, as a cluster is, so that none of it is drawn as letters.
std::string_view FirstCharacters(std::string_view text, size_t most, bool rich);

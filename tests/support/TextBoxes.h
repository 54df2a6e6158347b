#pragma once

#include <string>
#include <vector>

#include <unicode/uchar.h>

#include "platform/core/Strings.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/MeshEffect.h"
#include "platform/ui/Text.h"
#include "support/Target.h"

/// As many different kanji as a text lays out, less one, from the `skip`th on: what a served text of any length shows
/// at most, with no two characters alike.
inline std::string LongestKanji(int skip = 0) {
    std::u32string kanji;
    for (char32_t code = U'一' + static_cast<char32_t>(skip); kanji.size() < TextLayout::MOST_CHARACTERS - 1; ++code)
        kanji += code;
    return Utf8::Encode(kanji);
}

/// The shown texts that `target` names whose quads reach past their rectangles by more than a little ink, each with
/// how far: none, where every text stays inside its box.
inline std::vector<std::string> DrawnPastTheirBoxes(const Target& target) {
    constexpr float INK = 3;
    std::vector<std::string> past;
    for (const Handle<Node>& node : target.Matches()) {
        const Rect box = node->LocalRect();
        float reach = 0;
        for (const UIVertex& vertex : node->GetComponent<Text>()->GetMesh().vertices) {
            reach = std::max({reach, box.x - vertex.position.x, vertex.position.x - box.Max().x,
                              box.y - vertex.position.y, vertex.position.y - box.Max().y});
        }
        if (reach > INK)
            past.push_back(fmt::format("{} by {} pixels", node->Path(), reach));
    }
    return past;
}

/// A served text past any box: a flag, two persons joined by a zero-width joiner and a zero-width space, then as many
/// kanji as a text lays out from the `skip`th on. The text's bound cuts the last of them.
inline std::string LongestWithAFlagAndAJoiner(int skip = 0) {
    return "🇯🇵👩\u200D👧\u200B" + LongestKanji(skip);
}

/// The shown texts that `target` names that draw nothing, or a quad for a format character (a joiner, a zero-width
/// space, a direction mark), each with why: none, where every text draws ink for its visible characters alone. A shadow
/// doubles each quad.
inline std::vector<std::string> DrawnBlankOrInkingFormats(const Target& target) {
    std::vector<std::string> wrong;
    for (const Handle<Node>& node : target.Matches()) {
        const Handle<Text> text = node->GetComponent<Text>();
        const std::vector<PlacedCharacter>& characters = text->GetLayout().Characters();
        const auto inked = std::ranges::count(characters, false, &PlacedCharacter::hidden);
        const Handle<Shadow> shadow = node->GetComponent<Shadow>();
        const auto quads = std::ssize(text->GetMesh().vertices) / 4 / (shadow && shadow->IsActiveAndEnabled() ? 2 : 1);
        if (quads == 0)
            wrong.push_back(fmt::format("{} draws nothing", node->Path()));
        else if (text->LacksGlyphs())
            wrong.push_back(fmt::format("{} lacks glyphs", node->Path()));
        else if (quads != inked)
            wrong.push_back(fmt::format("{} has {} quads for {} characters that show", node->Path(), quads, inked));
        for (const PlacedCharacter& character : characters) {
            if (!character.hidden && u_charType(static_cast<UChar32>(character.code)) == U_FORMAT_CHAR)
                wrong.push_back(fmt::format("{} inks U+{:04X}", node->Path(), static_cast<uint32_t>(character.code)));
        }
    }
    return wrong;
}

/// The lines of a text as it is laid out, without markup.
inline std::vector<std::string> LinesOf(Text& text) {
    std::vector<std::string> lines;
    const TextLayout& layout = text.GetLayout();
    for (const TextLine& line : layout.Lines()) {
        std::string shown;
        for (int i = line.begin; i < line.end; ++i) {
            if (!layout.Characters()[i].hidden)
                Utf8::Append(shown, layout.Characters()[i].code);
        }
        lines.push_back(shown);
    }
    return lines;
}

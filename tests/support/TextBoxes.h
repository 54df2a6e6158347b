#pragma once

#include <string>
#include <vector>

#include "platform/core/Strings.h"
#include "platform/text/TextLayout.h"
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

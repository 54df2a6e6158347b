/*
 * Turns the characters of a sideways line upright by rewriting the text's vertices, six for each
 * character, in the order of the string.
 */
#include "ui/widgets/text/VerticalText.h"

#include "platform/ui/Text.h"

FIELDS(VerticalText);

namespace {

constexpr size_t VERTICES_PER_CHARACTER = 6;
/// Dashes and brackets keep the direction of the line.
constexpr std::u32string_view NO_ROTATE_CHARACTERS = U"ー－-―‐…「」『』";
/// Small kana stand towards the right of an upright line.
constexpr std::u32string_view SHIFT_CHARACTERS = U"ぁァぃィぅゥぇェぉォゃャゅュょョ";

} // namespace

void VerticalText::ModifyMesh(UIMesh& mesh) {
    const std::u32string characters = Utf8::Decode(GetComponent<Text>()->GetText());
    std::vector<UIVertex> vertices = mesh.Stream();
    // The smaller count rules, so a mesh with fewer characters than the string is not read past
    // its end.
    for (size_t i = 0; i < std::min(characters.size(), vertices.size() / VERTICES_PER_CHARACTER); ++i) {
        if (Contains(NO_ROTATE_CHARACTERS, characters[i])) {
            continue;
        }
        const auto quad = std::span(vertices).subspan(i * VERTICES_PER_CHARACTER, VERTICES_PER_CHARACTER);
        // Taken before the loop, which overwrites these two opposite corners.
        const Vector2 centre = (quad[0].position + quad[3].position) / 2;
        const float shift = Contains(SHIFT_CHARACTERS, characters[i]) ? (quad[0].position.y - centre.y) / 2 : 0;
        for (UIVertex& vertex : quad) {
            const Vector2 arm = vertex.position - centre;
            // A quarter turn against the clock: an arm of (3, 10) becomes (-10, 3), and the
            // layout's clockwise turn makes it (3, 10) again. The shift goes along y, which that
            // turn makes the right; it is a quarter of the height, so 5 for 20.
            vertex.position = centre + Vector2(-arm.y, arm.x + shift);
        }
    }
    mesh.SetStream(vertices);
}

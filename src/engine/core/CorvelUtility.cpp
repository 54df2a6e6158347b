/*
 * Turns the text of XML elements into numbers, enums, vectors and boxes, and computes render queue
 * numbers. Parsed numbers pass through Expect, which refuses the element when there is none. The
 * vector, colour, rectangle and bounds readers all rest on ReadComponents, so they share its text
 * form.
 */
#include "engine/core/CorvelUtility.h"

#include "engine/core/CorvelDefs.h"
#include "platform/core/Xml.h"

namespace CorvelUtility {

namespace {

template <class T>
T Expect(std::optional<T> number, const Value& node) {
    // Refuse throws, so the dereference below is reached only with a number.
    if (!number)
        node.Refuse(fmt::format("expected a number in \"{}\"", MakeStringFromXmlNode(node)));
    return *number;
}

Vector4 ReadComponents(const Value& node, int count) {
    const std::vector<std::string> halves = Strings::Split(MakeStringFromXmlNode(node), ':');
    // A text without a colon leaves no components, and is refused like one with too few.
    // Components beyond the count are ignored.
    const std::vector<std::string> parts = Strings::Split(halves.size() > 1 ? halves[1] : "", ',');
    Vector4 vector;
    for (int i = 0; i < count; ++i)
        vector[i] = Expect(HasIndex(parts, i) ? Strings::ParseFloat(parts[i]) : std::nullopt, node);
    return vector;
}

} // namespace

int RenderStageToRenderQueue(eRenderStage renderStage, int renderOrder) {
    constexpr int STRIDE = CorvelDefs::STRIDE_FROM_RENDERSTAGE_TO_RENDERQUEUE;
    // Stages after the high alpha one all shift by the same amount, so they keep their distance
    // from one another.
    const int offset = renderStage > eRenderStage_Alpha_High ? CorvelDefs::OFFSET_TO_ALPHA_RENDERQUEUE : 0;
    // Order 130 wraps to 5, so a large order does not spill into the next stage.
    return renderStage * STRIDE + renderOrder % STRIDE + offset;
}

int MakeIntFromXmlNode(const Value& node) {
    return node.IsNull() ? 0 : Expect(Strings::ParseInt(Xml::InnerText(node)), node);
}

float MakeFloatFromXmlNode(const Value& node) {
    return node.IsNull() ? 0 : Expect(Strings::ParseFloat(Xml::InnerText(node)), node);
}

bool MakeBoolFromXmlNode(const Value& node) {
    // The match is exact: "true", "1" and an absent element all give false.
    return MakeStringFromXmlNode(node) == "True";
}

std::string MakeStringFromXmlNode(const Value& node) {
    return node.IsNull() ? std::string() : Xml::InnerText(node);
}

int MakeEnumFromXmlNode(const Value& node) {
    const std::string text = MakeStringFromXmlNode(node);
    // Without a colon, find gives npos and substr keeps the whole text, so a plain "3" reads as 3.
    return node.IsNull() ? CorvelDefs::CORVEL_INVALID_ID
                         : Expect(Strings::ParseInt(text.substr(0, text.find(':'))), node);
}

std::vector<int> MakeIntArrayFromXmlNode(const Value& node) {
    std::vector<int> numbers;
    for (const std::string& part : Strings::Split(MakeStringFromXmlNode(node), ','))
        numbers.push_back(Expect(Strings::ParseInt(part), node));
    return numbers;
}

Vector2 MakeFloat2FromXmlNode(const Value& node) {
    return ReadComponents(node, 2).XYZ().XY();
}

Vector4 MakeVectorFromXmlNode(const Value& node) {
    return ReadComponents(node, 4);
}

Color MakeColorFromXmlNode(const Value& node) {
    // This must come first, as the vector reader refuses an absent element.
    if (node.IsNull())
        return Color::Black();
    const auto [r, g, b, a] = MakeVectorFromXmlNode(node);
    return {r, g, b, a};
}

Rect MakeRectFromXmlNode(const Value& node) {
    const auto [x, y, width, height] = MakeVectorFromXmlNode(node);
    return {x, y, width, height};
}

Bounds MakeAABBFromXmlNode(const Value& node) {
    const Vector3 min = MakeVectorFromXmlNode(Xml::Child(node, "AABB.Min")).XYZ();
    const Vector3 max = MakeVectorFromXmlNode(Xml::Child(node, "AABB.Max")).XYZ();
    // Bounds take a centre and a full size: corners (0,0,0) and (2,4,6) give centre (1,2,3) and
    // size (2,4,6).
    return {(min + max) / 2, max - min};
}

} // namespace CorvelUtility

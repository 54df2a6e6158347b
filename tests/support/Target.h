#pragma once

#include <source_location>

/// Names something on the screen for a step of a journey, and remembers the line that named it.
///
/// A path is forgiving: "Option/Ok" is any shown node "Ok" anywhere below a node "Option". A step of the path may also
/// be the class of one of the node's components, "(Clone)" may be left out, and a final "[2]" picks the third match in
/// the order of the tree.
class Target {
public:
    using Line = std::source_location;

    Target(const char* path, Line line = Line::current()) : m_Path(path), m_Line(line) {}
    Target(std::string path, Line line = Line::current()) : m_Path(std::move(path)), m_Line(line) {}
    Target(Handle<Node> node, Line line = Line::current()) : m_Node(std::move(node)), m_Line(line) {}

    /// The shown nodes that it names, in the order of the tree.
    std::vector<Handle<Node>> Matches() const;
    /// Those that are hidden too.
    std::vector<Handle<Node>> AllMatches() const;
    std::string Describe() const;
    const Line& Where() const { return m_Line; }

private:
    friend Target ByText(std::string text, std::string within, Line line);

    std::vector<Handle<Node>> Search(Inactive inactive) const;

    std::string m_Path;
    std::optional<std::string> m_Text;
    std::optional<Handle<Node>> m_Node;
    Line m_Line;
};

/// A label that reads exactly `text`, markup aside, on or below the path `within`.
Target ByText(std::string text, std::string within = "", Target::Line line = Target::Line::current());

/// Active, and not hidden by a canvas, a faded group or a scale of zero.
bool IsShown(Node& node);
/// What the node's own label reads, without markup; none unless it is drawn.
std::optional<std::string> ReadLabel(Node& node);
/// The texts that are drawn on and below the node, in the order of the tree.
std::vector<std::string> ReadLabels(Node& root);

/// Where to try touching the node: across its rectangle, or at the middles of its colliders.
std::vector<Vector2> PointsToTry(const Handle<Node>& node);
/// Whether a touch that hits `hit` reaches the node: a label is reached by a touch on any part of its button, and a
/// button not by a touch on another one inside it.
bool Reaches(const Handle<Node>& hit, const Handle<Node>& node);
/// Why the pressed node would refuse a touch now; empty when it takes it.
std::string RefusalOf(const Handle<Node>& pressed);

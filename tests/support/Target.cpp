/*
 * Finds the nodes that a path, a label's text or a node handle names, and tells whether and where
 * a touch would get through to them. Search serves both Matches and AllMatches: it walks the tree
 * from every root, tests each node against the text and the steps of the path, and with
 * Inactive::Skip drops those that IsShown rejects. The free functions at the end answer what comes
 * next: what a label reads, which screen points to try, whether a hit counts for the node and why
 * the pressed node would refuse.
 */
#include "support/Target.h"

#include "platform/collision/Collider.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectUtility.h"
#include "platform/ui/Text.h"
#include "platform/ui/controls/Control.h"
#include "platform/ui/events/ColliderRaycaster.h"
#include "platform/ui/events/EventSystem.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIInputBlock.h"

namespace {

bool IsCalled(const Node& node, std::string_view name) {
    if (node.Name() == name || Strings::Replace(node.Name(), "(Clone)", "") == name) {
        return true;
    }
    for (int i = 0; i < node.ComponentCount(); ++i) {
        if (node.ComponentAt(i)->GetType().Name() == name) {
            return true;
        }
    }
    return false;
}

/// Whether the steps name nodes from the root down to `innermost`, with any gaps.
bool LiesOnPath(const Node* innermost, std::span<const std::string> steps) {
    // Goes up from the innermost node and ticks off the last open step at each match, so one node
    // uses up at most one step. For "Option/Ok" on an Ok under Row under Option, `left` goes 2, 1,
    // 1, 0. Without steps, any node lies on the path.
    size_t left = steps.size();
    for (const Node* node = innermost; node && left > 0; node = node->ParentOrNull()) {
        left -= IsCalled(*node, steps[left - 1]);
    }
    return left == 0;
}

/// Takes a final "[n]" off the path.
std::optional<int> TakeIndex(std::string& path) {
    const size_t open = path.rfind('[');
    if (open == std::string::npos || !path.ends_with(']')) {
        return std::nullopt;
    }
    // In "Option/Ok[2]" the bracket is at 9 of 12 characters, so this parses the one character
    // from 10 on. Brackets around anything but a number stay in the path as part of the name.
    const std::optional<int> index = Strings::ParseInt(path.substr(open + 1, path.size() - open - 2));
    if (index) {
        path.erase(open);
    }
    return index;
}

} // namespace

Target ByText(std::string text, std::string within, Target::Line line) {
    Target target(std::move(within), line);
    target.m_Text = std::move(text);
    return target;
}

std::vector<Handle<Node>> Target::Matches() const {
    return Search(Inactive::Skip);
}

std::vector<Handle<Node>> Target::AllMatches() const {
    return Search(Inactive::Include);
}

std::vector<Handle<Node>> Target::Search(Inactive inactive) const {
    const auto counts = [inactive](Node& node) { return inactive == Inactive::Include || IsShown(node); };
    if (m_Node) {
        return *m_Node && counts(**m_Node) ? std::vector{*m_Node} : std::vector<Handle<Node>>();
    }
    std::string path = m_Path;
    const std::optional<int> index = TakeIndex(path);
    std::vector<std::string> steps = Strings::Split(path, '/');
    // Without a path no steps are left, which lets a search by text match a label anywhere.
    std::erase(steps, "");
    const auto matches = [&](Node& node) {
        if (m_Text) {
            return ReadLabel(node) == m_Text && LiesOnPath(&node, steps);
        }
        // The last step has to be the node itself; LiesOnPath alone would also accept everything
        // below it.
        return !steps.empty() && IsCalled(node, steps.back()) && LiesOnPath(&node, steps);
    };

    std::vector<Handle<Node>> found;
    for (const Handle<Node>& root : World::Roots()) {
        root->Walk(inactive, [&](Node& node) {
            if (matches(node) && counts(node)) {
                found.emplace_back(&node);
            }
            return false;
        });
    }
    // The index counts the nodes left after the filter, so "[0]" may name different nodes in
    // Matches and AllMatches. An index past the end finds nothing.
    if (index) {
        return HasIndex(found, *index) ? std::vector{found[*index]} : std::vector<Handle<Node>>();
    }
    return found;
}

std::string Target::Describe() const {
    if (m_Node) {
        return *m_Node ? (*m_Node)->Path() : "a node that is gone";
    }
    if (m_Text) {
        return fmt::format("the text \"{}\"{}{}", *m_Text, m_Path.empty() ? "" : " in ", m_Path);
    }
    return fmt::format("\"{}\"", m_Path);
}

bool IsShown(Node& node) {
    if (!node.IsActiveInHierarchy() || node.WorldScale().x == 0 || node.WorldScale().y == 0) {
        return false;
    }
    // A disabled group hides nothing, and a half-faded one still counts as shown.
    const auto isFaded = [](const Handle<CanvasGroup>& group) { return group->IsEnabled() && group->Alpha() <= 0; };
    const auto isOff = [](const Handle<Canvas>& canvas) { return !canvas->IsEnabled(); };
    return std::ranges::none_of(node.GetComponentsInParent<CanvasGroup>(), isFaded) &&
           std::ranges::none_of(node.GetComponentsInParent<Canvas>(), isOff);
}

std::optional<std::string> ReadLabel(Node& node) {
    const Handle<Text> label = node.GetComponent<Text>();
    if (!label || !label->IsEnabled() || label->GetColor().a <= 0) {
        return std::nullopt;
    }
    std::string text;
    for (const PlacedCharacter& character : label->GetLayout().Characters()) {
        // Line breaks are kept even when the layout hides them, so a label of two lines reads with
        // a "\n" between them.
        if (!character.hidden || character.code == U'\n') {
            Utf8::Append(text, character.code);
        }
    }
    return text;
}

std::vector<std::string> ReadLabels(Node& root) {
    std::vector<std::string> texts;
    root.Walk(Inactive::Skip, [&](Node& node) {
        if (const auto text = ReadLabel(node); text && !text->empty() && IsShown(node)) {
            texts.push_back(*text);
        }
        return false;
    });
    return texts;
}

std::vector<Vector2> PointsToTry(const Handle<Node>& node) {
    std::vector<Vector2> points;
    if (node->IsRect()) {
        const Rect area = RectUtility::ScreenRect(node).Intersection({0, 0, Screen::Size().x, Screen::Size().y});
        // The middle comes first and the edges last, row by row. On an area from (100, 0) to (300,
        // 50) the first points are (200, 25) and (140, 25).
        for (const float y : {0.5f, 0.2f, 0.8f, 0.04f, 0.96f}) {
            for (const float x : {0.5f, 0.2f, 0.8f, 0.04f, 0.96f}) {
                points.push_back(area.Min() + area.Size() * Vector2(x, y));
            }
        }
        return area.width > 0 && area.height > 0 ? points : std::vector<Vector2>();
    }
    for (const Handle<Collider>& collider : node->GetComponentsInChildren<Collider>()) {
        for (const Handle<Camera>& camera : Camera::All()) {
            if (camera->GetComponent<ColliderRaycaster>()) {
                points.push_back(camera->WorldToScreenPoint(collider->WorldCenter()).XY());
            }
        }
    }
    return points;
}

bool Reaches(const Handle<Node>& hit, const Handle<Node>& node) {
    const Handle<Node> pressed = EventSystem::PressTargetOf(node);
    // Either both nodes hand their press to the same target, or the node is not its own press
    // target and the hit lies below it. For a button that is its own target, a hit on another
    // button inside it fails both tests.
    return (pressed && pressed == EventSystem::PressTargetOf(hit)) || (pressed != node && hit->IsUnder(node));
}

std::string RefusalOf(const Handle<Node>& pressed) {
    if (const Handle<CustomButton> button = pressed->GetComponent<CustomButton>()) {
        if (!button->IsEnableInput()) {
            return "its input is switched off";
        }
        // A button may opt out of the global block, and below, likewise, out of being locked.
        if (UIInputBlock::IsGloballyBlocked() && !button->EnableInputOnInputBlock()) {
            return "the input block is on";
        }
        return button->Interactable() || button->EnableInputOnNotInteractable() ? "" : "is locked";
    }
    const Handle<Control> control = pressed->GetComponent<Control>();
    return control && !control->IsInteractable() ? "is not interactable" : "";
}

#include "platform/ui/Layout.h"

#include "platform/ui/ContentFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/PlacingByHand.h"
#include "platform/ui/Text.h"

#include <cassert>

namespace Layout {
namespace {

/// A layout can unsettle one that is nested in it further down; more rounds than this mean that two are at odds.
constexpr int MOST_ROUNDS = 8;

struct Queue {
    std::vector<Handle<Node>> waiting;
    /// The storage of the round before, kept so that laying out in every frame allocates nothing.
    std::vector<Handle<Node>> spare;
    const Node* running = nullptr;
};
PerRun<Queue> s_Queue;

template <class T>
T* EnabledOn(const Node* node) {
    T* component = node ? node->GetComponent<T>().Get() : nullptr;
    return component && component->IsEnabled() ? component : nullptr;
}

enum class Reach { Groups, Everything };

void Apply(Node& node, Axis axis, Reach reach) {
    if (auto* fitter = EnabledOn<ContentFitter>(&node)) {
        fitter->Fit(axis);
    }
    auto* group = EnabledOn<LayoutGroup>(&node);
    if (group) {
        group->Arrange(axis);
    }
    for (int i = 0; (group || reach == Reach::Everything) && i < node.ChildCount(); ++i) {
        if (node.Child(i)->IsActiveSelf()) {
            Apply(*node.Child(i), axis, reach);
        }
    }
}

void Run(Node& node, Reach reach) {
    const Node* outer = std::exchange(s_Queue->running, &node);
    Apply(node, Axis::Horizontal, reach);
    Apply(node, Axis::Vertical, reach);
    s_Queue->running = outer;
}

/// The best answer so far to one of the three questions.
struct Answer {
    void Offer(float offered, int offeredPriority) {
        if (offered >= 0 && std::pair(offeredPriority, offered) > std::pair(priority, value)) {
            priority = offeredPriority;
            value = offered;
        }
    }

    int priority = INT32_MIN;
    float value = 0;
};

/// The component as a source, or null. Every node of a list is measured whenever the list moves, and a cast to the
/// second base walks the names of all the types; the tables of the sources are compared by address instead, which
/// is why each kind of source is listed here.
LayoutSource* SourceOf(Component& component) {
    static const std::array<const TypeInfo*, 4> SOURCES = {&Image::StaticType(), &LayoutElement::StaticType(),
                                                           &LayoutGroup::StaticType(), &Text::StaticType()};
    LayoutSource* source = nullptr;
    for (const TypeInfo* type = &component.GetType(); type && !source; type = type->Base()) {
        if (type == SOURCES[0]) {
            source = static_cast<Image*>(&component);
        } else if (type == SOURCES[1]) {
            source = static_cast<LayoutElement*>(&component);
        } else if (type == SOURCES[2]) {
            source = static_cast<LayoutGroup*>(&component);
        } else if (type == SOURCES[3]) {
            source = static_cast<Text*>(&component);
        }
    }
    assert(source == dynamic_cast<LayoutSource*>(&component) && "a new kind of source is missing from the list");
    return source;
}

/// The node that a change on this one lays out: the outermost of the groups that it lies in.
const Node* TopOf(const Node& node) {
    const Node* top = &node;
    while (EnabledOn<LayoutGroup>(top->ParentOrNull())) {
        top = top->ParentOrNull();
    }
    return top;
}

} // namespace

void Rebuild(const Handle<Node>& node) {
    Run(*node, Reach::Everything);
}

void Flush() {
    for (int round = 0; round < MOST_ROUNDS && !s_Queue->waiting.empty(); ++round) {
        std::vector<Handle<Node>> now = std::exchange(s_Queue->waiting, std::move(s_Queue->spare));
        for (const Handle<Node>& node : now) {
            if (node && node->IsActiveInHierarchy()) {
                Run(*node, Reach::Groups);
            }
        }
        now.clear();
        s_Queue->spare = std::move(now);
    }
}

void MarkDirty(Node* node) {
    if (!node || !node->IsActiveInHierarchy()) {
        return;
    }
    Node* top = node;
    while (EnabledOn<LayoutGroup>(top->ParentOrNull())) {
        top = top->ParentOrNull();
    }
    if (top == node && !EnabledOn<LayoutGroup>(node) && !EnabledOn<ContentFitter>(node)) {
        return;
    }
    if (top != s_Queue->running && !Contains(s_Queue->waiting, top)) {
        s_Queue->waiting.emplace_back(top);
    }
}

LayoutSize Measure(const Node& node, Axis axis) {
    Answer min, preferred, flexible;
    for (int i = 0; i < node.ComponentCount(); ++i) {
        auto* source = SourceOf(*node.ComponentAt(i));
        if (!source || !node.ComponentAt(i)->IsEnabled()) {
            continue;
        }
        const LayoutSize size = source->Measure(axis);
        min.Offer(size.min, source->LayoutPriority());
        preferred.Offer(size.preferred, source->LayoutPriority());
        flexible.Offer(size.flexible, source->LayoutPriority());
    }
    return {min.value, std::max(min.value, preferred.value), flexible.value};
}

bool IsPending(const Node& node) {
    return Contains(s_Queue->waiting, TopOf(node));
}

bool PlacesAlone(const Node& node) {
    return EnabledOn<LayoutGroup>(&node) && !EnabledOn<ContentFitter>(&node) && TopOf(node) == &node;
}

PlacingByHand::PlacingByHand(const Node& node) : m_Outer(std::exchange(s_Queue->running, &node)) {}

PlacingByHand::~PlacingByHand() {
    s_Queue->running = m_Outer;
}

} // namespace Layout

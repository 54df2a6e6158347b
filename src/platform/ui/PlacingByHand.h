#pragma once

#include "platform/ui/Layout.h"

// For a component that knows ahead where a group will put its children, and puts them there itself.
namespace Layout {

/// Whether the node waits to be laid out at the end of the frame, by itself or with a group above it.
bool IsPending(const Node& node);
/// Whether the enabled group on the node places its children for itself alone: no group above takes them into
/// account, and no fitter sizes the node by them.
bool PlacesAlone(const Node& node);

/// While it lives, what changes below a node that PlacesAlone does not queue it: the owner places the children as
/// the node's group would place them now, and nothing else changes below it meanwhile.
class PlacingByHand {
public:
    explicit PlacingByHand(const Node& node);
    ~PlacingByHand();
    PlacingByHand(const PlacingByHand&) = delete;
    PlacingByHand& operator=(const PlacingByHand&) = delete;

private:
    const Node* m_Outer;
};

} // namespace Layout

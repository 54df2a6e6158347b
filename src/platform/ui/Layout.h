#pragma once

#include "platform/scene/Node.h"

enum class Axis { Horizontal, Vertical };

/// What something asks for along one axis. A negative number asks for nothing.
struct LayoutSize {
    float min = -1;
    float preferred = -1;
    /// Its weight when spare room is shared out.
    float flexible = -1;
};

/// A second base for a component that knows how large its node wants to be.
class LayoutSource {
public:
    /// Heights are asked for once the widths are settled.
    virtual LayoutSize Measure(Axis axis) = 0;
    /// Where several sources on a node ask, the highest priority counts, and among equals the largest number.
    virtual int LayoutPriority() const { return 0; }

protected:
    ~LayoutSource() = default;
};

/// Runs layout groups and content fitters. What changed in a frame is laid out after the late updates.
namespace Layout {

/// Lays out the node and all that is active below it now; the node itself need not be active.
void Rebuild(const Handle<Node>& node);
/// Does now what is waiting for the end of the frame.
void Flush();
/// Tells that what the node asks for has changed.
void MarkDirty(Node* node);
/// What the enabled sources on the node ask for together; no number is negative.
LayoutSize Measure(const Node& node, Axis axis);

} // namespace Layout

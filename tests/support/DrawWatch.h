#pragma once

#include "platform/render/DrawTally.h"

/// While it lives, the most of each kind of drawing work that one frame did, whoever runs the frames: counts of the
/// work itself, which a busy machine does not make larger as it makes a frame's time. A frame that began before the
/// watch is not counted. One at a time.
class DrawWatch {
public:
    DrawWatch();
    DrawWatch(const DrawWatch&) = delete;
    ~DrawWatch();

    /// Of each count, the largest that any one frame reached.
    DrawTally::Counts Most() const;
    /// Of each count, what all the frames did together.
    DrawTally::Counts Total() const;
    int Frames() const;
};

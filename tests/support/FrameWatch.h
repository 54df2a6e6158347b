#pragma once

#include <gtest/gtest.h>

#include <chrono>

/// While it lives, times every frame of the game, whoever runs it, on the processor clock of the thread that runs the
/// frames: what other work of the machine does not make longer. What the workers' jobs take when lockstep runs them in
/// the frame is left out, as a worker takes it in the game, and so is what the tests' server does to take requests and
/// answer them. One at a time.
class FrameWatch {
public:
    FrameWatch();
    FrameWatch(const FrameWatch&) = delete;
    ~FrameWatch();

    std::chrono::nanoseconds Worst() const;
    int Frames() const;
    /// What the workers' jobs that lockstep ran in the frames' place took since the watch began: reading the answers
    /// and writing the requests, which the frames leave out.
    std::chrono::nanoseconds InWorkersPlaces() const;
};

/// Whether this build runs under the address sanitizer, whose toll on each allocation and each load is its own.
bool UnderTheSanitizers();

/// Whether the cost is within the longest frame that the game allows, 100 ms at the dev build. Under the sanitizers,
/// whose toll on this work is their own, it always is: there only GrowsInProportion holds.
testing::AssertionResult WithinAFrame(std::chrono::nanoseconds cost);

/// Whether `cost`, what a frame kept of an answer at its bound, stays under `times` `reading`, what a worker took to
/// read that answer or to write that request (FrameWatch::InWorkersPlaces). The two are the processor time of one
/// thread measured side by side, which the machine's load makes longer alike, so that only the work tips it: a search
/// of a list for each record, or the reading brought into the frame. How long the frame takes at the bound is the
/// bench's to tell. Under the sanitizers, whose toll on a parse and on a handler differs, it always holds: there
/// GrowsInProportion and the counts hold.
testing::AssertionResult WithinTheReading(std::chrono::nanoseconds cost, std::chrono::nanoseconds reading,
                                          double times);

/// Whether the peak of resident memory rose by less than 64 MiB. Under the address sanitizer, which holds what is freed
/// in quarantine on purpose, it always did.
testing::AssertionResult WithinTheGrowth(int64_t bytes);

/// Whether the cost of `large` records stays within `times` the cost of `small` grown in proportion, or 20 ms. A search
/// of a list for each record makes it grow with the square of the count, and that fails here. Three times, by default:
/// a receipt of presents at its bound took up to 23 times a sixteenth's under the sanitizers on a loaded machine, where
/// a search for each record makes it 256 times.
testing::AssertionResult GrowsInProportion(int small, std::chrono::nanoseconds smallCost, int large,
                                           std::chrono::nanoseconds largeCost, int times = 3);

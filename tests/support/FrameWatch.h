#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <string_view>

/// While it lives, times every frame of the game, whoever runs it, on the processor clock of the thread that runs the
/// frames: what other work of the machine does not make longer. One at a time.
class FrameWatch {
public:
    FrameWatch();
    FrameWatch(const FrameWatch&) = delete;
    ~FrameWatch();

    std::chrono::nanoseconds Worst() const;
    int Frames() const;
};

class TypeInfo;

/// What reading the answer's text takes the calling thread: in the tests' lockstep, the part of the frame that a worker
/// takes in the game.
std::chrono::nanoseconds ReadingTime(std::string_view answer);
/// The same with the reading of the record that the request expects, which the worker does beside the parse.
std::chrono::nanoseconds ReadingTime(std::string_view answer, const TypeInfo& record);

/// Whether this build runs under the address sanitizer, whose toll on each allocation and each load is its own.
bool UnderTheSanitizers();

/// Whether the cost is within the longest frame that the game allows, 100 ms at the dev build. Under the sanitizers,
/// whose toll on this work is their own, it always is: there only GrowsInProportion holds.
testing::AssertionResult WithinAFrame(std::chrono::nanoseconds cost);

/// Whether the peak of resident memory rose by less than 64 MiB. Under the address sanitizer, which holds what is freed
/// in quarantine on purpose, it always did.
testing::AssertionResult WithinTheGrowth(int64_t bytes);

/// Whether the cost of `large` records stays within twice the cost of `small` grown in proportion, or 20 ms. A search
/// of a list for each record makes it grow with the square of the count, and that fails here.
testing::AssertionResult GrowsInProportion(int small, std::chrono::nanoseconds smallCost, int large,
                                           std::chrono::nanoseconds largeCost);

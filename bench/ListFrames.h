#pragma once

#include <benchmark/benchmark.h>

class ScrollViewBase;

/// Times the benchmark's frames of a list scrolled to and fro, 40 points a frame, up to the draw list, and counts its
/// allocations, cells and entries. The list must hold `entries` and be longer than its view, else the benchmark fails
/// with `failure`.
void MeasureListScroll(benchmark::State& state, const Handle<ScrollViewBase>& list, int64_t entries,
                       const char* failure);

#pragma once

#include <benchmark/benchmark.h>

class ScrollViewBase;

/// Times the benchmark's frames of a list scrolled to and fro, 40 points a frame, up to the draw list, and counts its
/// allocations, cells and entries. Every row has been shown once before, so that the pictures of the cells are loaded.
/// The list must hold `entries` and be longer than its view, else the benchmark fails with `failure`.
void MeasureListScroll(benchmark::State& state, const Handle<ScrollViewBase>& list, int64_t entries,
                       const char* failure);

/// The lengths that the lists of the first screens are timed with, 20 to 10,000, each over 600 frames.
void FromShortToLongLists(benchmark::internal::Benchmark* benchmark);
/// The same up to 1,000, for a list whose answer's bound lets no more through.
void FromShortToThousandLists(benchmark::internal::Benchmark* benchmark);

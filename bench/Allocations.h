#pragma once

namespace benchmark {
class State;
}

/// How often this thread has called operator new.
int64_t AllocationCount();
/// Fails a benchmark whose timed frames should allocate nothing, saying how often they did.
void FailIfAllocated(benchmark::State& state, int64_t allocations);

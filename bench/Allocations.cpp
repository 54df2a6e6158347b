/*
 * Replaces the program's global operator new and delete so that each thread counts its own calls
 * to new, which lets a benchmark subtract two readings taken around its frames.
 */
#include "Allocations.h"

#include <benchmark/benchmark.h>

static thread_local int64_t s_Count = 0;

int64_t AllocationCount() {
    return s_Count;
}

void* operator new(size_t size) {
    ++s_Count;
    // malloc may give null for zero bytes, which the next line would take for exhausted memory.
    void* memory = std::malloc(std::max<size_t>(size, 1));
    return memory ? memory : throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

void FailIfAllocated(benchmark::State& state, int64_t allocations) {
    if (allocations != 0) {
        // Outlives the call, whatever the library keeps of it.
        static std::string s_Error;
        s_Error = fmt::format("{} allocations in {} frames", allocations, state.iterations());
        state.SkipWithError(s_Error.c_str());
    }
}

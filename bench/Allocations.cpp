#include "Allocations.h"

static thread_local int64_t s_Count = 0;

int64_t AllocationCount() {
    return s_Count;
}

void* operator new(size_t size) {
    ++s_Count;
    void* memory = std::malloc(std::max<size_t>(size, 1));
    return memory ? memory : throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

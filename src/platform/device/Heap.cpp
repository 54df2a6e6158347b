#include "platform/device/Heap.h"

#include <malloc.h>

namespace {

/// Blocks of this size or more are mapped each on its own: unpacked pictures, bundles, sound sheets.
constexpr int MAPPED_BLOCK_BYTES = 256 * 1024;

} // namespace

void Heap::SetUp() {
    // Every thread allocates from the one heap. With a heap for each thread that opens bundles, what one thread frees
    // serves only that thread again, which raised the game's peak by a sixth.
    mallopt(M_ARENA_MAX, 1);
    // A large block lives as long as its scene, and goes back to the system when freed. Left in the heap, as it is by
    // default once one such block has been freed, the holes of a scene's blocks are refilled only in part by the next
    // scene's, and the heap grows by what stays free in them: a fifth of the game's peak.
    mallopt(M_MMAP_THRESHOLD, MAPPED_BLOCK_BYTES);
}

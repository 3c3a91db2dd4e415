#include "engine/core/heap.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Orvane::Heap {

void SetUp() {
#ifdef __GLIBC__
  // Each thread that allocates would get a heap of its own, up to eight for each core, and what a decoding thread or
  // one of a software renderer's leaves free there stays resident: some 15 MiB in a level. With a second heap for
  // those threads, what the decoders left free there, 2.5 MiB or so, waited for the next scene to hand it back; in one
  // heap the main thread takes it again. The threads share its lock only while pictures are being decoded. A thread
  // that has started keeps the heap it was given, hence before the second one.
  mallopt(M_ARENA_MAX, 1);
  // Pictures and their decoded pixels are mapped on their own and unmapped when freed. Left to itself, glibc learns
  // from the first picture that is freed to keep such blocks in its heaps, which then stay as large as they ever were;
  // and with the bound at a MiB, the smaller pictures that a level frees left holes in the heap that stayed resident,
  // about a MiB in a level. Updating the busiest level and building its draw list took as long with either bound.
  mallopt(M_MMAP_THRESHOLD, 128 << 10);
  // Enough for what a software renderer takes and frees in each frame.
  mallopt(M_TRIM_THRESHOLD, 4 << 20);
#endif
}

void ReturnFreedPages() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace Orvane::Heap

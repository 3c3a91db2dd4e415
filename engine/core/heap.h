// How this program's heap gives memory back to the system. glibc's defaults suit a server with many busy threads, not
// a game that decodes large pictures on a few and leaves a software renderer its textures in the heap.
#pragma once

namespace Orvane::Heap {

// Once, before the program starts a second thread.
void SetUp();

// Hands back the free pages between those in use, which the heap only does by itself for its top.
void ReturnFreedPages();

}  // namespace Orvane::Heap

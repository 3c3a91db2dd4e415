// How this program gives memory back to the system. glibc's defaults suit a server with many busy threads, not a game
// that decodes large pictures on a few and leaves a software renderer its textures in the heap. And the system keeps
// every page of code that ran once, start-up's included, in the process's resident memory.
#pragma once

namespace Orvane::Heap {

// Once, at the start of main, before the program starts a second thread or loads a library.
void SetUp();

// Hands back the free pages between those in use, which the heap only does by itself for its top.
void ReturnFreedPages();

// Lets go of the pages of code and constants mapped from the program's file and from those of the libraries that it was
// linked with (not a renderer's, loaded later). The system maps each back from its cache when it is next used, so what
// stays resident is what still runs, without what only start-up or the last scene ran. Nothing before SetUp().
void ReleaseIdleCode();

}  // namespace Orvane::Heap

#include "engine/core/heap.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef __linux__
#include <sys/mman.h>
#endif

namespace Orvane::Heap {
namespace {

struct Mapping {
  std::uintptr_t start = 0;
  std::uintptr_t end = 0;
  bool operator==(const Mapping&) const = default;
};

// A line of the system's list of mappings: "start-end perms offset device inode path". Read-only and mapped from a
// file, this program's own or a library's, otherwise empty.
std::optional<Mapping> ReadOnlyFileMapping(const std::string& line) {
  std::istringstream words(line);
  std::string range, perms, offset, device, inode, path;
  if (!(words >> range >> perms >> offset >> device >> inode >> path)) return std::nullopt;
  const std::size_t dash = range.find('-');
  if (dash == std::string::npos || path.front() != '/' || perms.size() != 4 || perms[0] != 'r' || perms[1] != '-') {
    return std::nullopt;
  }
  Mapping mapping;
  const char* end = range.data() + range.size();
  if (std::from_chars(range.data(), range.data() + dash, mapping.start, 16).ec != std::errc() ||
      std::from_chars(range.data() + dash + 1, end, mapping.end, 16).ec != std::errc()) {
    return std::nullopt;
  }
  return mapping;
}

// Its heading, rather than one of its figures such as "Rss:   12 kB".
bool IsMappingsHeading(const std::string& line) {
  const std::size_t space = line.find(' ');
  return space != std::string::npos && line.find('-') < space && line[space - 1] != ':';
}

// Those of the program and the libraries that it was linked with; not those that load later, such as a renderer's.
std::vector<Mapping>& LinkedCode() {
  static std::vector<Mapping> mappings;
  return mappings;
}

void RememberLinkedCode() {
  LinkedCode().clear();
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    if (const std::optional<Mapping> mapping = ReadOnlyFileMapping(line)) LinkedCode().push_back(*mapping);
  }
}

}  // namespace

void SetUp() {
  RememberLinkedCode();
#ifdef __GLIBC__
  // Each thread that allocates would get a heap of its own, up to eight for each core, and what a decoding thread or
  // one of a software renderer's leaves free there stays resident: some 15 MiB in a level. Two serve the few threads
  // that allocate much. A thread that has started keeps the heap it was given, hence before the second one.
  mallopt(M_ARENA_MAX, 2);
  // Large pictures are mapped on their own and unmapped when freed. Left to itself, glibc learns from the first picture
  // that is freed to keep such blocks in its heaps, which then stay as large as they ever were. Below a MiB are the
  // lists that each frame builds and frees, which mapping anew would make a good deal slower.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  // Enough for what a software renderer takes and frees in each frame.
  mallopt(M_TRIM_THRESHOLD, 4 << 20);
#endif
}

void ReturnFreedPages() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

void ReleaseIdleCode() {
#ifdef __linux__
  std::ifstream smaps("/proc/self/smaps");
  std::optional<Mapping> mapping;
  for (std::string line; std::getline(smaps, line);) {
    if (line.starts_with("Anonymous:")) {
      // A page written to since it was mapped, such as a library's relocated constants or a debugger's breakpoint, is
      // the only copy: such a mapping stays whole.
      long writtenKib = -1;
      std::istringstream(line.substr(line.find(':') + 1)) >> writtenKib;
      if (mapping && writtenKib == 0 && std::ranges::find(LinkedCode(), *mapping) != LinkedCode().end()) {
        madvise(reinterpret_cast<void*>(mapping->start), mapping->end - mapping->start, MADV_DONTNEED);
      }
      mapping.reset();
    } else if (IsMappingsHeading(line)) {
      mapping = ReadOnlyFileMapping(line);
    }
  }
#endif
}

}  // namespace Orvane::Heap

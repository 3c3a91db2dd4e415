/*
 * Looks up the address of some bytes in the process's own memory map, as Linux lists it, and
 * compares the path of that mapping with the file.
 */
#include "tests/support/mapped_file.h"

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

namespace Orvane::Testing {

bool IsMappedFrom(std::string_view bytes, const std::filesystem::path& file) {
  std::ifstream maps("/proc/self/maps");
  const auto address = reinterpret_cast<std::uintptr_t>(bytes.data());
  for (std::string line; std::getline(maps, line);) {
    std::istringstream fields(line);
    std::uintptr_t from = 0, to = 0;
    char dash = 0;
    std::string permissions, offset, device, inode, path;
    // Only the two addresses are read as numbers, in hex; the kernel lists resolved paths, hence
    // canonical below.
    fields >> std::hex >> from >> dash >> to >> permissions >> offset >> device >> inode >> path;
    if (from <= address && address + bytes.size() <= to) return path == std::filesystem::canonical(file);
  }
  return false;
}

}  // namespace Orvane::Testing

// What both the game's trials and the bare window measure with. Linux only.
#pragma once

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace Orvane::Bench {

// From a moment that all processes share.
inline double Milliseconds() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Of all the process's threads.
inline double ProcessorMilliseconds() { return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

inline double MillisecondsTaken(const auto& work) {
  const double start = Milliseconds();
  work();
  return Milliseconds() - start;
}

inline double ResidentMebibytes() {
  double mappedPages = 0, residentPages = 0;
  std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
  return residentPages * getpagesize() / (1 << 20);
}

// Of the program's own code, which cmake/code_order.ld lays out: well above the size of its .text.level section, the
// list has gone stale.
inline double ResidentCodeMebibytes() {
  const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
  std::ifstream mappings("/proc/self/smaps");
  double kibibytes = 0;
  bool code = false;
  for (std::string line; std::getline(mappings, line);) {
    std::istringstream fields(line);
    std::string first, rights, offset, device, inode, path;
    fields >> first;
    if (first.find('-') != std::string::npos) {
      fields >> rights >> offset >> device >> inode >> path;
      code = rights.size() > 2 && rights[2] == 'x' && path == program;
    } else if (code && first == "Rss:") {
      double size = 0;
      fields >> size;
      kibibytes += size;
    }
  }
  return kibibytes / 1024;
}

inline double Percentile(std::vector<double> samples, std::size_t percent) {
  std::ranges::sort(samples);
  return samples.at((samples.size() - 1) * percent / 100);
}

}  // namespace Orvane::Bench

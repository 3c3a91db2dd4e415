// What both the game's trials and the bare window measure with. Linux only.
#pragma once

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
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

inline double Percentile(std::vector<double> samples, std::size_t percent) {
  std::ranges::sort(samples);
  return samples.at((samples.size() - 1) * percent / 100);
}

}  // namespace Orvane::Bench

#include "engine/core/heap.h"

#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace Orvane {
namespace {

// In KiB: what the system has mapped of this program's own file.
long ResidentOfProgramFile() {
  const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
  std::ifstream smaps("/proc/self/smaps");
  long resident = 0;
  bool own = false;
  for (std::string line; std::getline(smaps, line);) {
    // A mapping's heading, such as "55d0c4e00000-55d0c5000000 r-xp ... /path", is followed by its figures.
    if (line.find('-') < line.find(' ')) {
      own = line.ends_with(program);
    } else if (own && line.starts_with("Rss:")) {
      resident += std::stol(line.substr(4));
    }
  }
  return resident;
}

TEST(HeapTest, IdleCodeLeavesTheResidentMemoryAndWhatRunsAgainComesBack) {
  Heap::SetUp();
  const long before = ResidentOfProgramFile();
  Heap::ReleaseIdleCode();
  const long after = ResidentOfProgramFile();
  EXPECT_LT(after, before / 2) << before << " KiB before";

  // The program's code and constants run on, from the system's cache.
  std::vector<std::string> words{"idle", "code", "comes", "back"};
  EXPECT_EQ(std::accumulate(words.begin(), words.end(), std::string()), "idlecodecomesback");
  EXPECT_GT(ResidentOfProgramFile(), 0);
}

}  // namespace
}  // namespace Orvane

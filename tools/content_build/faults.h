// What is wrong with the content. The build notes a fault and goes on, so that one run tells of them all.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace Orvane::ContentBuild {

// The file's name is relative to the content folder, and is owned by the Sources.
struct Location {
  std::string_view file;
  int line = 1;
};

// Any thread may add.
class Faults {
 public:
  // A fault in a shared file is kept once, with the first asset in which it showed.
  void Add(Location where, std::string problem, std::string_view assetId = {});
  bool Empty() const { return faults.empty(); }
  // "file:line: problem", ordered by file and line.
  std::vector<std::string> Lines() const;

 private:
  std::mutex mutex;
  std::map<std::tuple<std::string, int, std::string>, std::string> faults;
};

}  // namespace Orvane::ContentBuild

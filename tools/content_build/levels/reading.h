// Strict reading of a short file's values. Whatever is not as expected throws a Refusal.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "tools/content_build/source/node.h"

namespace Orvane::ContentBuild {

struct Refusal : std::runtime_error {
  Refusal(Location where, const std::string& problem) : std::runtime_error(problem), where(where) {}

  Location where;
};

// The index of the node's text among the words.
std::size_t ReadChoice(const Node& node, const std::vector<std::string>& words);
int ReadWhole(const Node& node, int least, int most);
float ReadNumber(const Node& node);
// One number stands for both.
Vec2 ReadPair(const Node& node);

// A map that remembers which keys were asked for, to refuse the others.
class Keys {
 public:
  explicit Keys(const Node& map);

  const Node* Find(const std::string& key);
  const Node& Need(const std::string& key);
  float Number(const std::string& key, float otherwise);
  Vec2 Pair(const std::string& key, Vec2 otherwise);
  bool Flag(const std::string& key);
  void RefuseTheRest() const;

 private:
  const Node& map;
  std::vector<std::string> known;
};

}  // namespace Orvane::ContentBuild

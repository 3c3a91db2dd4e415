/*
 * Turns the text of configuration nodes into choices, numbers, pairs and flags, and throws a
 * Refusal with the node's location as soon as one does not fit. Keys wraps a map and notes each
 * key that is looked up, whether present or not. Its typed getters go through Find(), so
 * RefuseTheRest() can tell an unknown key from one that was asked for, and has to run after the
 * last lookup.
 */
#include "tools/content_build/levels/reading.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/spelling.h"
#include "engine/core/text.h"

namespace Orvane::ContentBuild {

std::size_t ReadChoice(const Node& node, const std::vector<std::string>& words) {
  const auto found = std::ranges::find(words, node.text);
  if (found != words.end()) return found - words.begin();
  throw Refusal(node.where, fmt::format("'{}' is none of: {}", node.text, fmt::join(words, ", ")));
}

int ReadWhole(const Node& node, int least, int most) {
  const auto number = ParseNumber<int>(node.text);
  if (number && *number >= least && *number <= most) return *number;
  throw Refusal(node.where, fmt::format("expected a whole number from {} to {}", least, most));
}

float ReadNumber(const Node& node) {
  const auto number = ParseNumber<float>(node.text);
  // Infinity and NaN are refused as well, as they would spread through the arithmetic on poses.
  if (!number || !std::isfinite(*number)) throw Refusal(node.where, "expected a number");
  return *number;
}

Vec2 ReadPair(const Node& node) {
  if (!node.IsList()) return Vec2(ReadNumber(node));
  if (node.items.size() != 2) throw Refusal(node.where, "expected [x, y]");
  return {ReadNumber(node.items[0]), ReadNumber(node.items[1])};
}

// Keeps only a reference, so the map has to outlive this object.
Keys::Keys(const Node& map) : map(map) {
  if (!map.IsMap()) throw Refusal(map.where, "expected keys and their values");
}

const Node* Keys::Find(const std::string& key) {
  // Noted even when absent, so that DidYouMean() can suggest optional keys too.
  known.push_back(key);
  return map.Find(key);
}

const Node& Keys::Need(const std::string& key) {
  if (const Node* value = Find(key)) return *value;
  throw Refusal(map.where, fmt::format("'{}' is missing", key));
}

float Keys::Number(const std::string& key, float otherwise) {
  const Node* value = Find(key);
  return value ? ReadNumber(*value) : otherwise;
}

Vec2 Keys::Pair(const std::string& key, Vec2 otherwise) {
  const Node* value = Find(key);
  return value ? ReadPair(*value) : otherwise;
}

bool Keys::Flag(const std::string& key) {
  const Node* value = Find(key);
  // The order of the words matters: index 1 is "true".
  return value && ReadChoice(*value, {"false", "true"}) == 1;
}

void Keys::RefuseTheRest() const {
  for (const Node& entry : map.items) {
    if (std::ranges::count(known, entry.key) > 0) continue;
    throw Refusal(entry.keyWhere, fmt::format("'{}' means nothing here{}", entry.key, DidYouMean(entry.key, known)));
  }
}

}  // namespace Orvane::ContentBuild

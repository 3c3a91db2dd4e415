// A YAML value that remembers where it was written.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tools/content_build/faults.h"

namespace Orvane {
class DataError;
}

namespace Orvane::ContentBuild {

struct DraftObject;

struct Node {
  // A plain scalar may be a number or a truth value; a quoted one is always a text.
  enum class Kind { Null, Plain, Quoted, List, Map };
  // `!remove` and `!replace`.
  enum class Tag { None, Remove, Replace };

  static Node Text(std::string text, Location where = {});
  static Node Plain(std::string text, Location where = {});
  static Node Number(double number, Location where = {});
  template <class Range>
  static Node Numbers(const Range& numbers, Location where = {}) {
    Node list = List(where);
    for (const auto number : numbers) list.items.push_back(Number(number, where));
    return list;
  }
  static Node List(Location where = {});
  static Node Map(Location where = {});

  bool IsScalar() const { return kind == Kind::Plain || kind == Kind::Quoted; }
  bool IsList() const { return kind == Kind::List; }
  bool IsMap() const { return kind == Kind::Map; }
  bool IsTrue() const { return kind == Kind::Plain && text == "true"; }

  // Null unless this is a map with that key.
  const Node* Find(std::string_view wanted) const;
  Node* Find(std::string_view wanted);
  // Replaces the map's entry or adds one.
  Node& Set(std::string entryKey, Node value);
  void Erase(std::string_view doomed);
  // A list's items; anything else stands for a list of just itself.
  std::span<const Node> AsList() const { return IsList() ? std::span(items) : std::span(this, 1); }

  // Lays an override on top: maps merge, anything else replaces. So does a map of another `type`.
  void Merge(Node over);

  // Where the error's path leads from here, or as near as it gets.
  Location Locate(const DataError& error) const;
  std::string ToJson() const;

  Kind kind = Kind::Null;
  Tag tag = Tag::None;
  std::string text;
  std::vector<Node> items;
  Location where;
  // Set in a map's entries. A value that came from a parameter was written elsewhere than its key.
  std::string key;
  Location keyWhere;
  // While a template is compiled: the root of the file that wrote this scalar, from which a path counts.
  const DraftObject* scope = nullptr;
};

}  // namespace Orvane::ContentBuild

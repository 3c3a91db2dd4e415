/*
 * Builds, searches, merges and prints the tree that content is read into. Merge() lays one tree
 * over another and consumes it, ToJson() gives a compact text without places or tags, and Locate()
 * follows an error's path back to its place in the source. A map's entries lie in a vector and are
 * searched by key one after another, so pointers from Find() and references from Set() may dangle
 * once entries are added or removed.
 */
#include "tools/content_build/source/node.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/core/types/serialization.h"

namespace Orvane::ContentBuild {
namespace {

void WriteText(std::string_view text, std::string& json) {
  json += '"';
  for (const char letter : text) {
    // Without the cast, the bytes of UTF-8 letters beyond ASCII would be negative where char is
    // signed, and would be escaped one by one.
    if (static_cast<unsigned char>(letter) < ' ') {
      json += fmt::format("\\u{:04x}", static_cast<int>(letter));
    } else {
      if (letter == '"' || letter == '\\') json += '\\';
      json += letter;
    }
  }
  json += '"';
}

void WritePlain(const std::string& text, std::string& json) {
  // Text such as 007 would lose its zeros as a number, so it is written as a string; 0 and 0.5
  // stay numbers.
  const bool padded = text.size() > 1 && text[0] == '0' && text[1] != '.';
  if (text == "true" || text == "false") {
    json += text;
  } else if (const auto whole = ParseNumber<std::int64_t>(text); whole && !padded) {
    json += std::to_string(*whole);
  } else if (const auto real = ParseNumber<double>(text); real && !padded && std::isfinite(*real)) {
    json += fmt::format("{}", *real);
  } else {
    WriteText(text, json);
  }
}

void Write(const Node& node, std::string& json) {
  if (node.kind == Node::Kind::Plain) return WritePlain(node.text, json);
  if (node.kind == Node::Kind::Quoted) return WriteText(node.text, json);
  if (node.kind == Node::Kind::Null) {
    json += "null";
    return;
  }
  json += node.IsMap() ? '{' : '[';
  for (const Node& item : node.items) {
    if (&item != &node.items.front()) json += ',';
    if (node.IsMap()) {
      WriteText(item.key, json);
      json += ':';
    }
    Write(item, json);
  }
  json += node.IsMap() ? '}' : ']';
}

bool ChangesType(const Node& base, const Node& over) {
  const Node* before = base.Find("type");
  const Node* after = over.Find("type");
  return before && after && before->text != after->text;
}

const Node* Step(const Node& node, const std::string& step) {
  if (!node.IsList()) return node.Find(step);
  const auto index = ParseNumber<std::size_t>(step);
  return index && *index < node.items.size() ? &node.items[*index] : nullptr;
}

}  // namespace

Node Node::Text(std::string text, Location where) {
  return {.kind = Kind::Quoted, .text = std::move(text), .where = where};
}

Node Node::Plain(std::string text, Location where) {
  return {.kind = Kind::Plain, .text = std::move(text), .where = where};
}

Node Node::Number(double number, Location where) { return Plain(fmt::format("{}", number), where); }

Node Node::List(Location where) { return {.kind = Kind::List, .where = where}; }

Node Node::Map(Location where) { return {.kind = Kind::Map, .where = where}; }

const Node* Node::Find(std::string_view wanted) const {
  if (!IsMap()) return nullptr;
  const auto entry = std::ranges::find(items, wanted, &Node::key);
  return entry == items.end() ? nullptr : &*entry;
}

Node* Node::Find(std::string_view wanted) { return const_cast<Node*>(std::as_const(*this).Find(wanted)); }

Node& Node::Set(std::string entryKey, Node value) {
  Node* old = Find(entryKey);
  value.key = std::move(entryKey);
  // A replaced entry keeps its position. That matters because ToJson() writes entries in order,
  // and the sound cache's keys are made from its text.
  return old ? *old = std::move(value) : items.emplace_back(std::move(value));
}

void Node::Erase(std::string_view doomed) {
  std::erase_if(items, [&](const Node& entry) { return entry.key == doomed; });
}

void Node::Merge(Node over) {
  if (!over.IsMap()) {
    *this = std::move(over);
    return;
  }
  // Must be settled before the entries are moved out, as ChangesType() looks for `type` among
  // them. Laying {type: B, y: 2} over {type: A, x: 1} leaves no x, while {y: 2} alone would keep
  // both type and x.
  const bool replaces = !IsMap() || over.tag == Tag::Replace || ChangesType(*this, over);
  std::vector<Node> entries = std::exchange(over.items, {});
  if (replaces) *this = std::move(over);
  for (Node& entry : entries) {
    if (entry.tag == Tag::Remove) {
      Erase(entry.key);
    } else {
      // Entries that are new here go through Merge() too, so that removals nested inside them are
      // carried out, not copied.
      Node* old = Find(entry.key);
      (old ? *old : items.emplace_back()).Merge(std::move(entry));
    }
  }
}

Location Node::Locate(const DataError& error) const {
  const Node* node = this;
  Location found = where;
  for (const std::string& step : error.Path()) {
    // A shorthand has levels in its class that are not written out.
    const Node* next = Step(*node, step);
    if (!next) continue;
    node = next;
    if (!node->where.file.empty()) found = node->where;
  }
  // A fault in a whole map or list, or one whose message quotes the key, is shown at the key.
  // "'tempo' must be between 10 and 1000" thus points at the word tempo, not at its number.
  const bool blamesKey = (!node->IsScalar() && node->where.file == node->keyWhere.file) ||
                         error.Problem().find('\'' + node->key + '\'') != std::string::npos;
  return blamesKey && !node->keyWhere.file.empty() ? node->keyWhere : found;
}

std::string Node::ToJson() const {
  std::string json;
  Write(*this, json);
  return json;
}

}  // namespace Orvane::ContentBuild

/*
 * Builds a tree of nodes from the events that yaml-cpp sends while it parses. Collections wait on
 * a stack until their end event, and each finished node goes through Add, which makes it the root,
 * a list item, a map's key or a map's value. Structural mistakes become faults and parsing goes
 * on, while a YAML exception ends it.
 */
#include "tools/content_build/source/yaml.h"

#include <map>
#include <optional>
#include <sstream>

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

namespace Orvane::ContentBuild {
namespace {

class TreeBuilder final : public YAML::EventHandler {
 public:
  TreeBuilder(std::string_view file, Faults& faults) : file(file), faults(faults) {}

  void OnDocumentStart(const YAML::Mark&) override {}
  void OnDocumentEnd() override {}
  void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    Add(Make(Node::Kind::Null, mark, "?"), anchor);
  }

  void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    // An anchor is stored only once its node is finished, so an alias inside its own collection
    // finds nothing here.
    if (!anchors.contains(anchor)) throw YAML::ParserException(mark, "an anchor cannot hold itself");
    Add(anchors.at(anchor), YAML::NullAnchor);
  }

  void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                const std::string& value) override {
    // yaml-cpp reports an untagged quoted scalar with the tag "!" and a plain one with "?".
    Node node = Make(tag == "!" ? Node::Kind::Quoted : Node::Kind::Plain, mark, tag);
    node.text = value;
    Add(std::move(node), anchor);
  }

  void OnSequenceStart(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                       YAML::EmitterStyle::value) override {
    open.push_back({Make(Node::Kind::List, mark, tag), anchor, {}});
  }
  void OnSequenceEnd() override { Close(); }

  void OnMapStart(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  YAML::EmitterStyle::value) override {
    open.push_back({Make(Node::Kind::Map, mark, tag), anchor, {}});
  }
  void OnMapEnd() override { Close(); }

  Node root;

 private:
  // The key holds a map's key until its value arrives. In a list it stays empty.
  struct Collection {
    Node node;
    YAML::anchor_t anchor;
    std::optional<Node> key;
  };

  Node Make(Node::Kind kind, const YAML::Mark& mark, const std::string& tag) {
    // Marks count lines from 0, locations from 1.
    Node node{.kind = kind, .where = {file, mark.line + 1}};
    if (tag == "!remove") {
      node.tag = Node::Tag::Remove;
    } else if (tag == "!replace") {
      // The one-character tags "!" and "?" come from the parser itself and are no fault.
      node.tag = Node::Tag::Replace;
    } else if (tag.size() > 1) {
      faults.Add(node.where, "unknown tag '" + tag + "'; there are !remove and !replace");
    }
    return node;
  }

  void Close() {
    // The collection leaves the stack first, so that Add puts it into its parent and not into
    // itself.
    Collection closed = std::move(open.back());
    open.pop_back();
    if (const Node* merge = closed.node.Find("<<")) {
      // A copy, because Erase removes the entry that merge points to.
      const Node bases = *merge;
      closed.node.Erase("<<");
      for (const Node& base : bases.AsList()) {
        for (const Node& entry : base.items) {
          // Keys already present win, so the map's own entries beat its bases and an earlier base
          // beats a later one. With bases {x: 1} and {x: 2, y: 3}, the result has x = 1 and y = 3.
          if (!closed.node.Find(entry.key)) closed.node.items.push_back(entry);
        }
      }
    }
    Add(std::move(closed.node), closed.anchor);
  }

  void Add(Node node, YAML::anchor_t anchor) {
    // Stored before the node is moved away. An alias gets a copy, which still carries the location
    // of the anchored text.
    if (anchor != YAML::NullAnchor) anchors[anchor] = node;
    if (open.empty()) {
      root = std::move(node);
    } else if (Collection& parent = open.back(); parent.node.IsList()) {
      parent.node.items.push_back(std::move(node));
    } else if (!parent.key) {
      parent.key = std::move(node);
    } else {
      // The exchange empties the pending key, so the next node is taken for a key again.
      AddEntry(parent.node, *std::exchange(parent.key, std::nullopt), std::move(node));
    }
  }

  void AddEntry(Node& map, const Node& key, Node value) {
    if (!key.IsScalar()) return faults.Add(key.where, "a key must be a text; quote a value that starts with '{'");
    if (map.Find(key.text)) return faults.Add(key.where, "'" + key.text + "' is written twice");
    // An omitted value has no text to point at, so faults about it point at its key.
    if (value.kind == Node::Kind::Null) value.where = key.where;
    value.keyWhere = key.where;
    map.Set(key.text, std::move(value));
  }

  std::string_view file;
  Faults& faults;
  std::vector<Collection> open;
  std::map<YAML::anchor_t, Node> anchors;
};

}  // namespace

Node ParseYaml(const std::string& text, std::string_view file, Faults& faults) {
  std::istringstream stream(text);
  TreeBuilder builder(file, faults);
  // Set before parsing, so that an empty or broken file still gives a node with a location.
  builder.root.where = {file, 1};
  try {
    // Only the first document in the text is read.
    YAML::Parser(stream).HandleNextDocument(builder);
  } catch (const YAML::Exception& error) {
    const char* hint = error.msg == YAML::ErrorMsg::UNKNOWN_TOKEN ? "; quote a value that starts with '@' or '%'" : "";
    faults.Add({file, error.mark.line + 1}, error.msg + hint);
  }
  return std::move(builder.root);
}

}  // namespace Orvane::ContentBuild

// What assets and templates have in common: `use`, `params`, `with` and `$name`.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/function_ref.h"
#include "tools/content_build/source/sources.h"

namespace Orvane::ContentBuild {

// Works on one asset or template, whose id the faults bear.
class Expander {
 public:
  // Gets a file's or a child's own keys, with every `$name` replaced. `isUsed` tells that they came through `use`.
  using Layer = FunctionRef<void(const Node& body, bool isUsed)>;

  Expander(const Sources& sources, std::string id, Faults& faults);

  // Whether the file, or one that it builds on, has a `type`.
  bool IsAsset(const Node& file) const;

  // These two call `apply` for everything that the body builds on, bases first, and then for the body. Paths in the
  // files that they open count from `root`.
  void ExpandFile(const DraftObject* root, Layer apply);
  void ExpandBody(const Node& body, const DraftObject* root, Layer apply);

  // The file as an asset: its `type` and fields.
  Node ExpandAsset();
  // Expands the assets written inline with `use` in a field's value.
  Node ExpandValue(Node value);

  void Fault(Location where, std::string problem) const { faults.Add(where, std::move(problem), id); }

 private:
  // A `with` on its way down a chain of `use`, until a file's `params` claim its entries.
  struct Arguments {
    Node values = Node::Map();
    std::set<std::string> claimed;
    std::vector<std::string> offered;
  };

  void Open(const std::string& fileId, Arguments& arguments, const DraftObject* root, Layer apply);
  void ApplyBases(const Node& body, Arguments& outer, const DraftObject* root, Layer apply);
  void MergeAsset(Node& asset, const Node& body, bool isUsed);
  Node Substitute(const Node& node, const Node& parameters, const DraftObject* root) const;
  std::string Interpolate(const std::string& text, Location where, const Node& parameters) const;
  const Node* Variable(const std::string& name, Location where, const Node& parameters) const;

  const Sources& sources;
  std::string id;
  Faults& faults;
  // The files being expanded, outermost first.
  std::vector<std::string> chain;
};

// Whether the key steers expansion, and so is no field or property.
bool IsExpansionKey(std::string_view key);

}  // namespace Orvane::ContentBuild

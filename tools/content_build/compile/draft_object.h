// An object of a template while the files that describe it are laid over one another.
#pragma once

#include <list>
#include <string>
#include <string_view>

#include "tools/content_build/source/node.h"

namespace Orvane::ContentBuild {

struct DraftObject {
  // By the keys under which the children were written; "." and ".." work as in a file system. Null when missing.
  const DraftObject* Find(std::string_view path) const;
  DraftObject* Find(std::string_view path);

  std::string key;
  DraftObject* parent = nullptr;
  // Name, activity, layer and pose.
  Node properties = Node::Map();
  // Fields by component key.
  Node components = Node::Map();
  std::list<DraftObject> children;
};

// "Image" for "Image#glow": the mark tells apart two components of a class, or two children of a name.
std::string WithoutMark(const std::string& key);

// The template in the form that the engine loads.
Node ToDocument(const DraftObject& root);

}  // namespace Orvane::ContentBuild

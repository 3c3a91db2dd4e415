// One asset or template on its way into a bundle.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "tools/content_build/source/node.h"

namespace Orvane::ContentBuild {

struct Item {
  static Item Asset(Node type, std::string name, Node fields) {
    Item item{.document = Node::Map(fields.where)};
    item.document.Set("type", std::move(type));
    item.document.Set("name", Node::Text(std::move(name)));
    item.document.Set("fields", std::move(fields));
    return item;
  }

  // In the form that engine/content/asset_reader.h describes, and the same as text.
  Node document;
  std::string json;
  // A FileAsset's bytes, in the cache. The file's name changes whenever they do.
  std::filesystem::path file;
};

// By id.
using Items = std::map<std::string, Item>;

}  // namespace Orvane::ContentBuild

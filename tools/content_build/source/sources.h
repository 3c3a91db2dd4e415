// Everything in the content folder, read and parsed, with what generators derive from it.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tools/content_build/source/node.h"

namespace Orvane::ContentBuild {

// Turns each short file of some kind into several assets and templates, which are then built like written ones. Its
// nodes should carry locations from the short file, so that faults point there. The short file is no asset itself.
struct Generator {
  using Emit = std::function<void(std::string id, Node source)>;

  // The files that it takes, such as ".level.yaml". Their ids end before it.
  std::string suffix;
  std::function<void(const std::string& id, const Node& source, const Emit& emit, Faults& faults)> generate;
};

struct SvgFile {
  std::string id;
  std::string_view file;
  std::string text;
};

class Sources {
 public:
  Sources(const std::filesystem::path& folder, const std::vector<Generator>& generators, Faults& faults);
  Sources(const Sources&) = delete;
  Sources& operator=(const Sources&) = delete;

  // Assets and templates by id.
  std::map<std::string, Node> documents;
  std::vector<SvgFile> pictures;
  std::vector<SvgFile> symbols;

  // The files at the top that steer the build. Each is an empty map when there is no such file.
  Node settings = Node::Map({"settings.yaml"});
  Node bundles = Node::Map({"bundles.yaml"});
  Node constants = Node::Map({"constants.yaml"});
  Node fonts = Node::Map({"fonts.yaml"});

 private:
  void AddYaml(std::string_view file, const std::string& text, const std::vector<Generator>& generators);
  void AddDocument(std::string id, Node source);

  Faults& faults;
  std::deque<std::string> fileNames;
};

// Every file in or below the folder, in order, without the hidden ones.
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder);

// "modal_dialog" for "popups/modal_dialog".
std::string StemOf(const std::string& id);

}  // namespace Orvane::ContentBuild

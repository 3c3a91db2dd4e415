/*
 * Reads the content folder in sorted order and sorts its files by extension into pictures, symbols
 * and YAML. A YAML file becomes one of the four steering nodes, goes to the first generator whose
 * suffix fits, or becomes a document under its path without the extension. Faults are collected
 * while the walk goes on.
 */
#include "tools/content_build/source/sources.h"

#include <algorithm>

#include "engine/core/files.h"
#include "tools/content_build/source/yaml.h"

namespace Orvane::ContentBuild {
namespace {

constexpr std::string_view kSymbolFolder = "art/symbols/";

// The file must end with the suffix, or the subtraction could wrap around.
std::string Without(std::string_view suffix, std::string_view file) {
  return std::string(file.substr(0, file.size() - suffix.size()));
}

}  // namespace

Sources::Sources(const std::filesystem::path& folder, const std::vector<Generator>& generators, Faults& faults)
    : faults(faults) {
  for (const std::filesystem::path& path : FilesIn(folder)) {
    // A deque leaves its strings in place as it grows, so the views kept in SvgFile stay valid
    // while this object lives.
    const std::string_view file = fileNames.emplace_back(path.lexically_relative(folder).generic_string());
    std::optional<std::string> text = ReadFile(path);
    if (!text) {
      faults.Add({file}, "cannot be read");
    } else if (file.ends_with(".svg")) {
      (file.starts_with(kSymbolFolder) ? symbols : pictures).push_back({Without(".svg", file), file, std::move(*text)});
    } else if (file.ends_with(".yaml")) {
      AddYaml(file, *text, generators);
    } else if (!file.ends_with(".md")) {
      faults.Add({file}, "content is written in .yaml and .svg files");
    }
  }
}

void Sources::AddYaml(std::string_view file, const std::string& text, const std::vector<Generator>& generators) {
  Node source = ParseYaml(text, file, faults);
  if (source.kind == Node::Kind::Null) source.kind = Node::Kind::Map;
  if (!source.IsMap()) return faults.Add(source.where, "a file holds keys and their values");

  for (Node* special : {&settings, &bundles, &constants, &fonts}) {
    // Each of these starts out with its file name as its location. The path compared is relative
    // to the folder, so a settings.yaml in a subfolder does not match.
    if (special->where.file != file) continue;
    *special = std::move(source);
    return;
  }
  for (const Generator& generator : generators) {
    if (!file.ends_with(generator.suffix)) continue;
    const auto emit = [this](std::string id, Node derived) { AddDocument(std::move(id), std::move(derived)); };
    return generator.generate(Without(generator.suffix, file), source, emit, faults);
  }
  AddDocument(Without(".yaml", file), std::move(source));
}

void Sources::AddDocument(std::string id, Node source) {
  // The first document with an id is kept, and the fault points at the later one.
  if (documents.contains(id)) return faults.Add(source.where, "there is another '" + id + "'");
  documents.emplace(std::move(id), std::move(source));
}

std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().filename();
    if (entry.is_regular_file() && !name.starts_with('.') && !name.ends_with('~')) files.push_back(entry.path());
  }
  // Directory order is unspecified; sorting settles which of two equal ids comes first.
  std::ranges::sort(files);
  return files;
}

// Without a slash, rfind gives npos and npos + 1 is 0, so the whole id comes back.
std::string StemOf(const std::string& id) { return id.substr(id.rfind('/') + 1); }

}  // namespace Orvane::ContentBuild

// Turns the content folder into bundles and catalogs; docs/content.md describes the formats. Nothing is written unless
// all of it is free of faults.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/content_build/source/sources.h"

namespace Orvane::ContentBuild {

struct Options {
  std::filesystem::path content;
  // Gets the two folders that ContentLibrary names.
  std::filesystem::path output;
  std::filesystem::path cache;
  std::vector<Generator> generators;
  // Off, long sounds are shipped as the synthesizer made them, for its tests to hear.
  bool compressSounds = true;
};

struct Report {
  // "file:line: problem", the file relative to the content folder.
  std::vector<std::string> faults;
  // Neither the content nor this program has changed since the last build, so nothing was done.
  bool upToDate = false;
  int assets = 0;
  int rendered = 0;
  int bundlesWritten = 0;
};

// Throws when the output cannot be written.
Report Build(const Options& options);

}  // namespace Orvane::ContentBuild

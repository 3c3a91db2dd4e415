// A FileAsset that is too long to be read whole, such as a piece of music.
#pragma once

#include <memory>
#include <string>

#include "engine/content/archive.h"
#include "engine/core/asset.h"

namespace Orvane {

class StreamedAsset : public FileAsset {
 public:
  // Shorter than `count` where the file ends, and empty without a file. Throws ContentError.
  std::string ReadPart(std::size_t offset, std::size_t count) const {
    return archive ? archive->ReadPart(entry, offset, count) : "";
  }

  void SetEntry(std::shared_ptr<Archive> holder, std::string name) {
    archive = std::move(holder);
    entry = std::move(name);
  }

 private:
  std::shared_ptr<Archive> archive;
  std::string entry;
};

}  // namespace Orvane

// The files of one bundle. An asset is the entry "<id>.json", a FileAsset's bytes are "<id>.bin".
#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/asset.h"

namespace Orvane {

// Content that is missing, damaged or not of the class asked for.
class ContentError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

class Archive {
 public:
  static std::string DocumentEntry(const std::string& id) { return id + ".json"; }
  static std::string BytesEntry(const std::string& id) { return id + ".bin"; }

  // Throws ContentError for a file that is missing or no zip file. The file stays open, so it may be deleted.
  static std::shared_ptr<Archive> OpenZip(const std::filesystem::path& file);

  virtual ~Archive() = default;
  virtual bool Contains(const std::string& entry) const = 0;
  // Throws ContentError when the entry is missing or damaged.
  virtual std::string Read(const std::string& entry) const = 0;
  // Shorter than `count` where the entry ends.
  virtual std::string ReadPart(const std::string& entry, std::size_t offset, std::size_t count) const {
    const std::string bytes = Read(entry);
    return offset < bytes.size() ? bytes.substr(offset, count) : "";
  }
  // As Read(), but mapped from the file where the entry is stored as it is. The file is never written in place: a new
  // one is renamed over it, and the mapping keeps the old.
  virtual SharedBytes Share(const std::string& entry) const { return ShareCopy(Read(entry)); }
};

}  // namespace Orvane

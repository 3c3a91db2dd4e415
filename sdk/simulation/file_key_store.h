// A key store for a desktop: a random key, made on first need, in a file that only its owner can read. A second copy
// of it is written apart, so that one damaged file does not lose all that the key protects; a damaged copy is mended
// from the other.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "sdk/key_store.h"

namespace Orvane::Sdk {

class Faults;
struct Settings;

class FileKeyStore : public Object, public IKeyStore {
 public:
  static void Describe(Type<FileKeyStore>& type);
  FileKeyStore(const Faults& faults, const Settings& settings);

  std::string Protect(std::string_view secret) override;
  std::optional<std::string> Unprotect(std::string_view text) override;
  bool IsProtected(std::string_view text) const override;
  std::vector<std::filesystem::path> Files() const override { return {keyFiles[0], keyFiles[1]}; }

 private:
  // Those of the two files that hold a key, the first file's first.
  std::vector<std::string> Keys() const;
  // Writes the key into each file that is missing or plainly damaged, or that held another key.
  void Mend(const std::string& key, bool overDifferentKeys) const;

  const Faults& faults;
  std::filesystem::path keyFiles[2];
};

}  // namespace Orvane::Sdk

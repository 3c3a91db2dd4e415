// A key store for a desktop: a random key, made on first need, in a file that only its owner can read.
#pragma once

#include <filesystem>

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

 private:
  const Faults& faults;
  std::filesystem::path keyFile;
};

}  // namespace Orvane::Sdk

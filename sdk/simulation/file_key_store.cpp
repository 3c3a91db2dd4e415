/*
 * Protects secrets with a random key that is held in two files, and repairs those files as it is
 * used. Protect() takes the first key it finds, or makes one, and gives the prefix followed by the
 * sealed bytes in Base64. Unprotect() tries each distinct key, since the files may differ, and the
 * cipher's own check tells which one fits. Both go through Keys() to read and Mend() to write.
 */
#include "sdk/simulation/file_key_store.h"

#include <algorithm>

#include "engine/core/digest.h"
#include "engine/core/files.h"
#include "engine/core/types/type.h"
#include "sdk/faults.h"
#include "sdk/install.h"
#include "sdk/secrets.h"

namespace Orvane::Sdk {
namespace {

constexpr std::string_view kPrefix = "protected:";

}  // namespace

void FileKeyStore::Describe(Type<FileKeyStore>& type) { type.Implements<IKeyStore>().Constructor<Faults&, Settings>(); }

FileKeyStore::FileKeyStore(const Faults& faults, const Settings& settings)
    : faults(faults), keyFiles{settings.PathOf("key"), settings.PathOf("key.copy")} {}

std::string FileKeyStore::Protect(std::string_view secret) {
  if (faults.Has(Fault::KeyStore)) throw std::runtime_error("The key store cannot be opened.");
  std::vector<std::string> keys = Keys();
  if (keys.empty()) {
    // A key that cannot be read just now may still be good, and replacing it would lose all that it protects.
    for (const auto& file : keyFiles) {
      if (!ReadFile(file) && std::filesystem::exists(file)) throw std::runtime_error("The key store cannot be opened.");
    }
    keys.push_back(RandomBytes(kKeyBytes));
  }
  // The key is written before any text under it is given out, or the text could outlive its key. A
  // different key of the right size is left alone, as nothing here shows which of the two older
  // texts need.
  Mend(keys.front(), false);
  return std::string(kPrefix) + ToBase64(Encrypt(keys.front(), secret));
}

std::optional<std::string> FileKeyStore::Unprotect(std::string_view text) {
  if (faults.Has(Fault::KeyStore) || !IsProtected(text)) return std::nullopt;
  const auto sealed = FromBase64(text.substr(kPrefix.size()));
  if (!sealed) return std::nullopt;
  for (const std::string& key : Keys()) {
    if (auto clear = Decrypt(key, *sealed)) {
      try {
        // The other file's key, if it has one, opens nothing.
        Mend(key, true);
      } catch (const std::system_error&) {
        // It is tried again at the next use.
      }
      return clear;
    }
  }
  return std::nullopt;
}

bool FileKeyStore::IsProtected(std::string_view text) const { return text.starts_with(kPrefix); }

std::vector<std::string> FileKeyStore::Keys() const {
  std::vector<std::string> keys;
  for (const auto& file : keyFiles) {
    const auto key = ReadFile(file);
    // A file of any other length holds no key. Equal copies count once, so that Unprotect() does
    // not try the same key twice.
    if (key && key->size() == kKeyBytes && std::ranges::find(keys, *key) == keys.end()) keys.push_back(*key);
  }
  return keys;
}

void FileKeyStore::Mend(const std::string& key, bool overDifferentKeys) const {
  for (const auto& file : keyFiles) {
    const auto held = ReadFile(file);
    // A file that exists but cannot be read is not called damaged, since its key may still be
    // good.
    const bool damaged =
        held ? held->size() != kKeyBytes || (overDifferentKeys && *held != key) : !std::filesystem::exists(file);
    if (damaged) SaveFile(file, key);
  }
}

}  // namespace Orvane::Sdk

#include "sdk/simulation/file_key_store.h"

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
    : faults(faults), keyFile(settings.PathOf("key")) {}

std::string FileKeyStore::Protect(std::string_view secret) {
  auto key = ReadFile(keyFile);
  // A key that cannot be read just now may still be good, and replacing it would lose all that it protects.
  if (faults.Has(Fault::KeyStore) || (!key && std::filesystem::exists(keyFile))) {
    throw std::runtime_error("The key store cannot be opened.");
  }
  if (!key || key->size() != kKeyBytes) SaveFile(keyFile, key.emplace(RandomBytes(kKeyBytes)));
  return std::string(kPrefix) + ToBase64(Encrypt(*key, secret));
}

std::optional<std::string> FileKeyStore::Unprotect(std::string_view text) {
  if (faults.Has(Fault::KeyStore) || !IsProtected(text)) return std::nullopt;
  const auto key = ReadFile(keyFile);
  const auto sealed = FromBase64(text.substr(kPrefix.size()));
  return key && sealed ? Decrypt(*key, *sealed) : std::nullopt;
}

bool FileKeyStore::IsProtected(std::string_view text) const { return text.starts_with(kPrefix); }

}  // namespace Orvane::Sdk

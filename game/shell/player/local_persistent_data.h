// Flags and counters that stay on this device, apart for each account. Inject a
// Handle<Backend::LocalStorage<LocalPersistentData>>, and Save() it after a Set(): only that writes the file.
//
// Every operation throws before the first sign-in.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "backend/services/authentication/user.h"
#include "backend/services/local/local_storage.h"

namespace Orvane::Solitaire {

// Set once the tutorial has been finished or skipped.
inline constexpr const char* kSeenTutorial = "seenTutorial";

class LocalPersistentData {
 public:
  using Entry = std::variant<bool, std::int64_t, std::string>;

  static void Describe(Type<LocalPersistentData>& type);

  LocalPersistentData();
  ~LocalPersistentData();

  std::optional<Entry> Get(const std::string& key);
  // The fallback also stands in for a value of another type.
  template <class T>
  T Get(const std::string& key, std::type_identity_t<T> fallback = {}) {
    const std::optional<Entry> entry = Get(key);
    return entry && std::holds_alternative<T>(*entry) ? std::get<T>(*entry) : fallback;
  }
  void Set(const std::string& key, const Entry& value);

 private:
  using Entries = std::map<std::string, Json>;

  Entries& GetUserData();

  Handle<Backend::UserFuture> user;
  // From the time when all accounts shared one map. The first one to use the store inherits them.
  Entries data;
  std::map<std::string, Entries> users;
};

}  // namespace Orvane::Solitaire

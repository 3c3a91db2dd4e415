/*
 * Keeps a map of JSON values for each account and converts them to and from `Entry`. Reading and
 * writing both go through GetUserData(), which creates the account's map on first use, so even a
 * Get() can change the store.
 */
#include "game/shell/player/local_persistent_data.h"

#include <nlohmann/json.hpp>

namespace Orvane::Solitaire {

void LocalPersistentData::Describe(Type<LocalPersistentData>& type) {
  type.Inject(&LocalPersistentData::user)
      .Field("data", &LocalPersistentData::data)
      .Field("users", &LocalPersistentData::users);
}

LocalPersistentData::LocalPersistentData() = default;
LocalPersistentData::~LocalPersistentData() = default;

std::optional<LocalPersistentData::Entry> LocalPersistentData::Get(const std::string& key) {
  const Entries& entries = GetUserData();
  const auto found = entries.find(key);
  if (found == entries.end()) return std::nullopt;
  const Json& value = found->second;
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_number_integer()) return value.get<std::int64_t>();
  if (value.is_string()) return value.get<std::string>();
  // Fractions, null, arrays and objects read like a missing key.
  return std::nullopt;
}

void LocalPersistentData::Set(const std::string& key, const Entry& value) {
  GetUserData()[key] = std::visit([](const auto& held) { return Json(held); }, value);
}

LocalPersistentData::Entries& LocalPersistentData::GetUserData() {
  const auto [entries, isNew] = users.try_emplace(user->Value()->ID());
  // The exchange leaves `data` empty, so a second account starts without entries.
  if (isNew) entries->second = std::exchange(data, {});
  return entries->second;
}

}  // namespace Orvane::Solitaire

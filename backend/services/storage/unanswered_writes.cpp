/*
 * Keeps on this device, in one file for each account, the changes that the backend has not
 * answered and the ids of awards already given. Bind() loads an account's file into memory; Keep()
 * and Award() then change that copy and write it out whole. During an award Keep() holds back its
 * writes, so that the saves and the id reach the file together. Without a bound account nothing is
 * kept. Device() stands apart: it names this device, whoever is signed in.
 */
#include "backend/services/storage/unanswered_writes.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "backend/services/local/checked_json_file.h"
#include "engine/core/digest.h"
#include "engine/core/log.h"
#include "sdk/secrets.h"

namespace Orvane::Backend {
namespace {

// Only an award that is never forgotten stays longer: one whose giver died between finishing it and forgetting it.
constexpr std::size_t kMaxAwards = 32;
constexpr std::size_t kDeviceBytes = 8;

}  // namespace

struct UnansweredWrites::Kept {
  Json records = Json::object();
  // Oldest first.
  std::vector<std::string> awards;

  bool Empty() const { return records.empty() && awards.empty(); }
};

UnansweredWrites::UnansweredWrites(ILocalDirectory& files) : files(&files), kept(std::make_unique<Kept>()) {}

UnansweredWrites::~UnansweredWrites() = default;

Json UnansweredWrites::Bind(const std::string& id) {
  userId = id;
  *kept = userId.empty() ? Kept() : Read(userId);
  return kept->records;
}

void UnansweredWrites::Keep(const std::string& record, const Json& changes) {
  if (userId.empty()) return;
  Json& records = kept->records;
  const bool nothing = changes.is_null() || changes.empty();
  // Skips the file when nothing would change: clearing a record that is not there, or keeping the
  // same changes again. A record not yet kept compares as null, which differs from any changes
  // that get this far.
  if (nothing ? !records.contains(record) : records.value(record, Json()) == changes) return;
  if (nothing) {
    records.erase(record);
  } else {
    records[record] = changes;
  }
  if (!awarding) Write(userId, *kept);
}

std::string UnansweredWrites::Award(const std::string& id, FunctionRef<void()> apply) {
  if (userId.empty()) {
    apply();
    return {};
  }
  awarding = true;
  try {
    apply();
  } catch (...) {
    awarding = false;
    // Keep() has changed only the memory so far, so the saves made before the exception are
    // written now. The id is left out, and the award does not count as held.
    Write(userId, *kept);
    throw;
  }
  awarding = false;
  std::vector<std::string>& awards = kept->awards;
  if (!id.empty() && std::ranges::find(awards, id) == awards.end()) awards.push_back(id);
  // The 33rd id pushes out the first, which is the oldest because new ids go to the end.
  if (awards.size() > kMaxAwards) awards.erase(awards.begin());
  Write(userId, *kept);
  return userId;
}

std::optional<bool> UnansweredWrites::HoldsAward(const std::string& account, const std::string& id) const {
  if (userId.empty() || (!account.empty() && account != userId)) return std::nullopt;
  return std::ranges::find(kept->awards, id) != kept->awards.end();
}

void UnansweredWrites::ForgetAward(const std::string& whose, const std::string& id) {
  const std::string& account = whose.empty() ? userId : whose;
  if (account.empty()) return;
  // The bound account is changed in memory first, since its next write replaces the whole file and
  // would bring the id back. Another account has no copy in memory, so its file is read, changed
  // and written.
  if (account == userId) {
    if (std::erase(kept->awards, id) > 0) Write(userId, *kept);
    return;
  }
  Kept other = Read(account);
  if (std::erase(other.awards, id) > 0) Write(account, other);
}

const std::string& UnansweredWrites::Device() {
  if (!device.empty()) return device;
  CheckedJsonFile file(*files, std::filesystem::path("Backend") / "device.json");
  const auto accept = [](const Json& record) {
    if (!record.at("device").is_string() || record.at("device").get<std::string>().empty()) {
      throw std::runtime_error("It names no device.");
    }
  };
  if (const auto record = file.Read(accept)) {
    device = record->at("device").get<std::string>();
  } else {
    // Another name costs only a mark more in each record.
    device = ToHex(Sdk::RandomBytes(kDeviceBytes));
    // The name is already set, so it stays the same for this run even if it cannot be written.
    Log::Guard("Keeping the device's name in " + file.Path().string(), [&] { file.Write({{"device", device}}); });
  }
  return device;
}

// The id comes from the backend, so it is not trusted to make a file name.
std::filesystem::path UnansweredWrites::PathOf(const std::string& id) const {
  // Half of the 64 hexadecimal digits are enough for a name of fixed length without separators.
  // Should two ids ever share one, the "user" check in Read() tells them apart.
  return std::filesystem::path("Backend") / "Unanswered" / (ToHex(Sha256(id)).substr(0, 32) + ".json");
}

UnansweredWrites::Kept UnansweredWrites::Read(const std::string& account) {
  // Throws for a file that cannot be used.
  const auto from = [&account](const Json& file) {
    if (file.at("user") != account) throw std::runtime_error("It belongs to another account.");
    Kept read;
    read.records = file.at("records");
    if (!read.records.is_object()) throw std::runtime_error("It holds no records.");
    // An earlier version kept no awards.
    if (file.contains("awards")) read.awards = file.at("awards").get<std::vector<std::string>>();
    return read;
  };
  // The same function serves twice: first as the test of a copy, its result dropped, then to
  // convert the copy that was accepted. No usable file reads as nothing kept.
  const auto file = CheckedJsonFile(*files, PathOf(account)).Read([&](const Json& copy) { from(copy); });
  return file ? from(*file) : Kept();
}

void UnansweredWrites::Write(const std::string& account, const Kept& what) {
  CheckedJsonFile file(*files, PathOf(account));
  Log::Guard("Keeping the unanswered saves in " + file.Path().string(), [&] {
    // A file with awards but no records has to stay, or HoldsAward() would forget them after a
    // restart.
    if (what.Empty()) return file.Delete();
    Json record{{"user", account}, {"records", what.records}};
    if (!what.awards.empty()) record["awards"] = what.awards;
    file.Write(record);
  });
}

}  // namespace Orvane::Backend

#include "backend/services/storage/unanswered_writes.h"

#include <nlohmann/json.hpp>

#include "backend/services/local/local_directory.h"
#include "engine/core/digest.h"
#include "engine/core/log.h"

namespace Orvane::Backend {

UnansweredWrites::UnansweredWrites(ILocalDirectory& files) : files(&files), records(std::make_unique<Json>()) {}

UnansweredWrites::~UnansweredWrites() = default;

Json UnansweredWrites::Bind(const std::string& id) {
  userId = id;
  *records = userId.empty() ? Json() : Read();
  return *records;
}

void UnansweredWrites::Keep(const std::string& record, const Json& changes) {
  if (userId.empty()) return;
  const bool nothing = changes.is_null() || changes.empty();
  if (nothing ? !records->contains(record) : records->value(record, Json()) == changes) return;
  if (nothing) {
    records->erase(record);
  } else {
    (*records)[record] = changes;
  }
  Write();
}

// The id comes from the backend, so it is not trusted to make a file name.
std::filesystem::path UnansweredWrites::PathOf(const std::string& id) const {
  return std::filesystem::path("Backend") / "Unanswered" / (ToHex(Sha256(id)).substr(0, 32) + ".json");
}

Json UnansweredWrites::Read() {
  const std::filesystem::path path = PathOf(userId);
  if (!files->Exists(path)) return Json::object();
  Json kept;
  const bool read = Log::Guard("Setting aside the damaged file " + path.string(), [&] {
    const Json file = Json::parse(files->ReadAllText(path));
    if (file.at("user") != userId) throw std::runtime_error("It belongs to another account.");
    kept = file.at("records");
    if (!kept.is_object()) throw std::runtime_error("It holds no records.");
  });
  if (read) return kept;
  const std::filesystem::path file = files->GetAbsolutePath(path);
  std::error_code overwrittenByTheNextOne;
  std::filesystem::rename(file, file.string() + ".corrupt", overwrittenByTheNextOne);
  return Json::object();
}

void UnansweredWrites::Write() {
  const std::filesystem::path path = PathOf(userId);
  Log::Guard("Keeping the unanswered saves in " + path.string(), [&] {
    if (records->empty()) return files->Delete(path);
    files->WriteAllText(path, Json{{"user", userId}, {"records", *records}}.dump());
  });
}

}  // namespace Orvane::Backend

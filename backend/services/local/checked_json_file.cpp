#include "backend/services/local/checked_json_file.h"

#include <nlohmann/json.hpp>

#include "engine/core/digest.h"
#include "engine/core/log.h"
#include "engine/core/types/serialization.h"

namespace Orvane::Backend {
namespace {

constexpr const char* kCheck = "check";

std::string ChecksumOf(const Json& record) { return ToHex(Sha256(record.dump())); }

Json Parse(const std::string& text) {
  // Printing the record for its checksum recurses, so a damaged file must not nest without end.
  Json record = ParseJson(text);
  if (!record.is_object()) throw std::runtime_error("It holds no record.");
  if (!record.contains(kCheck)) return record;
  const Json check = record[kCheck];
  record.erase(kCheck);
  if (check != ChecksumOf(record)) throw std::runtime_error("Its checksum does not match.");
  return record;
}

}  // namespace

CheckedJsonFile::CheckedJsonFile(ILocalDirectory& files, std::filesystem::path path)
    : files(&files), paths{path, std::filesystem::path(path) += ".copy"} {}

std::optional<Json> CheckedJsonFile::Read(FunctionRef<void(const Json&)> accept) {
  std::optional<Json> whole[2];
  std::string faults[2];
  bool found = false;
  for (int copy = 0; copy < 2; ++copy) {
    if (!files->Exists(paths[copy])) continue;
    found = true;
    try {
      Json record = Parse(files->ReadAllText(paths[copy]));
      accept(record);
      whole[copy] = std::move(record);
    } catch (const std::exception& error) {
      faults[copy] = error.what();
    }
  }
  if (!found) return std::nullopt;
  if (!whole[0] && !whole[1]) {
    for (int copy = 0; copy < 2; ++copy) {
      if (faults[copy].empty()) continue;
      Log::Error("Setting aside the damaged file {}: {}", paths[copy].string(), faults[copy]);
      const std::filesystem::path file = files->GetAbsolutePath(paths[copy]);
      std::error_code overwrittenByTheNextOne;
      std::filesystem::rename(file, file.string() + ".corrupt", overwrittenByTheNextOne);
    }
    return std::nullopt;
  }
  const Json& record = whole[0] ? *whole[0] : *whole[1];
  if (!whole[0] || !whole[1]) {
    for (int copy = 0; copy < 2; ++copy) {
      if (!faults[copy].empty()) Log::Warning("Mending the damaged file {}: {}", paths[copy].string(), faults[copy]);
    }
    Log::Guard("Mending " + paths[0].string(), [&] { Write(record); });
  }
  return record;
}

void CheckedJsonFile::Write(const Json& record) {
  Json checked = record;
  checked.erase(kCheck);
  checked[kCheck] = ChecksumOf(checked);
  const std::string text = checked.dump();
  for (const std::filesystem::path& path : paths) files->WriteAllText(path, text);
}

void CheckedJsonFile::Delete() {
  // The copy goes first: a copy without its first file would be taken for one whose first file was lost.
  files->Delete(paths[1]);
  files->Delete(paths[0]);
}

}  // namespace Orvane::Backend

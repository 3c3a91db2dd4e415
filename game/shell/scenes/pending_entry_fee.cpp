#include "game/shell/scenes/pending_entry_fee.h"

#include <nlohmann/json.hpp>

#include "backend/services/local/local_directory.h"
#include "engine/core/digest.h"
#include "engine/core/json.h"
#include "engine/core/log.h"

namespace Orvane::Solitaire {

PendingEntryFee::PendingEntryFee(Backend::ILocalDirectory& files) : files(&files) {}

void PendingEntryFee::Bind(const std::string& id) {
  userId = id;
  charge = userId.empty() ? std::nullopt : Read();
}

void PendingEntryFee::Keep(const EntryFeeCharge& next) {
  if (userId.empty()) return;
  charge = next;
  Write();
}

void PendingEntryFee::Forget(const std::string& id) {
  if (!charge || charge->id != id) return;
  charge.reset();
  Write();
}

// The id comes from the backend, so it is not trusted to make a file name.
std::filesystem::path PendingEntryFee::PathOf(const std::string& id) const {
  return std::filesystem::path("Backend") / "EntryFees" / (ToHex(Sha256(id)).substr(0, 32) + ".json");
}

std::optional<EntryFeeCharge> PendingEntryFee::Read() const {
  const std::filesystem::path path = PathOf(userId);
  if (!files->Exists(path)) return std::nullopt;
  EntryFeeCharge kept;
  const bool read = Log::Guard("Setting aside the damaged file " + path.string(), [&] {
    const Json file = Json::parse(files->ReadAllText(path));
    if (file.at("user") != userId) throw std::runtime_error("It belongs to another account.");
    kept.id = file.at("id").get<std::string>();
    kept.scene = file.at("scene").get<std::string>();
    const Json& level = file.at("level");
    kept.level = {level.at(0).get<int>(), level.at(1).get<int>(), level.at(2).get<int>()};
    kept.fee = file.at("fee").get<int>();
    if (kept.id.empty() || kept.fee < 0) throw std::runtime_error("It names no charge.");
  });
  if (read) return kept;
  const std::filesystem::path file = files->GetAbsolutePath(path);
  std::error_code overwrittenByTheNextOne;
  std::filesystem::rename(file, file.string() + ".corrupt", overwrittenByTheNextOne);
  return std::nullopt;
}

void PendingEntryFee::Write() {
  const std::filesystem::path path = PathOf(userId);
  Log::Guard("Keeping the unanswered entry fee in " + path.string(), [&] {
    if (!charge) return files->Delete(path);
    const Progression& at = charge->level;
    const Json file{{"user", userId},
                    {"id", charge->id},
                    {"scene", charge->scene},
                    {"level", {at.world, at.city, at.level}},
                    {"fee", charge->fee}};
    files->WriteAllText(path, file.dump());
  });
}

}  // namespace Orvane::Solitaire

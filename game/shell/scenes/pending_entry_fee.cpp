/*
 * Mirrors the bound account's one unanswered charge between memory and a JSON file. Bind() loads
 * it; Keep() and Forget() change memory first and then write or delete the file. Bind() has to
 * come first, as Keep() does nothing under an empty user id.
 */
#include "game/shell/scenes/pending_entry_fee.h"

#include <nlohmann/json.hpp>

#include "backend/services/local/checked_json_file.h"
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
  // The first 32 hex digits, 128 bits of the hash, give a name of fixed length in which no slash
  // or dot of the id can alter the path.
  return std::filesystem::path("Backend") / "EntryFees" / (ToHex(Sha256(id)).substr(0, 32) + ".json");
}

std::optional<EntryFeeCharge> PendingEntryFee::Read() const {
  // Throws for a file that cannot be used.
  const auto from = [this](const Json& file) {
    if (file.at("user") != userId) throw std::runtime_error("It belongs to another account.");
    EntryFeeCharge kept;
    kept.id = file.at("id").get<std::string>();
    kept.scene = file.at("scene").get<std::string>();
    const Json& level = file.at("level");
    kept.level = {level.at(0).get<int>(), level.at(1).get<int>(), level.at(2).get<int>()};
    kept.fee = file.at("fee").get<int>();
    // A fee of 0 passes; a negative one would take coins when given back.
    if (kept.id.empty() || kept.fee < 0) throw std::runtime_error("It names no charge.");
    return kept;
  };
  // The callback only checks a copy, by throwing, and drops the parsed charge, so the accepted
  // file is parsed once more below.
  const auto file = Backend::CheckedJsonFile(*files, PathOf(userId)).Read([&](const Json& copy) { from(copy); });
  return file ? std::optional(from(*file)) : std::nullopt;
}

void PendingEntryFee::Write() {
  Backend::CheckedJsonFile file(*files, PathOf(userId));
  // Memory has changed by now, so this run goes on with the new state even if the file cannot be
  // written.
  Log::Guard("Keeping the unanswered entry fee in " + file.Path().string(), [&] {
    if (!charge) return file.Delete();
    const Progression& at = charge->level;
    file.Write({{"user", userId},
                {"id", charge->id},
                {"scene", charge->scene},
                {"level", {at.world, at.city, at.level}},
                {"fee", charge->fee}});
  });
}

}  // namespace Orvane::Solitaire

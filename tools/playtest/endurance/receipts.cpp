#include "tools/playtest/endurance/receipts.h"

#include <nlohmann/json.hpp>

#include "backend/services/authentication/user.h"
#include "engine/core/container.h"
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "game/shell/player/player_service.h"

namespace Orvane::Playtest {
namespace {

Solitaire::PlayerData& RecordOf(Playthrough& play) {
  return play.GetWorld().RootContainer().Resolve<Solitaire::IPlayerService>()->GetPlayerData();
}

// Until the game has signed in, as after a restart, its record belongs to no account: a save there is neither sent nor
// kept, so it would prove nothing, and its flush has nothing to wait for.
bool IsSignedIn(Playthrough& play) {
  const auto user = play.GetWorld().RootContainer().Resolve<Backend::UserFuture>();
  return user->HasValue() && user->Value()->IsSignedIn();
}

}  // namespace

void Receipts::ContinueFrom(std::filesystem::path receiptFile) {
  const Solitaire::PlayerData& record = RecordOf(play);
  number = ParseNumber<int>(record.Name()).value_or(0);
  if (const auto text = ReadFile(receiptFile)) {
    const auto receipt = nlohmann::json::parse(*text);
    if (receipt["player"] != play.DatabasePath("~")) throw Failure("this is not the player of " + *text);
    // Receipts from before the saved number was noted have only the acknowledged one.
    if (number < receipt.value("saved", receipt["number"]) || record.StarsEarned() < receipt["stars"]) {
      throw Failure(fmt::format("write {} and {} stars fall short of {}", number, record.StarsEarned(), *text));
    }
  }
  file = std::move(receiptFile);
  saved = number;
}

void Receipts::AfterFrame() {
  if (file.empty() || unanswered || !IsSignedIn(play)) return;
  unanswered = true;
  Solitaire::PlayerData& record = RecordOf(play);
  record.SetName(std::to_string(++number));
  saved = number;
  const int stars = record.StarsEarned();
  Note(-1, stars);
  // A failed attempt is repeated by the game; this goes on with the next number meanwhile.
  record.Flush().Then(
      this,
      [this, acknowledged = number, stars] {
        Note(acknowledged, stars);
        unanswered = false;
      },
      [this](const std::exception_ptr&) { unanswered = false; });
}

void Receipts::Note(int acknowledged, int stars) {
  const auto text = ReadFile(file);
  nlohmann::json receipt = text ? nlohmann::json::parse(*text) : nlohmann::json::object();
  receipt["player"] = play.DatabasePath("~");
  receipt["saved"] = saved;
  if (acknowledged >= 0) {
    receipt["number"] = acknowledged;
    receipt["stars"] = stars;
  } else if (!receipt.contains("number")) {
    receipt["number"] = 0;
    receipt["stars"] = 0;
  }
  SaveFile(file, receipt.dump());
}

}  // namespace Orvane::Playtest

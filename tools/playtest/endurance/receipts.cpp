#include "tools/playtest/endurance/receipts.h"

#include <nlohmann/json.hpp>

#include "engine/core/container.h"
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "game/shell/player/player_service.h"

namespace Orvane::Playtest {
namespace {

Solitaire::PlayerData& RecordOf(Playthrough& play) {
  return play.GetWorld().RootContainer().Resolve<Solitaire::IPlayerService>()->GetPlayerData();
}

}  // namespace

void Receipts::ContinueFrom(std::filesystem::path receiptFile) {
  const Solitaire::PlayerData& record = RecordOf(play);
  number = ParseNumber<int>(record.Name()).value_or(0);
  if (const auto text = ReadFile(receiptFile)) {
    const auto receipt = nlohmann::json::parse(*text);
    if (receipt["player"] != play.DatabasePath("~")) throw Failure("this is not the player of " + *text);
    if (number < receipt["number"] || record.StarsEarned() < receipt["stars"]) {
      throw Failure(fmt::format("write {} and {} stars fall short of {}", number, record.StarsEarned(), *text));
    }
  }
  file = std::move(receiptFile);
}

void Receipts::AfterFrame() {
  if (file.empty() || std::exchange(unanswered, true)) return;
  Solitaire::PlayerData& record = RecordOf(play);
  record.SetName(std::to_string(++number));
  const nlohmann::json receipt{{"player", play.DatabasePath("~")}, {"number", number}, {"stars", record.StarsEarned()}};
  record.Flush().Then(this, [this, text = receipt.dump()] {
    SaveFile(file, text);
    unanswered = false;
  });
}

}  // namespace Orvane::Playtest

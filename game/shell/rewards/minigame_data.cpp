#include "game/shell/rewards/minigame_data.h"

#include <utility>

namespace Orvane::Solitaire {

ORVANE_TYPE(MinigameData);
void MinigameData::Describe(Type<MinigameData>& type) {
  type.Base<AbstractPersistentObject>();
  type.Field("pickemGames", &MinigameData::pickemGames).Key("p");
  type.Field("luckyWheelPrize", &MinigameData::luckyWheelPrize).Key("w");
  type.Field("prizeCards", &MinigameData::prizeCards).Key("k");
}

void MinigameData::AddPickemGame() {
  ++pickemGames;
  Save();
  Notify();
}

void MinigameData::PlayPickemGame() {
  if (pickemGames <= 0) return;
  --pickemGames;
  Save();
  Notify();
}

void MinigameData::KeepLuckyWheelPrize(const Backend::Reward& prize) {
  luckyWheelPrize = prize;
  Save();
}

std::optional<Backend::Reward> MinigameData::LuckyWheelPrize() const {
  if (luckyWheelPrize.name.empty()) return std::nullopt;
  return luckyWheelPrize;
}

std::optional<Backend::Reward> MinigameData::TakeLuckyWheelPrize() {
  const std::optional<Backend::Reward> prize = LuckyWheelPrize();
  if (!prize) return prize;
  luckyWheelPrize = {};
  Save();
  return prize;
}

void MinigameData::DealPrizeCards(std::vector<std::vector<Backend::Reward>> hands) {
  prizeCards = std::move(hands);
  Save();
  Notify();
}

void MinigameData::ForgetPrizeCards() {
  if (prizeCards.empty()) return;
  prizeCards.clear();
  Save();
  Notify();
}

void MinigameData::Reset() {
  pickemGames = 0;
  luckyWheelPrize = {};
  prizeCards.clear();
}

}  // namespace Orvane::Solitaire

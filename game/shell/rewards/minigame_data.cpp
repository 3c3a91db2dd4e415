/*
 * Keeps what the bonus games owe: three counters, one held wheel prize and a queue of dealt cards.
 * Changes to the counters and to the queue's length save and then notify, while the wheel prize
 * and the choice of a card only save. Taking from an empty counter or queue returns early, with no
 * write. A deal is added at the back, chosen and forgotten at the front.
 */
#include "game/shell/rewards/minigame_data.h"

#include <utility>

namespace Orvane::Solitaire {

void PrizeCardsDeal::Describe(Type<PrizeCardsDeal>& type) {
  type.Field("hands", &PrizeCardsDeal::hands).Key("h").Field("chosen", &PrizeCardsDeal::chosen).Key("c");
}

ORVANE_TYPE(MinigameData);
void MinigameData::Describe(Type<MinigameData>& type) {
  type.Base<AbstractPersistentObject>();
  type.Field("pickemGames", &MinigameData::pickemGames).Key("p");
  type.Field("luckyWheelGames", &MinigameData::luckyWheelGames).Key("lg");
  type.Field("prizeCardsGames", &MinigameData::prizeCardsGames).Key("cg");
  type.Field("luckyWheelPrize", &MinigameData::luckyWheelPrize).Key("w");
  type.Field("prizeCards", &MinigameData::prizeCards).Key("d");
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

// Whatever is not the lucky wheel counts as prize cards, so a third game would need its own case
// here, in OweGame() and in PlayOwedGame().
int MinigameData::OwedGames(LevelPrizeGame game) const {
  return game == LevelPrizeGame::LuckyWheel ? luckyWheelGames : prizeCardsGames;
}

void MinigameData::OweGame(LevelPrizeGame game) {
  ++(game == LevelPrizeGame::LuckyWheel ? luckyWheelGames : prizeCardsGames);
  Save();
  Notify();
}

void MinigameData::PlayOwedGame(LevelPrizeGame game) {
  // A reference, so that the decrement reaches the member itself.
  int& owed = game == LevelPrizeGame::LuckyWheel ? luckyWheelGames : prizeCardsGames;
  if (owed <= 0) return;
  --owed;
  Save();
  Notify();
}

void MinigameData::KeepLuckyWheelPrize(const Backend::Reward& prize) {
  luckyWheelPrize = prize;
  Save();
}

std::optional<Backend::Reward> MinigameData::LuckyWheelPrize() const {
  // The name alone tells whether a prize is held.
  if (luckyWheelPrize.name.empty()) return std::nullopt;
  return luckyWheelPrize;
}

std::optional<Backend::Reward> MinigameData::TakeLuckyWheelPrize() {
  // A copy, which outlives the clearing below. A second call finds no name and returns nothing.
  const std::optional<Backend::Reward> prize = LuckyWheelPrize();
  if (!prize) return prize;
  luckyWheelPrize = {};
  Save();
  return prize;
}

void MinigameData::DealPrizeCards(std::vector<std::vector<Backend::Reward>> hands) {
  if (hands.empty()) return;
  // Only the hands are given, so `chosen` keeps its -1.
  prizeCards.push_back({std::move(hands)});
  Save();
  Notify();
}

void MinigameData::ChoosePrizeCard(int card) {
  // Card 0 is a choice too. After choosing 2, a call with 0 leaves 2.
  if (prizeCards.empty() || prizeCards.front().chosen >= 0) return;
  prizeCards.front().chosen = card;
  Save();
}

void MinigameData::ForgetPrizeCards() {
  if (prizeCards.empty()) return;
  // The next oldest deal moves to the front and becomes the one to play.
  prizeCards.erase(prizeCards.begin());
  Save();
  Notify();
}

void MinigameData::Reset() {
  pickemGames = 0;
  luckyWheelGames = 0;
  prizeCardsGames = 0;
  luckyWheelPrize = {};
  prizeCards.clear();
}

}  // namespace Orvane::Solitaire

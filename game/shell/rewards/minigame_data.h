// What the bonus games owe the player across a restart, kept in the cloud database: the pick'em games won as prizes
// and not yet played, the lucky wheels and games of prize cards that a level's first win earned and whose claim has
// not yet given anything, the lucky wheel's second prize, which the second spin's purchase pays, and the prize cards
// that were dealt and whose card was not yet claimed. Each is changed in the write that gives or takes what it stands
// for.
// The deals of prize cards wait in the order that they were dealt, each with the card chosen, once one is: a deal
// offered again after a restart keeps its choice.
#pragma once

#include <optional>
#include <vector>

#include "backend/services/reward/reward.h"
#include "backend/services/storage/persistent_object.h"

namespace Orvane::Solitaire {

struct PrizeCardsDeal {
  static void Describe(Type<PrizeCardsDeal>& type);
  bool operator==(const PrizeCardsDeal&) const = default;

  // One hand a card, in card order.
  std::vector<std::vector<Backend::Reward>> hands;
  // None until the player turns a card.
  int chosen = -1;
};

// The prize games of the level track.
enum class LevelPrizeGame { LuckyWheel, PrizeCards };

class MinigameData final : public Backend::AbstractPersistentObject<MinigameData> {
 public:
  static void Describe(Type<MinigameData>& type);

  int PickemGames() const { return pickemGames; }
  void AddPickemGame();
  // Nothing when none was owed, as for a game that a level's streak started.
  void PlayPickemGame();

  int OwedGames(LevelPrizeGame game) const;
  void OweGame(LevelPrizeGame game);
  // Nothing when none was owed.
  void PlayOwedGame(LevelPrizeGame game);

  std::optional<Backend::Reward> LuckyWheelPrize() const;
  void KeepLuckyWheelPrize(const Backend::Reward& prize);
  // Forgets it, once paid.
  std::optional<Backend::Reward> TakeLuckyWheelPrize();

  // Oldest first; the first is the one to play.
  const std::vector<PrizeCardsDeal>& PrizeCards() const { return prizeCards; }
  // Waits behind those dealt before it.
  void DealPrizeCards(std::vector<std::vector<Backend::Reward>> hands);
  // Of the first deal; a deal whose card is chosen already keeps it.
  void ChoosePrizeCard(int card);
  // The first deal, once its card is claimed.
  void ForgetPrizeCards();

  void Reset() override;

 private:
  int pickemGames = 0;
  int luckyWheelGames = 0;
  int prizeCardsGames = 0;
  // No name for none.
  Backend::Reward luckyWheelPrize;
  std::vector<PrizeCardsDeal> prizeCards;
};

}  // namespace Orvane::Solitaire

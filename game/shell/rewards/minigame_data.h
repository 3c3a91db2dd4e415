// What the bonus games owe the player across a restart, kept in the cloud database: the pick'em games won as prizes
// and not yet played, the lucky wheel's second prize, which the second spin's purchase pays, and the prize cards that
// were dealt and whose card was not yet claimed. Each is changed in the write that gives or takes what it stands for.
#pragma once

#include <optional>
#include <vector>

#include "backend/services/reward/reward.h"
#include "backend/services/storage/persistent_object.h"

namespace Orvane::Solitaire {

class MinigameData final : public Backend::AbstractPersistentObject<MinigameData> {
 public:
  static void Describe(Type<MinigameData>& type);

  int PickemGames() const { return pickemGames; }
  void AddPickemGame();
  // Nothing when none was owed, as for a game that a level's streak started.
  void PlayPickemGame();

  std::optional<Backend::Reward> LuckyWheelPrize() const;
  void KeepLuckyWheelPrize(const Backend::Reward& prize);
  // Forgets it, once paid.
  std::optional<Backend::Reward> TakeLuckyWheelPrize();

  // The hands, one a card, in card order; none when no game waits.
  const std::vector<std::vector<Backend::Reward>>& PrizeCards() const { return prizeCards; }
  void DealPrizeCards(std::vector<std::vector<Backend::Reward>> hands);
  void ForgetPrizeCards();

  void Reset() override;

 private:
  int pickemGames = 0;
  // No name for none.
  Backend::Reward luckyWheelPrize;
  std::vector<std::vector<Backend::Reward>> prizeCards;
};

}  // namespace Orvane::Solitaire

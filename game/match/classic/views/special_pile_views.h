// Piles that add something to the moment at which one of their cards takes off.
#pragma once

#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "game/match/classic/views/card_pile_view.h"

namespace Orvane::Solitaire {
class SoundConfig;
class SoundReference;
}  // namespace Orvane::Solitaire

namespace Orvane::Solitaire::Klondike {

// A card that leaves it turns up in the air.
class StockPileView final : public CardPileView {
  void HandleStarted() override;
  void OnMoveCards(const MoveCardsEvent& event) override;

  std::unordered_set<const SceneObject*> cardsToFlip;
};

// A foundation. Each card that comes to it sounds one clip further along than the card below.
class RemovedPileView final : public CardPileView {
 public:
  static void Describe(Type<RemovedPileView>& type);

 private:
  void HandleStarted() override;
  void OnMoveCards(const MoveCardsEvent& event) override;

  Handle<SoundConfig> sounds;
  // Optional.
  std::shared_ptr<SoundReference> collectSound;
  // With the index of each one's clip.
  std::unordered_map<const SceneObject*, int> pendingCards;
};

}  // namespace Orvane::Solitaire::Klondike

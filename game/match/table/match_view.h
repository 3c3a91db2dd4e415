// Shows what the model of a level reports. It sits beside MatchSetup, and owns the match's action queue: steps that are
// still queued when the match ends, or when it goes, never run.
#pragma once

#include <memory>
#include <vector>

#include "backend/foundation/bridge/ov_behaviour.h"
#include "game/match/cards/card_lookup_table.h"
#include "game/model/cards/card_list.h"

namespace Orvane {
class Container;
}

namespace Orvane::Solitaire {

class MatchActionQueue;
class MatchActions;
class StockPileView;
struct LastEntryRevertedEvent;
namespace DebugTools {
struct ViewAutoWinEvent;
}

// The places of a match's cards. A card's view is a child of the one where it lies.
struct MatchPiles {
  Handle<SceneObject> tablePile, discardPile, removedPile, reserveSpot;
  Handle<StockPileView> stockPile;
};

class MatchView : public Backend::OVBehaviour {
 public:
  // The children that the set-up makes for it.
  static constexpr const char* kTablePile = "TablePile";
  static constexpr const char* kDiscardPile = "DiscardPile";
  static constexpr const char* kRemovedPile = "RemovedPile";
  static constexpr const char* kReserveSpot = "ReserveSpot";
  // Of the cards that a power can be used on.
  static constexpr int kPowerSortingOrder = 2500;

  static void Describe(Type<MatchView>& type);

  void Initialize(CardLookupTable& table);
  const CardLookupTable& LookupTable() const { return *lookupTable; }
  const MatchPiles& Piles() const { return piles; }

  void UpdateObservables();
  // Deals the cards to their places, the lowest layer first. A moving track has an intro of its own.
  void PlayIntro(const CardList& tableCards);

  // In degrees, of the card at that height in the discard pile.
  float DiscardTilt(int index) const { return discardTilts.empty() ? 0 : discardTilts[index % discardTilts.size()]; }

 protected:
  void HandleDisabled() override;
  void HandleDestroyed() override;

 private:
  Routine Deal(CardViews cards);
  void RevertLastEntry(const LastEntryRevertedEvent& event);
  void OnAutoWin(const DebugTools::ViewAutoWinEvent& event);

  Handle<Container> container;
  // Seconds from one card of the intro to the next.
  float dealInterval = 0;
  std::vector<float> discardTilts;

  Handle<CardLookupTable> lookupTable;
  MatchPiles piles;
  std::shared_ptr<MatchActionQueue> matchActionQueue;
  std::shared_ptr<MatchActions> matchActions;
};

}  // namespace Orvane::Solitaire

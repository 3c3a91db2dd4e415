// The stock of a level, fanned out with the next card on top. It makes the other piles' places beside itself, and the
// view of every card that the level's template does not bring.
#pragma once

#include <string>

#include "backend/foundation/bridge/ov_behaviour.h"
#include "engine/core/math.h"
#include "game/match/cards/card_lookup_table.h"
#include "game/model/cards/card_list.h"

namespace Orvane {
class Container;
}

namespace Orvane::Solitaire {

class CardSetupData;
class GlobalMatchSetupData;
class MatchModel;
struct MatchEndEvent;
struct TableCardGeneratedEvent;

class StockPileView : public Backend::OVBehaviour {
 public:
  static void Describe(Type<StockPileView>& type);

  void Initialize(const MatchModel& model, CardLookupTable& table);

  // The first is drawn next.
  const CardViews& Cards() const { return cards; }
  // The caller follows either with RealignCards().
  void AddCard(CardView& card, bool front = false);
  void RemoveCard(CardView& card);
  void RealignCards();

  // Makes the views of `newCards`, each at the place that its card has in `stock`.
  CardViews InstantiateStockPileCards(const CardList& newCards, const CardList& stock);
  // Has new views grow into their places one after another, from a point in the world.
  void FlyIn(CardViews newViews, Vec3 source, const char* trigger);

 private:
  SceneObject& AddPlace(const char* name, Vec3 position);
  CardView& CreateView(CardModel& card, SceneObject& parent, int identity, const char* kind = "StockPileCard");
  void CreateDiscardPileCard(CardModel& card);
  void CreateSpecialStockCard(const CardList& newCards, const CardList& stock);
  Routine FlyInOneByOne(CardViews newViews, Vec3 source, const char* trigger);
  void OnTableCardGenerated(const TableCardGeneratedEvent& event);
  void OnMatchEnd(const MatchEndEvent& event);

  Handle<Container> container;
  Handle<CardSetupData> cardSetupData;
  Handle<GlobalMatchSetupData> matchConfig;

  Handle<CardLookupTable> lookupTable;
  Handle<SceneObject> discardPile;
  CardViews cards;
};

}  // namespace Orvane::Solitaire

// What each action on a card looks like. Most become steps of the match's action queue; a few are shown at once, over
// whatever is running. The match view owns it and runs its routines.
#pragma once

#include "engine/core/routine.h"
#include "game/match/cards/card_lookup_table.h"
#include "game/model/events/card_events.h"

namespace Orvane {
class Container;
class SceneObject;
}  // namespace Orvane

namespace Orvane::Backend {
class IBlockade;
class IEventService;
}  // namespace Orvane::Backend

namespace Orvane::Solitaire {

class GlobalMatchSetupData;
class MatchView;
class SoundConfig;
struct MatchPiles;

class MatchActions : public Object {
 public:
  static void Describe(Type<MatchActions>& type);

  explicit MatchActions(MatchView& matchView);

  void Show(const MVCCardActionEvent& event);
  void RelayerDiscardPile();

 private:
  void DrawCard(CardView& card, const CardViews& missedMoves);
  void PlayCard(CardView& card);
  void ReserveCard(CardView& card);
  void RemoveCard(CardView& card);
  void TakeFromStock(CardView& card, const CardView& taker);
  void ExtraCards(CardView& card, const NewStockCards& cards);
  void GenerateCard(CardView& card, const CardView& generator);
  void EatAllCards(const CardView& eater);
  Routine DestroyCardGroup(CardViews cards);

  template <class Step>
  void Queue(Step step);
  CardView& ViewOf(const CardModel* card) const;
  CardViews ViewsOf(std::span<CardModel* const> cards) const;
  void Discard(CardView& card, const char* trigger, bool block);
  // Moves the card to the removed pile, and has it shrink away on its way to `place`.
  void Remove(CardView& card, const CardView& place);
  bool IsRemoved(const CardView& card) const;

  MatchView& matchView;
  const MatchPiles& piles;
  Handle<Container> container;
  Handle<Backend::IEventService> eventService;
  Handle<Backend::IBlockade> blockade;
  Handle<SoundConfig> soundConfig;
  Handle<GlobalMatchSetupData> globalMatchSetupData;
};

}  // namespace Orvane::Solitaire

// Plays Klondike, Yukon, Spider and Pyramid. A tap selects a card with all that lie on it; a second tap on a single
// card plays it, and a tap elsewhere moves the selection there. A selection can be dragged too, and goes back to its
// pile, still selected, when nothing takes it.
#pragma once

#include "game/match/classic/input/abstract_touch_controller.h"
#include "game/model/classic/card_pile.h"

namespace Orvane::Solitaire::Klondike {

class CardPileView;
class CardView;

class KlondikeTouchController : public AbstractTouchController {
 protected:
  void HandleStarted() override;

  bool HandleTouch(SceneObject& target) override;
  void HandleBeginDrag(SceneObject& target) override;
  void HandleDrag(Vec2 position) override;
  bool HandleEndDrag() override;

  bool CanAutoComplete() const override;
  // One frame's share of auto-complete. False when there was nothing left to send home.
  virtual bool SendCardsHome();

 private:
  bool TouchCard(CardView& card);
  bool TouchPile(CardPile& pile);
  bool TryDrop();
  bool TryMoveSelection(CardPile& pile);
  // The card's stack, or nothing.
  void Select(const CardView* card);
  void Deselect() { Select(nullptr); }
  Routine AutoComplete();

  std::vector<Handle<CardPileView>> piles;
  // The lowest first.
  std::vector<Handle<CardView>> selectedCards;
};

// The same, for a table that is played out from the lowest rank up once every column descends.
class FreeCellTouchController final : public KlondikeTouchController {
  bool CanAutoComplete() const override;
  bool SendCardsHome() override;
};

}  // namespace Orvane::Solitaire::Klondike

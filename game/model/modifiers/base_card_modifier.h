// One thing that a level's card is or does: its rank, a bomb, a lock. A CardModifierFactory makes it and the card owns
// it. A kind announces itself by attaching a CardModifierAttribute to its description. Every modifier works without a
// view.
#pragma once

#include <string_view>

#include "engine/core/callback.h"
#include "game/model/cards/card_list.h"
#include "game/model/surface/card_surface.h"

namespace Orvane::Solitaire {

enum class CardModifierPriority { NONE = 0, MEDIAN = 50, MAXIMUM = 99 };

struct CardModifierAttribute {
  // The key by which levels name the kind.
  std::string_view name;
  // Its place in a card's list, highest first.
  CardModifierPriority priority = CardModifierPriority::NONE;
};

class BaseCardModifier : public Object {
 public:
  static void Describe(Type<BaseCardModifier>& type);

  const CardModifierAttribute& Kind() const { return kind; }
  CardModel& Card() const { return *parentModel; }

  // On top of the discard pile, its card is itself a valid move.
  virtual bool PlayableFromDiscard() const { return false; }
  // False for the counters, which must go when their card does.
  virtual bool IsPassive() const { return true; }
  // The deal gives its card no rank or suit.
  virtual bool BlocksRankAndSuit() const { return false; }
  // Its card is a valid move whatever the discard pile shows.
  virtual bool PlayableWithoutMatchCondition(const CardList& /*shownCards*/) const { return false; }

  // Stops listening and removes the overlay. May be called more than once.
  virtual void OnRemove();

  // Builds the overlay. Does nothing when the modifier is already on that view, or has been removed.
  void Apply(ICardView& cardView);
  // Takes the card's own order.
  void SetSortingOrder(int sortingOrder);
  // The card has turned over, after the table's intro.
  virtual void OnShow() {}
  virtual void OnHide() {}
  virtual void OnIntro() {}

 protected:
  // Called once the modifier has its services and its card.
  virtual void OnAttached() {}
  virtual void ReadPlacementModifier(const PlacementModifier&) {}
  virtual void OnApply() = 0;
  // How far above its card the overlay is drawn.
  virtual int SortingOrderOffset() const { return 1; }

  // In place of the current overlay. Does nothing without a view.
  void ShowPicture(const CardPicture& picture);
  void RemoveOverlay();
  // Warns, by that name, of an overlay that should be there and is not.
  bool HasOverlay(std::string_view name) const;
  // Everything that OnRemove() does but removing the overlay.
  void Retire();

  void Queue(Callback<> step) const;
  void EndUndoHistory() const;

  Handle<Backend::IEventService> eventService;
  Handle<ICardView> view;
  Handle<ICardOverlay> graphic;

 private:
  friend class CardModifierFactory;

  CardModifierAttribute kind;
  CardModel* parentModel = nullptr;
  bool retired = false;
};

}  // namespace Orvane::Solitaire

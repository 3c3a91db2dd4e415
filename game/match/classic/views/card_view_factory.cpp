/*
 * Instantiates a card's view on the first request and returns the same one afterwards, keyed by
 * the card's address.
 */
#include "game/match/classic/views/card_view_factory.h"

#include "engine/core/container.h"
#include "engine/scene/instantiate.h"
#include "game/match/classic/views/card_view.h"

namespace Orvane::Solitaire::Klondike {

ORVANE_TYPE(CardViewFactory);
void CardViewFactory::Describe(Type<CardViewFactory>& type) {
  type.Inject(&CardViewFactory::container).Inject(&CardViewFactory::cardViewTemplate);
}

CardView& CardViewFactory::GetOrCreate(Card& card, SceneObject& parent) {
  // The lookup itself adds an empty handle for an unknown card, which the branch below then fills.
  Handle<CardView>& view = existing[&card];
  if (!view) {
    view = &Instantiate(*container, *cardViewTemplate, parent);
    view->Initialize(card);
  }
  return *view;
}

}  // namespace Orvane::Solitaire::Klondike

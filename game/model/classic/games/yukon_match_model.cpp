/*
 * Deals the whole deck onto the columns and leaves the play to its base classes.
 */
#include "game/model/classic/games/yukon_match_model.h"

#include "game/model/decks/deck.h"

namespace Orvane::Solitaire::Klondike {

using enum CardPileType;

ORVANE_TYPE(YukonMatchModel);
void YukonMatchModel::Describe(Type<YukonMatchModel>& type) { type.Base<FoundationMatchModel>().Constructor<Deck&>(); }

YukonMatchModel::YukonMatchModel(Deck& deck) : KlondikeLikeMatchModel({{Removed, kSuitCount}, {Table, kColumnCount}}) {
  for (CardPile& column : Piles(Table)) {
    const int faceDown = column.Identifier();
    const int faceUp = faceDown == 0 ? 1 : 5;
    // Column 3 gets three cards face down and five face up. The columns hold 1, 6, 7, 8, 9, 10 and
    // 11 cards, together 52.
    DealCards(deck, column, faceDown + faceUp, faceUp);
  }
}

}  // namespace Orvane::Solitaire::Klondike

// A card of a classic game. Its model owns it and alone changes it; views watch its two flags.
#pragma once

#include <string>

#include "backend/foundation/utility/property.h"
#include "game/model/cards/card_attributes.h"

namespace Orvane::Solitaire::Klondike {

class CardPile;

class Card : public Object {
 public:
  explicit Card(CardAttributes attributes) : attributes(attributes) {}

  CardAttributes Attributes() const { return attributes; }
  CardSuit Suit() const { return attributes.suit; }
  CardRank Rank() const { return attributes.rank; }
  std::string ToString() const { return Solitaire::ToString(attributes); }

  // It lies face up.
  const Backend::ObservableProperty<bool>& IsShown() const { return isShown; }
  // It may be tapped, dragged or paired.
  const Backend::ObservableProperty<bool>& IsPlayable() const { return isPlayable; }

  // A card lies in exactly one pile from the moment it is dealt.
  CardPile& Pile() const { return *pile; }

 private:
  friend class AbstractMatchModel;

  CardAttributes attributes;
  Backend::BoolProperty isShown;
  Backend::BoolProperty isPlayable;
  CardPile* pile = nullptr;
};

}  // namespace Orvane::Solitaire::Klondike

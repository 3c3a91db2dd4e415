// The records from which a modifier is set up. Each kind reads only the fields that mean something to it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/model/cards/card_attributes.h"

namespace Orvane::Solitaire {

// In seconds.
enum class ExtraTimeIncrements { FIVE = 5, TEN = 10, FIFTEEN = 15 };
ORVANE_ENUM(ExtraTimeIncrements, FIVE, TEN, FIFTEEN)

struct PlacementModifier {
  static void Describe(Type<PlacementModifier>& type);

  // The kind, spelt exactly as its class's kKey.
  std::string modifierAttributeKey;
  // Pairs a key with its lock.
  int identity = 0;
  // The start of a counter, or the layers of a keyless lock or frost.
  int playsToClear = 1;
  // How many cards a power card destroys.
  int count = 0;
  CardRank rank = CardRank::None;
  CardSuit suit = CardSuit::None;
  // Of a wild card.
  CardColor color = CardColor::None;
  ExtraTimeIncrements extraTime = ExtraTimeIncrements::FIVE;
  // The other sort of card eater or frost generator.
  bool useVariant = false;
  // For a cluster bomb: the fewest and most bombs, then their lowest and highest counter.
  std::vector<int> integerArgs;
};

// The same by position: the kind's main value first, then its variant flag or its further integers.
struct ModifierModel {
  PlacementModifier ToPlacement() const;

  std::string key;
  std::vector<int> parameters;
};

}  // namespace Orvane::Solitaire

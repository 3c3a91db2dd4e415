// Which modifiers a level puts on which of its cards. A card whose entry fixes its rank or suit is taken from the deck
// before the deal.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/asset.h"
#include "game/model/modifiers/placement_modifier.h"

namespace Orvane::Solitaire {

struct MatchModifierEntry {
  static void Describe(Type<MatchModifierEntry>& type);

  // The first placement of that kind, or null.
  const PlacementModifier* Find(std::string_view key) const;
  // With None for what the entry leaves to the deal.
  CardAttributes FixedCard() const;

  // A card of the layout, or a position in the stock, where 0 is the card drawn at the start.
  int cardIdentity = 0;
  // Each deal overwrites cardIdentity; see ModRandomizerConfig.
  bool randomizeIdentity = false;
  std::vector<PlacementModifier> modifiers;
};

class BaseModifierConfig : public Asset, public IContentCheck {
 public:
  static void Describe(Type<BaseModifierConfig>& type);

  std::vector<MatchModifierEntry> entries;
};

class MatchModifierConfig : public BaseModifierConfig {
 public:
  static void Describe(Type<MatchModifierConfig>& type);
  void CheckContent() const override;

  bool timedLevel = false;
  int secondsOnTimer = 0;
};

class StockPileConfig : public BaseModifierConfig {
 public:
  static void Describe(Type<StockPileConfig>& type);
  void CheckContent() const override;

  int stockPileStartCount = 20;
};

}  // namespace Orvane::Solitaire

// A card's place in a level's layout. Its parents are the cards that lie on it, its children those that it lies on.
#pragma once

#include <vector>

#include "game/model/modifiers/placement_modifier.h"

namespace Orvane::Solitaire {

struct CardRecord {
  // Identities from here on belong to cards that came from the stock, and may repeat.
  static constexpr int kFirstStockIdentity = 100;

  static void Describe(Type<CardRecord>& type);

  int externalIdentity = 0;
  std::vector<int> parentIdentities;
  std::vector<int> childrenIdentities;
  // For layouts made by code. Content places modifiers with a MatchModifierConfig instead.
  std::vector<ModifierModel> mods;
};

}  // namespace Orvane::Solitaire

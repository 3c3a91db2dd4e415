// Which cards of a level's table lie on which. It holds no positions: the level's template has a view for each card.
#pragma once

#include <vector>

#include "engine/core/asset.h"
#include "game/model/cards/card_record.h"

namespace Orvane::Solitaire {

// Cards that touch each other, directly or not.
struct CardNodeGroup {
  static void Describe(Type<CardNodeGroup>& type);

  std::vector<CardRecord> cards;
};

class LevelLayout : public Asset, public IContentCheck {
 public:
  static void Describe(Type<LevelLayout>& type);

  // The identities run from 0 without gaps, parents and children agree, and no card lies on itself.
  void CheckContent() const override;

  // Throws DataError when there is none.
  const CardRecord& Card(int identity) const;
  // Directly or under others. For a layout that has passed its check.
  bool LiesUnder(int lower, int upper) const;

  // The next two are for tools and tests that make layouts.
  void AddCards(int count);
  void Cover(int lower, int upper);
  // Each group starts with an uncovered card.
  std::vector<CardNodeGroup> SeparateGroups() const;

  std::vector<CardRecord> cards;
};

// A library of groups to build levels from.
class CardNodeGroupDatabank : public Asset {
 public:
  static void Describe(Type<CardNodeGroupDatabank>& type);

  std::vector<CardNodeGroup> groups;
};

}  // namespace Orvane::Solitaire

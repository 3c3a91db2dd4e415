// The rules by which the entries marked randomizeIdentity get a random card that no other entry has. The choice is
// written into the configuration itself, afresh for each deal. An entry whose kinds no filter names stays where it is.
#pragma once

#include <string>
#include <vector>

#include "engine/core/function_ref.h"
#include "game/model/level/modifier_configs.h"

namespace Orvane {
class Random;
}

namespace Orvane::Solitaire {

class LevelLayout;

enum class ModRandomizerFilter {
  None = 0,
  // Not on a card that is face up when the level starts.
  CannotBeFirst = 1,
};
ORVANE_ENUM(ModRandomizerFilter, None, CannotBeFirst)

struct ModFilterEntry {
  static void Describe(Type<ModFilterEntry>& type);

  // A modifier's key.
  std::string name;
  ModRandomizerFilter filter = ModRandomizerFilter::None;
};

class ModRandomizerConfig : public Asset, public IContentCheck {
 public:
  static void Describe(Type<ModRandomizerConfig>& type);
  void CheckContent() const override;

  // Both throw DataError when they run out of cards.
  void AssignRandomIdentityToTableModEntries(const LevelLayout& layout, MatchModifierConfig& tableMods,
                                             Random& random) const;
  void AssignRandomIdentityToStockModEntries(StockPileConfig& stockMods, Random& random) const;

  // The strictest filter that names one of the entry's kinds, or null.
  const ModFilterEntry* FilterFor(const MatchModifierEntry& entry) const;

  std::vector<ModFilterEntry> modFilters;

 private:
  void AssignIDs(std::vector<MatchModifierEntry>& entries, int cardCount, FunctionRef<bool(int)> isFirst,
                 Random& random) const;
};

}  // namespace Orvane::Solitaire

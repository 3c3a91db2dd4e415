/*
 * Gives each random modifier entry a card of its own, under the restriction that the filters set
 * for its modifiers. The table and the stock share one algorithm, AssignIDs, and differ only in
 * the number of cards and in what counts as first. The drawn identity is written into the entry
 * while randomizeIdentity stays set, so a further call draws again.
 */
#include "game/model/level/mod_randomizer_config.h"

#include <algorithm>
#include <numeric>

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/core/types/serialization.h"
#include "game/model/level/level_check.h"
#include "game/model/level/level_layout.h"

namespace Orvane::Solitaire {

void ModFilterEntry::Describe(Type<ModFilterEntry>& type) {
  type.Field("name", &ModFilterEntry::name).Field("filter", &ModFilterEntry::filter);
}

ORVANE_TYPE(ModRandomizerConfig);
void ModRandomizerConfig::Describe(Type<ModRandomizerConfig>& type) {
  type.Base<Asset>().Implements<IContentCheck>().Field("modFilters", &ModRandomizerConfig::modFilters);
}

void ModRandomizerConfig::CheckContent() const {
  for (const ModFilterEntry& entry : modFilters) CheckModifierKey(entry.name);
}

void ModRandomizerConfig::AssignRandomIdentityToTableModEntries(const LevelLayout& layout,
                                                                MatchModifierConfig& tableMods, Random& random) const {
  // On the table, a card counts as first when nothing lies on it.
  const auto isUncovered = [&](int identity) { return layout.Card(identity).parentIdentities.empty(); };
  AssignIDs(tableMods.entries, static_cast<int>(layout.cards.size()), isUncovered, random);
}

void ModRandomizerConfig::AssignRandomIdentityToStockModEntries(StockPileConfig& stockMods, Random& random) const {
  const auto isDrawnAtOnce = [](int position) { return position == 0; };
  AssignIDs(stockMods.entries, stockMods.stockPileStartCount, isDrawnAtOnce, random);
}

const ModFilterEntry* ModRandomizerConfig::FilterFor(const MatchModifierEntry& entry) const {
  const ModFilterEntry* strictest = nullptr;
  for (const ModFilterEntry& candidate : modFilters) {
    // An entry with several filtered modifiers follows the strictest filter, and the first one
    // listed wins a tie. The comparison uses the enum's values, so their order is the order of
    // strictness.
    if (entry.Find(candidate.name) && (!strictest || candidate.filter > strictest->filter)) strictest = &candidate;
  }
  return strictest;
}

void ModRandomizerConfig::AssignIDs(std::vector<MatchModifierEntry>& entries, int cardCount,
                                    FunctionRef<bool(int)> isFirst, Random& random) const {
  // A negative count would turn into a huge size, so it is treated as no cards.
  std::vector<int> available(std::max(cardCount, 0));
  std::iota(available.begin(), available.end(), 0);
  for (const MatchModifierEntry& entry : entries) {
    // Fixed entries give up their cards before any draw, wherever they stand in the list.
    if (!entry.randomizeIdentity) std::erase(available, entry.cardIdentity);
  }

  // The choosy entries go first, so that the others cannot use up their cards.
  for (const auto strictness : {ModRandomizerFilter::CannotBeFirst, ModRandomizerFilter::None}) {
    for (MatchModifierEntry& entry : entries) {
      const ModFilterEntry* filter = entry.randomizeIdentity ? FilterFor(entry) : nullptr;
      // Each filtered random entry is handled in exactly one of the two passes. Fixed entries and
      // those without a filter keep the identity they have.
      if (!filter || filter->filter != strictness) continue;
      std::vector<int> candidates = available;
      // First cards are struck from a copy only, so they remain available to the second pass. With
      // stock positions 0 to 2 and 1 taken, an entry that cannot be first gets 2, and an
      // unrestricted one then gets 0.
      if (strictness == ModRandomizerFilter::CannotBeFirst) std::erase_if(candidates, isFirst);
      if (candidates.empty()) throw DataError(fmt::format("no card is left for a random \"{}\"", filter->name));
      entry.cardIdentity = candidates[random.Next(static_cast<int>(candidates.size()))];
      std::erase(available, entry.cardIdentity);
    }
  }
}

}  // namespace Orvane::Solitaire

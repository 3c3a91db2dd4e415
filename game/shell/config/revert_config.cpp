/*
 * Looks up the price of an undo by the number already bought, and requires the price list to have
 * at least one entry.
 */
#include "game/shell/config/revert_config.h"

#include "engine/core/types/type.h"
#include "game/shell/config/ladder.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(RevertConfig);
void RevertConfig::Describe(Type<RevertConfig>& type) { type.Base<Asset>().Field("cost", &RevertConfig::cost); }

std::int64_t RevertConfig::GetCost(int timesPurchased) const { return Rung(cost, timesPurchased); }

void RevertConfig::CheckContent() const { RequireRungs(cost, "cost"); }

}  // namespace Orvane::Solitaire

/*
 * Draws a reward by walking the rows and using up their weights.
 */
#include "game/shell/rewards/reward_table.h"

#include "engine/core/random.h"
#include "engine/core/types/type.h"
#include "game/shell/config/ladder.h"

namespace Orvane::Solitaire {

void RewardTable::Row::Describe(Type<Row>& type) { type.Field("value", &Row::value).Field("weight", &Row::weight); }

ORVANE_TYPE(RewardTable);
void RewardTable::Describe(Type<RewardTable>& type) { type.Base<Asset>().Field("rows", &RewardTable::rows); }

int RewardTable::GetTotalWeight() const {
  int total = 0;
  for (const Row& row : rows) total += row.weight;
  return total;
}

const Backend::Reward& RewardTable::SelectReward(Random& random) const {
  CheckContent();
  int draw = random.Range(0, GetTotalWeight());
  auto row = rows.begin();
  // With weights 2, 0 and 3, a draw of 1 takes the first row and a draw of 2 the third; a weight
  // of 0 is passed over. The walk stays inside the rows because the draw is below the total.
  for (; draw >= row->weight; ++row) draw -= row->weight;
  return row->value;
}

void RewardTable::CheckContent() const {
  RequireContent(GetTotalWeight() > 0, "rows", "the weights must add up to more than 0");
}

}  // namespace Orvane::Solitaire

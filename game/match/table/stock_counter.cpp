/*
 * Shows the size of the stock, read anew on each late update from the model that
 * MatchStartingEvent brings and MatchEndEvent takes away.
 */
#include "game/match/table/stock_counter.h"

#include "engine/core/types/type.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "game/model/events/match_events.h"
#include "game/model/match/match_model.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(StockCounter);
void StockCounter::Describe(Type<StockCounter>& type) {
  type.Base<OVBehaviour>().Field("badge", &StockCounter::badge).Field("label", &StockCounter::label);
}

void StockCounter::HandleCreated() {
  eventService->AddListener<MatchStartingEvent>(this,
                                                [this](const MatchStartingEvent& event) { match = &event.match; });
  eventService->AddListener<MatchEndEvent>(this, [this] { match = nullptr; });
}

void StockCounter::HandleLateUpdate() {
  // Before and after a match the count is 0, which hides the badge; a stock that runs empty during
  // play looks the same.
  const std::size_t count = match ? match->StockPile().size() : 0;
  badge->SetActive(count > 0);
  label->SetText(std::to_string(count));
}

}  // namespace Orvane::Solitaire

/*
 * Keeps the list of cards that a power can be aimed at and, while it is on, hands touches on them
 * to a handler. IsRelevantForThisPlay() has to come first, since it sets the match and the list
 * that the touch check and both events read. ToggleOn() then starts listening, and ToggleOff()
 * ends it.
 */
#include "game/model/powers/abstract_base_power_definition.h"

#include "backend/foundation/events/event_service.h"
#include "engine/core/log.h"
#include "engine/core/types/serialization.h"
#include "game/model/events/match_events.h"
#include "game/model/events/power_events.h"
#include "game/model/match/match_model.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(AbstractBasePowerDefinition);
void AbstractBasePowerDefinition::Describe(Type<AbstractBasePowerDefinition>& type) {
  type.Base<Asset>()
      .Implements<IContentCheck>()
      .Field("powerIcon", &AbstractBasePowerDefinition::powerIcon)
      .Field("onUseSound", &AbstractBasePowerDefinition::onUseSound)
      .Field("minLevel", &AbstractBasePowerDefinition::minLevel)
      .Field("inventoryItemType", &AbstractBasePowerDefinition::inventoryItemType)
      .Field("costs", &AbstractBasePowerDefinition::costs);
}

void AbstractBasePowerDefinition::CheckContent() const {
  if (costs.empty()) throw DataError("a power needs at least one price in costs");
}

std::int64_t AbstractBasePowerDefinition::GetCost(int timesUsed) const {
  // With costs of 100 and 200, the first use costs 100 and later ones 200. CheckContent() refuses
  // an empty list, for which size() - 1 would wrap round.
  return costs.at(std::min<std::size_t>(timesUsed, costs.size() - 1));
}

bool AbstractBasePowerDefinition::IsRelevantForThisPlay(MatchModel& match) {
  currentMatch = &match;
  relevantCards = match.MatchComplete() ? CardList() : FindRelevantCards(match.ShownCards());
  return !relevantCards.empty();
}

// The list holds plain pointers to cards, which must not be followed once their match is gone.
CardList AbstractBasePowerDefinition::RelevantCards() const { return currentMatch ? relevantCards : CardList(); }

void AbstractBasePowerDefinition::ToggleOn(Backend::IEventService& events, Handler touchHandler) {
  handler = std::move(touchHandler);
  eventService = &events;
  // Switching on twice must not leave two listeners, or one touch would reach the handler twice.
  events.RemoveListeners(this);
  events.AddListener<PlayerTouchedCard>(
      this, [this](const PlayerTouchedCard& touch) { OnPlayerTouchedCard(*touch.view.Model()); });
  events.Raise(PowerHighlightEvent(RelevantCards()));
}

void AbstractBasePowerDefinition::ToggleOff() {
  handler = {};
  // Cleared before the event is raised, so that a listener that calls ToggleOff() again finds null
  // and stops there.
  const auto events = std::exchange(eventService, nullptr);
  if (!events) return;
  events->RemoveListeners(this);
  events->Raise(PowerDeactivatedEvent(RelevantCards()));
}

void AbstractBasePowerDefinition::OnPlayerTouchedCard(CardModel& card) {
  // Its button went with an earlier level.
  if (!handler) return ToggleOff();
  if (Contains(RelevantCards(), card)) {
    handler(card);
  } else {
    // An ordinary slip, and no fault: the power stays on for the next touch.
    Log::Info("Touched an irrelevant card, ignoring.");
  }
}

}  // namespace Orvane::Solitaire

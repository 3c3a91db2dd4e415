/*
 * Destroys the power card and its random targets in the model at once, then queues what follows.
 * The queued steps are the announcement, the removal of the group from view and the forced start
 * of play, in that order.
 */
#include "game/model/modifiers/kinds/power_card_modifier.h"

#include "backend/foundation/events/event_service.h"
#include "engine/core/random.h"
#include "engine/core/types/type.h"
#include "game/model/events/card_events.h"
#include "game/model/events/match_events.h"
#include "game/model/match/match_model.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(PowerCardModifier);
void PowerCardModifier::Describe(Type<PowerCardModifier>& type) {
  type.Base<BaseCardModifier>().Attach(CardModifierAttribute{kKey}).Inject(&PowerCardModifier::random);
}

ModelActionResult PowerCardModifier::ActivateCard(MatchModel& match) {
  // Destroyed before the targets are picked, so that the card is not drawn as its own target.
  match.DestroyCard(Card());
  CardList destroyed = PickTargets(match);
  for (CardModel* card : destroyed) match.DestroyCard(*card);
  eventService->Raise(PawPowerDestroyEvent(destroyed));
  // Added after the event above, which names the targets alone.
  destroyed.push_back(&Card());
  match.UpdateTablePile();

  Queue({this, [this] { eventService->Raise(PlayPowerCardEvent()); }});
  Queue({this, [this, destroyed] {
           eventService->Raise(MVCCardActionEvent(nullptr, PlayingCardAction::DestroyGroup, destroyed));
         }});
  Queue({this, [this] { eventService->Raise(ForceStartOfPlayEvent()); }});
  return kStreakable;
}

CardList PowerCardModifier::PickTargets(const MatchModel& match) const {
  CardList targets = match.ShownCards();
  std::erase_if(targets, [](const CardModel* card) { return !card->Active(); });
  random->Shuffle(targets);
  // A count of 5 with three candidates takes three, and a negative count takes none.
  targets.resize(std::clamp(count, 0, static_cast<int>(targets.size())));
  return targets;
}

}  // namespace Orvane::Solitaire

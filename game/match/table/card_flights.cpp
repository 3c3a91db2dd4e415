/*
 * Takes a place's pose as it is at the time of the call, and raises it with the card's object as a
 * TransportObjectEvent.
 */
#include "game/match/table/card_flights.h"

#include "engine/scene/scene_object.h"
#include "game/match/cards/card_view.h"
#include "game/widgets/transport/transport_object_event.h"

namespace Orvane::Solitaire {

Flight Flight::To(const SceneObject& place, const char* trigger, bool block) {
  return {trigger, place.Position(), place.Rotation(), place.LocalScale(), block};
}

Flight Flight::VanishAt(const SceneObject& place, bool block) {
  // Follows the order of Flight's fields; onArrival stays empty unless the caller sets it before
  // Fly.
  return {kVanish, place.Position(), place.Rotation(), Vec3(0), block};
}

void Fly(Backend::IEventService& events, CardView& card, const Flight& flight) {
  card.CancelAnimation();
  events.Raise(TransportObjectEvent(card.Owner(), flight.position, flight.rotation, flight.scale, flight.trigger,
                                    flight.block, flight.onArrival));
}

}  // namespace Orvane::Solitaire

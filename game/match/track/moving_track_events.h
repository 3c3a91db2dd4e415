// What a moving track tells its cage and the cards. MovingTrackEndMovingEvent, which the rules hear too, is among the
// model's.
#pragma once

#include "backend/foundation/events/game_event.h"

namespace Orvane::Solitaire {

class CardModel;
class MatchViewMovingTrack;
class MovingTrackCage;

// The cage answers at once, with MovingTrackCageActivatedEvent.
struct ActivateMovingTrackCageEvent : Backend::IGameEvent {
  explicit ActivateMovingTrackCageEvent(MatchViewMovingTrack& track) : track(track) {}
  MatchViewMovingTrack& track;
};

struct MovingTrackCageActivatedEvent : Backend::IGameEvent {
  explicit MovingTrackCageActivatedEvent(MovingTrackCage& cage) : cage(cage) {}
  MovingTrackCage& cage;
};

struct MovingTrackStartMovingEvent : Backend::IGameEvent {};

// Every card is in play from now on.
struct MovingTrackFinishLineEvent : Backend::IGameEvent {};

struct MovingTrackSetCardActive : Backend::IGameEvent {
  MovingTrackSetCardActive(CardModel* card, bool active) : card(card), active(active) {}
  CardModel* card;
  bool active;
};

}  // namespace Orvane::Solitaire

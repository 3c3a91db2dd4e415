// The course of a match: its start, each play, the countdown and its end.
#pragma once

#include <utility>
#include <vector>

#include "backend/foundation/events/game_event.h"
#include "engine/core/callback.h"
#include "game/model/events/event_traits.h"

namespace Orvane::Solitaire {

class BaseCardModifier;
class CardModel;
class ICardView;
class MatchModel;
class StreakModel;

struct AbstractMatchEvent : Backend::IGameEvent {
  explicit AbstractMatchEvent(MatchModel& match) : match(match) {}
  MatchModel& match;
};

// The level is dealt and laid out. By now the model has raised its first start of play.
struct MatchStartingEvent : AbstractMatchEvent {
  using AbstractMatchEvent::AbstractMatchEvent;
};

// The valid moves have just been worked out.
struct ModelStartOfPlayEvent : AbstractMatchEvent {
  using AbstractMatchEvent::AbstractMatchEvent;
};

// The player has played or drawn a card; counters and bonus cards act on it.
struct ModelEndOfPlayEvent : AbstractMatchEvent {
  using AbstractMatchEvent::AbstractMatchEvent;
};

// Something outside the model has changed what can be played.
struct ForceStartOfPlayEvent : Backend::IGameEvent {};
struct MovingTrackEndMovingEvent : Backend::IGameEvent {};

// The views have caught up with a move, and the match goes on.
struct ViewEndOfPlayEvent : Backend::IGameEvent {};

// Hands one visual step to the MatchActionQueue.
struct MatchAction : Backend::IGameEvent {
  explicit MatchAction(Callback<> action) : action(std::move(action)) {}
  Callback<> action;
};

struct PlayerTouchedCard : Backend::IGameEvent {
  explicit PlayerTouchedCard(ICardView& view) : view(view) {}
  ICardView& view;
};

struct SetStreakModelEvent : Backend::IGameEvent {
  explicit SetStreakModelEvent(StreakModel& model) : model(model) {}
  StreakModel& model;
};

struct TransformShakeEvent : Backend::IGameEvent {};

// Names the one card that the tutorial wants touched next.
struct ActivateFTUEHighlightEvent : Backend::IGameEvent {
  explicit ActivateFTUEHighlightEvent(int cardID) : cardID(cardID) {}
  int cardID;
};

// The first one starts the countdown, later ones add to it.
struct TimedLevelEvent : Backend::IGameEvent {
  explicit TimedLevelEvent(int seconds) : seconds(seconds) {}
  int seconds;
};

struct PauseTimedLevelEvent : Backend::IGameEvent {
  explicit PauseTimedLevelEvent(bool paused = false) : paused(paused) {}
  bool paused;
};

// The countdown's answer to LevelCompletedEvent, with the seconds left.
struct TimedLevelCompleteEvent : Backend::IGameEvent {
  explicit TimedLevelCompleteEvent(int seconds = 0) : seconds(seconds) {}
  int seconds;
};

// One of these comes just before the end of a match that was played out.
struct LevelCompletedEvent : Backend::IGameEvent {};
struct LevelFailedEvent : Backend::IGameEvent {};

// Ends a level or a classic game. Raise a fresh one, so that no figure is left over from an earlier match.
struct MatchEndEvent : Backend::IGameEvent, IFailableEvent {
  explicit MatchEndEvent(bool failed = false) : failed(failed) {}
  bool Failed() const override { return failed; }

  bool failed;
  int stockpileCount = 0;
  int maxStreak = 0;
  int secondsLeft = 0;
};

// The testers' automatic win: the request, the wild modifiers for the views to apply, and the end of its plays.
namespace DebugTools {

struct ModelAutoWinEvent : Backend::IGameEvent {};

struct ViewAutoWinEvent : Backend::IGameEvent {
  std::vector<std::pair<CardModel*, BaseCardModifier*>> cardMods;
};

struct CompleteAutoWinEvent : Backend::IGameEvent {};

}  // namespace DebugTools

}  // namespace Orvane::Solitaire

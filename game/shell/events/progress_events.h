// The player's way through levels, classic games and tutorials. The end of a level is in the model's match_events.h.
#pragma once

#include <string>
#include <utility>

#include "backend/foundation/events/game_event.h"
#include "game/shell/events/event_fields.h"

namespace Orvane::Solitaire {

struct LevelStartedEvent : Backend::IGameEvent {};
struct LevelQuitEvent : Backend::IGameEvent {};

// A win has raised the furthest completed level.
struct AchievedLevelEvent : Backend::IGameEvent {
  explicit AchievedLevelEvent(int level) : level(level) {}
  // The number that the player sees.
  int level;
};

struct ClassicModeUnlockedEvent : Backend::IGameEvent {};
struct ClassicGameStartedEvent : Backend::IGameEvent {};
struct ClassicGameCompletedEvent : Backend::IGameEvent {};
struct ClassicGameQuitEvent : Backend::IGameEvent {};

struct TutorialEvent : Backend::IGameEvent, ITutorialIDEvent {
  explicit TutorialEvent(std::string tutorialID = {}) : tutorialID(std::move(tutorialID)) {}
  const std::string& TutorialID() const override { return tutorialID; }

  std::string tutorialID;
};

struct TutorialStartedEvent : TutorialEvent {
  using TutorialEvent::TutorialEvent;
};

struct TutorialSkippedEvent : TutorialEvent {
  using TutorialEvent::TutorialEvent;
};

struct TutorialCompletedEvent : TutorialEvent {
  using TutorialEvent::TutorialEvent;
};

struct TutorialStepEvent : TutorialEvent, ITutorialStepEvent {
  explicit TutorialStepEvent(std::string tutorialID = {}, int tutorialStep = 0)
      : TutorialEvent(std::move(tutorialID)), tutorialStep(tutorialStep) {}
  int TutorialStep() const override { return tutorialStep; }

  // The page's number, from 1.
  int tutorialStep;
};

}  // namespace Orvane::Solitaire

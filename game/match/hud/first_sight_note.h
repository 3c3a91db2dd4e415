// Tells the player, in the table's toast, what a part of the screen is for the first time that it comes on for them,
// or what happened the first time that a kind of move is made; never again after that, on any device.
#pragma once

#include <string>

#include "backend/foundation/bridge/ov_behaviour.h"
#include "engine/core/routine.h"
#include "game/model/events/card_events.h"

namespace Orvane::Solitaire {

class FlagData;

class FirstSightNote final : public Backend::OVBehaviour {
 public:
  static void Describe(Type<FirstSightNote>& type);

 protected:
  void HandleCreated() override;
  void HandleEnabled() override;

 private:
  void OnCardAction(const MVCCardActionEvent& event);
  void Tell();
  // A part is often switched on as it is made, and off again at once until it is wanted: that is no sight of it.
  Routine TellIfStillOn();

  Handle<FlagData> flags;
  std::string message;
  // The player's flag that keeps it from being told twice.
  std::string flag;
  // None for the sight of its object; else that move, once the model has made it.
  PlayingCardAction onAction = PlayingCardAction::None;
};

}  // namespace Orvane::Solitaire

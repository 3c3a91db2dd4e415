// The countdown of a timed level; in any other it stays hidden. It runs on real time from the first touch of a card,
// and any later touch ends a pause. When it runs out, the player can buy more time or end the level.
#pragma once

#include <cstdint>
#include <vector>

#include "backend/foundation/utility/blockade.h"
#include "engine/core/types/serialization.h"
#include "engine/scene/call_list.h"
#include "game/match/hud/match_hud_part.h"
#include "game/widgets/text/formatted_text.h"

namespace Orvane {
class Clock;
class Image;
}  // namespace Orvane

namespace Orvane::Solitaire {

class IPlayerService;
struct TimedLevelEvent;

class TimedLevelView final : public MatchHudPart, public IContentCheck {
 public:
  static void Describe(Type<TimedLevelView>& type);

  // The two answers of the popup. A player who cannot pay is left with it open.
  void PopupBuyMoreTime();
  void PopupEndMatch();

  void CheckContent() const override;

 private:
  void Initialize(const TimedLevelEvent& event);
  void AddTime(const TimedLevelEvent& event);
  void OnLevelCompleted();
  Routine CountDown();
  Routine Flash();
  void UpdateTimer();
  void ShowOutOfTimePopup();
  void Stop();

  void HandleCreated() override;
  void OnMatchStart() override;
  void OnMatchEnd() override { Stop(); }

  Handle<IPlayerService> playerService;
  Handle<Backend::IBlockade> blockade;
  Handle<Clock> clock;

  Handle<SceneObject> container;
  // Takes minutes, seconds and tenths.
  FormattedText timerText;
  // Pulses with the text until the first touch.
  Handle<Image> frame;
  // Must keep taps off the table.
  Handle<SceneObject> popupContainer;
  FormattedText costText;
  // The price of the first, second, ... extension; the last goes on.
  std::vector<std::int64_t> costs;
  // Once for each of the seconds in which the text blinks.
  CallList<> onLastSeconds;

  double timeRemaining = 0;
  bool paused = true;
  int buyTimeCounter = 0;
};

// For a menu that covers the table: the countdown stands still for as long as this is enabled.
class CountdownHold final : public Component {
 public:
  static void Describe(Type<CountdownHold>& type);

 private:
  void HandleEnabled() override;
  void HandleDisabled() override { token.Unblock(); }

  Handle<Backend::IBlockade> blockade;
  Handle<TimedLevelView> countdown;
  Backend::BlockadeToken token;
};

}  // namespace Orvane::Solitaire

/*
 * Runs the clock of a timed level. The first TimedLevelEvent shows it and sets the time, and the
 * start of the match sets off CountDown, which ends by opening the popup; buying time there starts
 * a new CountDown. timeRemaining and `paused` are shared by the routines, the event listeners and
 * the popup's buttons. Completing the level stops everything and reports the time left.
 */
#include "game/match/hud/timed_level_view.h"

#include <cmath>
#include <numbers>

#include "engine/core/clock.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/model/events/match_events.h"
#include "game/model/events/purchase_events.h"
#include "game/shell/config/ladder.h"
#include "game/shell/player/player_service.h"

namespace Orvane::Solitaire {
namespace {

constexpr int kBoughtSeconds = 10;
constexpr int kBlinkingSeconds = 10;

}  // namespace

ORVANE_TYPE(TimedLevelView);
void TimedLevelView::Describe(Type<TimedLevelView>& type) {
  type.Base<MatchHudPart>()
      .Implements<IContentCheck>()
      .Inject(&TimedLevelView::playerService)
      .Inject(&TimedLevelView::blockade)
      .Inject(&TimedLevelView::clock)
      .Field("container", &TimedLevelView::container)
      .Field("timerText", &TimedLevelView::timerText)
      .Field("frame", &TimedLevelView::frame)
      .Field("popupContainer", &TimedLevelView::popupContainer)
      .Field("costText", &TimedLevelView::costText)
      .Field("costs", &TimedLevelView::costs)
      .Field("onLastSeconds", &TimedLevelView::onLastSeconds)
      .Method("PopupBuyMoreTime", &TimedLevelView::PopupBuyMoreTime)
      .Method("PopupEndMatch", &TimedLevelView::PopupEndMatch);
}

void TimedLevelView::CheckContent() const { RequireRungs(costs, "costs"); }

void TimedLevelView::HandleCreated() {
  // Without this the part would not follow the match: OnMatchStart would not be called and
  // OpenMatch would stay null.
  MatchHudPart::HandleCreated();
  eventService->AddListener<TimedLevelEvent>(this, &TimedLevelView::Initialize);
}

void TimedLevelView::Initialize(const TimedLevelEvent& event) {
  container->SetActive(true);
  timeRemaining = event.seconds;
  UpdateTimer();

  Backend::IEventService& events = *eventService;
  // From the first event on, the same event adds time instead of setting it: 60 and then 15 give
  // 75.
  events.RemoveListener<TimedLevelEvent>(this, &TimedLevelView::Initialize);
  events.AddListener<TimedLevelEvent>(this, &TimedLevelView::AddTime);
  events.AddListener<PauseTimedLevelEvent>(this, [this](const PauseTimedLevelEvent& pause) { paused = pause.paused; });
  // Its dialog covers the table.
  events.AddListener<OutOfCoinsEvent>(this, [this] { paused = true; });
  // A touch during the last move's animation must not run the clock down on a level that is won.
  events.AddListener<PlayerTouchedCard>(this, [this] { paused = !OpenMatch(); });
  events.AddListener<LevelCompletedEvent>(this, &TimedLevelView::OnLevelCompleted);
}

void TimedLevelView::OnMatchStart() {
  // Initialize turns the container on, so its state tells whether the level is timed. The first
  // TimedLevelEvent must therefore come before the match starts.
  if (!container->ActiveSelf()) return;
  StartRoutine(CountDown());
  // Second, so that it has the last word on the text's opacity.
  StartRoutine(Flash());
}

void TimedLevelView::AddTime(const TimedLevelEvent& event) { timeRemaining += event.seconds; }

void TimedLevelView::OnLevelCompleted() {
  Stop();
  // Rounded up, so a part of a second counts as a whole one: 12.3 becomes 13.
  eventService->Raise(TimedLevelCompleteEvent(static_cast<int>(std::ceil(timeRemaining))));
}

Routine TimedLevelView::CountDown() {
  while (timeRemaining > 0) {
    UpdateTimer();
    const double before = clock->RealTime();
    co_yield NextFrame{};
    // Taken after the wait, so that time added during the frame does not hide a second running out
    // in this step.
    const int seconds = static_cast<int>(timeRemaining);
    if (!paused && !blockade->IsBlocked(this)) timeRemaining -= clock->RealTime() - before;
    // Fires as a whole second is used up: going from 9.02 to 8.99 takes the number from 9 to 8.
    // The first time is the step from 10 to 9.
    if (seconds <= kBlinkingSeconds && static_cast<int>(timeRemaining) < seconds) onLastSeconds();
  }
  // The last step usually goes a little below zero, which the text must not show.
  timeRemaining = 0;
  UpdateTimer();
  // Buying time does not lift this. The new seconds wait until a card is touched or a
  // PauseTimedLevelEvent with false arrives.
  paused = true;
  ShowOutOfTimePopup();
}

Routine TimedLevelView::Flash() {
  const auto setOpacity = [this](float opacity) {
    frame->SetAlpha(opacity);
    timerText.target->SetAlpha(opacity);
  };
  // Runs only until the clock is first released, and is not started again for later pauses.
  for (float time = 0; paused; time += DeltaTime()) {
    // One full wave a second, moved from -1..1 to 0..1: it starts at 0.5, is 1 after a quarter of
    // a second and 0 after three quarters.
    setOpacity((std::sin(2 * std::numbers::pi_v<float> * time) + 1) / 2);
    co_yield NextFrame{};
  }
  setOpacity(1);
}

void TimedLevelView::UpdateTimer() {
  const int seconds = static_cast<int>(timeRemaining);
  const int tenths = static_cast<int>(timeRemaining * 10) % 10;
  // 75.48 seconds are shown as 1, 15 and 4. Minutes wrap at 60, as there is no place for hours.
  timerText.Set(seconds / 60 % 60, seconds % 60, tenths);
  const bool blinks = !paused && timeRemaining > 0 && seconds < kBlinkingSeconds;
  // Follows the tenths, so the text blinks once a second: it fades from 0.4 at .9 to 0 at .5, then
  // jumps to 0.9 at .4 and fades again.
  timerText.target->SetAlpha(blinks ? static_cast<float>((tenths + 5) % 10) / 10 : 1);
}

void TimedLevelView::ShowOutOfTimePopup() {
  // The same rung that PopupBuyMoreTime charges, so the price shown is the price paid.
  costText.Set(Rung(costs, buyTimeCounter));
  popupContainer->SetActive(true);
}

void TimedLevelView::PopupBuyMoreTime() {
  const std::int64_t price = Rung(costs, buyTimeCounter);
  if (!OpenMatch() || !playerService->CanAfford(price, /*showOutOfCoins=*/true, /*checkFreePlays=*/false)) return;
  playerService->SpendCoins(price);
  ++buyTimeCounter;
  // Set rather than added, as the countdown has left it at zero.
  timeRemaining = kBoughtSeconds;
  popupContainer->SetActive(false);
  // The earlier routine ended when it opened the popup, so the clock needs a new one.
  StartRoutine(CountDown());
}

void TimedLevelView::PopupEndMatch() { eventService->Raise(MatchEndEvent(true)); }

void TimedLevelView::Stop() {
  StopAllRoutines();
  container->SetActive(false);
  popupContainer->SetActive(false);
}

ORVANE_TYPE(CountdownHold);
void CountdownHold::Describe(Type<CountdownHold>& type) {
  type.Base<Component>().Inject(&CountdownHold::blockade).Inject(&CountdownHold::countdown);
}

// Blocks with the countdown as the key, which is what CountDown asks the blockade about before it
// takes off any time.
void CountdownHold::HandleEnabled() { token = blockade->Block(this, countdown.Get()); }

}  // namespace Orvane::Solitaire

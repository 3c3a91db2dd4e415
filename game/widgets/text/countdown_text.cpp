/*
 * Writes the time left until a stored moment into a label, from a routine that sleeps between
 * changes. CountDownTo() starts the routine if the object is active; if not, HandleEnabled()
 * starts it later from the stored target and format.
 */
#include "game/widgets/text/countdown_text.h"

#include "engine/core/format.h"
#include "engine/core/types/type.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(CountdownText);
void CountdownText::Describe(Type<CountdownText>& type) { type.Base<Component>().Field("text", &CountdownText::text); }

void CountdownText::CountDownTo(std::int64_t unixSeconds, std::string newFormat) {
  target = unixSeconds;
  format = std::move(newFormat);
  set = true;
  // A routine from an earlier call would go on writing beside the new one.
  StopAllRoutines();
  if (Owner().ActiveInHierarchy()) StartRoutine(Tick());
}

std::string CountdownText::Spell(std::int64_t seconds) {
  seconds = std::max<std::int64_t>(seconds, 0);
  // 100000 seconds are 1 day and 27 % 24 = 3 hours, spelled "1d 3h".
  const std::int64_t days = seconds / 86400, hours = seconds / 3600 % 24, minutes = seconds / 60 % 60;
  if (days > 0) return Format("{0}d {1}h", days, hours);
  if (hours > 0) return Format("{0}h {1}m", hours, minutes);
  if (minutes > 0) return Format("{0}m {1}s", minutes, seconds % 60);
  return Format("{0}s", seconds);
}

void CountdownText::HandleEnabled() {
  if (set) StartRoutine(Tick());
}

Routine CountdownText::Tick() {
  for (;;) {
    const std::int64_t milliseconds = target * 1000 - GetWorld().GetClock().UnixMilliseconds();
    // Rounds up, so that "0s" waits for the moment itself. With 2300 ms left this is 3, and the
    // wait below is 2300 - 2000 = 300 ms, after which it is 2.
    const std::int64_t left = (std::max<std::int64_t>(milliseconds, 0) + 999) / 1000;
    if (text) text->SetText(Format(format, Spell(left)));
    if (left <= 0) co_return;
    // To the next whole second of what is left.
    const double untilTick = static_cast<double>(milliseconds - (left - 1) * 1000) / 1000;
    co_yield WaitForRealSeconds{untilTick};
  }
}

}  // namespace Orvane::Solitaire

#include "game/widgets/text/countup_text.h"

#include <charconv>
#include <cmath>

#include "engine/core/format.h"
#include "engine/core/types/type.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(CountupText);
void CountupText::Describe(Type<CountupText>& type) { type.Base<OVBehaviour>().Field("text", &CountupText::text); }

void CountupText::Set(std::int64_t amount, float duration) {
  if (amount == endValue) return;
  count.Stop();
  endValue = amount;
  counting = duration > 0 && Owner().ActiveInHierarchy();
  if (!counting) return SetText(amount);

  count = StartRoutine(Count(ShownValue(), GetWorld().GetClock().Time(), duration));
}

// Measured from the start, as frame times added up in a float drift, and rounded, as a cut shows 999 on the way to
// 1,000 when the share is a hair short.
Routine CountupText::Count(std::int64_t startValue, double startTime, double duration) {
  const Clock& clock = GetWorld().GetClock();
  const auto spreadValue = static_cast<double>(endValue - startValue);
  for (double share = 0; share < 1; share = (clock.Time() - startTime) / duration) {
    SetText(startValue + std::llround(share * spreadValue));
    co_yield NextFrame{};
  }
  counting = false;
  SetText(endValue);
}

void CountupText::SetText(std::int64_t value) { text->SetText(FormatValue(value, "N0")); }

void CountupText::HandleDisabled() {
  count.Stop();
  if (std::exchange(counting, false) && text) SetText(endValue);
}

std::int64_t CountupText::ShownValue() const {
  std::string digits = text->GetText();
  std::erase(digits, ',');
  std::int64_t value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return value;
}

}  // namespace Orvane::Solitaire

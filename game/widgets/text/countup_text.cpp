#include "game/widgets/text/countup_text.h"

#include <charconv>

#include "engine/core/format.h"
#include "engine/core/types/type.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/widgets/utility/lerp_util.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(CountupText);
void CountupText::Describe(Type<CountupText>& type) { type.Base<OVBehaviour>().Field("text", &CountupText::text); }

void CountupText::Set(std::int64_t amount, float duration) {
  if (amount == endValue) return;
  count.Stop();
  endValue = amount;
  counting = duration > 0 && Owner().ActiveInHierarchy();
  if (!counting) return SetText(amount);

  const std::int64_t startValue = ShownValue();
  const auto spreadValue = static_cast<float>(amount - startValue);
  count = StartRoutine(LerpUtil::Lerp(GetWorld().GetClock(), duration, nullptr, [=, this](float share) {
    counting = share < 1;
    SetText(counting ? startValue + static_cast<std::int64_t>(share * spreadValue) : amount);
  }));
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

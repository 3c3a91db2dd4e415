/*
 * Drives a slider and its optional labels, either at once or over time. The slider itself holds
 * the value and the maximum, and the text is read back from it. A timed change runs as the routine
 * in fill, which passes values to Show and ends on the exact target with the callback.
 */
#include "game/widgets/controls/generic_progress_bar.h"

#include "engine/core/format.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"
#include "game/widgets/utility/lerp_util.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(GenericProgressBar);
void GenericProgressBar::Describe(Type<GenericProgressBar>& type) {
  type.Base<Component>()
      .Field("slider", &GenericProgressBar::slider)
      .Field("valueText", &GenericProgressBar::valueText)
      .Field("headerText", &GenericProgressBar::headerText);
}

void GenericProgressBar::Initialize(const std::optional<std::string>& header, float startValue, float maxValue) {
  if (header && headerText) headerText->SetText(*header);
  // Goes in before Show, which reads the maximum back for the text.
  slider->SetMaxValue(maxValue);
  Show(startValue);
}

void GenericProgressBar::SetValueText() {
  if (!valueText) return;
  // The casts drop the fraction, so 2.9 of 5 reads "2 / 5".
  valueText->SetText(Format("{0} / {1}", static_cast<int>(slider->Value()), static_cast<int>(MaxValue())));
}

float GenericProgressBar::MaxValue() const { return slider->MaxValue(); }

// Counts from what the slider shows now: adding 1 while a fill from 2 to 5 stands at 3 aims at 4.
void GenericProgressBar::AddValue(float addValue, float duration) { AddToValue(slider->Value() + addValue, duration); }

void GenericProgressBar::AddToValue(float targetValue, float duration) {
  fill.Stop();
  const auto finish = [this, targetValue] {
    Show(targetValue);
    countupCompleteCallback();
  };
  if (duration <= 0 || !Owner().ActiveInHierarchy()) return finish();
  fill = StartRoutine(LerpUtil::Value(GetWorld().GetClock(), slider->Value(), targetValue, duration,
                                      {this, &GenericProgressBar::Show}, finish));
}

void GenericProgressBar::Show(float value) {
  slider->SetValue(value);
  SetValueText();
}

}  // namespace Orvane::Solitaire

// A bar that fills over time and reads "3 / 5". Either label may be left out.
#pragma once

#include <optional>
#include <string>

#include "engine/core/callback.h"
#include "engine/scene/component.h"

namespace Orvane {
class Slider;
class Text;
}  // namespace Orvane

namespace Orvane::Solitaire {

class GenericProgressBar : public Component {
 public:
  static void Describe(Type<GenericProgressBar>& type);

  // Without a header, that label stays as it is.
  void Initialize(const std::optional<std::string>& header, float startValue, float maxValue);
  void SetValueText();
  float MaxValue() const;

  // Each replaces a fill under way. With no duration, or on an inactive object, the fill ends within the call.
  void AddValue(float addValue, float duration);
  void AddToValue(float targetValue, float duration);

  // Runs at the end of each fill.
  Callback<> countupCompleteCallback;

 private:
  void Show(float value);

  Handle<Slider> slider;
  Handle<Text> valueText;
  Handle<Text> headerText;
  RoutineHandle fill;
};

}  // namespace Orvane::Solitaire

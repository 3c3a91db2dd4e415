// A number that counts to each new value. It starts out believing that it shows 0.
#pragma once

#include <cstdint>

#include "backend/foundation/bridge/ov_behaviour.h"
#include "engine/core/routine.h"

namespace Orvane {
class Text;
}  // namespace Orvane

namespace Orvane::Solitaire {

class CountupText : public Backend::OVBehaviour {
 public:
  static void Describe(Type<CountupText>& type);

  // From the number on show. At once without a positive duration, or while the object is inactive.
  void Set(std::int64_t amount, float duration);
  // Only writes the label; a count goes on.
  void SetText(std::int64_t value);

 protected:
  void HandleDisabled() override;

 private:
  std::int64_t ShownValue() const;
  Routine Count(std::int64_t startValue, double startTime, double duration);

  Handle<Text> text;
  std::int64_t endValue = 0;
  RoutineHandle count;
  // Deactivation ends the routine before HandleDisabled() could ask it.
  bool counting = false;
};

}  // namespace Orvane::Solitaire

// A label that counts down to a moment of the calendar, as "1d 4h", "3h 12m" or "12m 5s", and changes once a second,
// only then. At the moment it shows the format with "0s" and stops.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"
#include "game/widgets/text/formatted_text.h"

namespace Orvane::Solitaire {

class CountdownText : public Component {
 public:
  static void Describe(Type<CountdownText>& type);

  // Unix seconds. The format gets the time left as its {0}.
  void CountDownTo(std::int64_t unixSeconds, std::string format);

  // The two largest units that are not zero.
  static std::string Spell(std::int64_t seconds);

 protected:
  void HandleEnabled() override;

 private:
  Routine Tick();

  Handle<Text> text;
  std::int64_t target = 0;
  std::string format;
  bool set = false;
};

}  // namespace Orvane::Solitaire

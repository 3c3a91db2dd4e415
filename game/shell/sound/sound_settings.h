// The player's two switches, kept on the device. Whoever flips one saves the LocalStorage<SoundSettings>.
#pragma once

#include "backend/foundation/utility/property.h"

namespace Orvane::Solitaire {

struct SoundSettings : Object {
  static void Describe(Type<SoundSettings>& type) {
    type.Field("enableSounds", &SoundSettings::enableSounds).Field("enableMusic", &SoundSettings::enableMusic);
  }

  Backend::BoolProperty enableSounds{true};
  Backend::BoolProperty enableMusic{true};
};

}  // namespace Orvane::Solitaire

// The sounds that all matches share, and the short way to play any effect: inject it and call Play().
#pragma once

#include <memory>

#include "game/shell/sound/sound_reference.h"

namespace Orvane::Solitaire {

class ISoundService;
struct SoundSettings;

class SoundConfig : public Asset {
 public:
  static void Describe(Type<SoundConfig>& type);

  // Silent for no sound, and while the player has sounds switched off.
  void Play(const std::shared_ptr<SoundReference>& sound) const;

  std::shared_ptr<SoundReference> cardFlip;

 private:
  Handle<ISoundService> soundService;
  Handle<SoundSettings> settings;
};

}  // namespace Orvane::Solitaire

/*
 * Asks the player's sound setting at every call and passes the sound on only when it is on, so a
 * switch counts from the next effect.
 */
#include "game/shell/sound/sound_config.h"

#include "game/shell/sound/sound_service.h"
#include "game/shell/sound/sound_settings.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(SoundConfig);
void SoundConfig::Describe(Type<SoundConfig>& type) {
  type.Base<Asset>()
      .Inject(&SoundConfig::soundService)
      .Inject(&SoundConfig::settings)
      .Field("cardFlip", &SoundConfig::cardFlip);
}

void SoundConfig::Play(const std::shared_ptr<SoundReference>& sound) const {
  if (settings->enableSounds) soundService->Play(sound);
}

}  // namespace Orvane::Solitaire

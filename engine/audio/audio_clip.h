// A sound or a piece of music: a WAV file of 16-bit samples, which the content build renders from a recipe.
#pragma once

#include "engine/core/asset.h"

namespace Orvane {

class AudioClip : public FileAsset {
 public:
  static void Describe(Type<AudioClip>& type);

  // In seconds.
  float Length() const { return length; }
  void SetLength(float seconds) { length = seconds; }

 private:
  float length = 0;
};

}  // namespace Orvane

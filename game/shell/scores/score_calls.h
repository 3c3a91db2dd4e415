// The server's functions about stars.
#pragma once

#include <string>

#include "backend/services/functions/async_call.h"

namespace Orvane::Solitaire {

// Counts the stars of all the player's scores.
struct StarCount : Backend::AsyncCall<StarCount> {
  static void Describe(Type<StarCount>& type) { type.Base<AsyncCall>().Field("value", &StarCount::value).Key("v"); }
  std::string GetCallURL() const override { return "play/stars"; }

  int value = 0;
};

// The caller sets "id", the mode's, and "cost", in stars.
struct UnlockClassicMode : Backend::AsyncCall<UnlockClassicMode> {
  static void Describe(Type<UnlockClassicMode>& type) {
    type.Base<AsyncCall>().Field("success", &UnlockClassicMode::success).Key("s");
  }
  std::string GetCallURL() const override { return "unlock/classic"; }

  bool success = false;
};

}  // namespace Orvane::Solitaire

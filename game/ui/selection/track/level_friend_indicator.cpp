/*
 * Shows a friend's picture on a pin: Set works out how to keep the picture upright, then starts a
 * routine that downloads it and swaps the sprite when it arrives.
 */
#include "game/ui/selection/track/level_friend_indicator.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/types/type.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "sdk/social_network.h"

namespace Orvane::Solitaire {

// The size is used for both sides, so the picture is square: id `a?b` at 128 gives
// `/a%3Fb/picture?width=128&height=128`.
std::string FriendPicturePath(const std::string& socialId, int size) {
  return fmt::format("/{0}/picture?width={1}&height={1}", PercentEncode(socialId), size);
}

ORVANE_TYPE(LevelFriendIndicator);
void LevelFriendIndicator::Describe(Type<LevelFriendIndicator>& type) {
  type.Base<Component>()
      .Inject(&LevelFriendIndicator::socialNetwork)
      .Field("image", &LevelFriendIndicator::image)
      .Field("imageSize", &LevelFriendIndicator::imageSize);
}

void LevelFriendIndicator::Set(const std::string& socialId, float angle) {
  // The pin must turn first, because the other overload reads the pin's angle to straighten the
  // picture.
  Owner().SetEulerAngles({0, 0, angle});
  Set(socialId);
}

void LevelFriendIndicator::Set(const std::string& socialId) {
  // Rounds to the nearest quarter turn, which the picture then undoes. At 180 degrees, floor(225 /
  // 90) is 2, so the picture turns by -180; at 100 it is 1, which leaves a tilt of 10.
  const float quarterTurns = std::floor((Owner().EulerAngles().z + 45) / 90);
  image->Owner().SetLocalEulerAngles({0, 0, -90 * quarterTurns});
  StartRoutine(Download(FriendPicturePath(socialId, imageSize)));
}

// Takes the path by value, because the routine outlives the call that started it.
Routine LevelFriendIndicator::Download(std::string path) {
  const auto request = socialNetwork->Graph(path);
  while (!request.IsDone()) co_yield NextFrame{};
  if (request.Succeeded()) {
    image->sprite = request.Result().picture;
  } else {
    Log::Warning("Error while downloading image `{}`: {}", path, request.ErrorMessage());
  }
}

}  // namespace Orvane::Solitaire

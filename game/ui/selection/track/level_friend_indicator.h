// A pin with a friend's picture. It keeps the template's picture when the download fails.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Orvane {
class Image;
}

namespace Orvane::Sdk {
class ISocialNetwork;
}

namespace Orvane::Solitaire {

// Another player chose the id, so it is escaped.
std::string FriendPicturePath(const std::string& socialId, int size);

class LevelFriendIndicator final : public Component {
 public:
  static void Describe(Type<LevelFriendIndicator>& type);

  // The pin turns by `angle` degrees, and the picture stays upright to the nearest quarter turn.
  void Set(const std::string& socialId, float angle);
  void Set(const std::string& socialId);

 private:
  Routine Download(std::string path);

  Handle<Sdk::ISocialNetwork> socialNetwork;
  Handle<Image> image;
  // In pixels.
  int imageSize = 128;
};

}  // namespace Orvane::Solitaire

// Pictures from the web.
#pragma once

#include <memory>

#include "engine/net/http_client.h"

namespace Orvane {

class Sprite;

// Faults when no answer comes, when its status is an error, and when its body is not a picture.
Task<std::shared_ptr<Sprite>> DownloadSprite(World& world, HttpRequest request);

}  // namespace Orvane

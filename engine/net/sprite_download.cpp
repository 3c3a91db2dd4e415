/*
 * Sends the request through the world's HttpClient and makes a sprite of the body, or passes the
 * failure on through the returned task.
 */
#include "engine/net/sprite_download.h"

#include <fmt/core.h>

#include "engine/graphics/sprite.h"
#include "engine/scene/world.h"

namespace Orvane {

Task<std::shared_ptr<Sprite>> DownloadSprite(World& world, HttpRequest request) {
  Task<std::shared_ptr<Sprite>> task(world.GetMainLoop());
  // The lambda keeps a copy of the task, as this function returns before the answer comes.
  world.Get<HttpClient>().Send(std::move(request)).ContinueWith([task](const Task<HttpResponse>& sent) {
    if (!sent.Succeeded()) return task.Fail(sent.ErrorMessage());
    if (!sent.Result().IsSuccess()) return task.Fail(fmt::format("HTTP status {}", sent.Result().status));
    auto sprite = Sprite::FromBytes(sent.Result().body);
    sprite ? task.Complete(std::move(sprite)) : task.Fail("The download is not a picture");
  });
  return task;
}

}  // namespace Orvane

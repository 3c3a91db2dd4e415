#include "backend/foundation/web/web_service.h"

#include <array>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"

namespace Orvane::Backend {

namespace {

constexpr std::array kVerbs{"GET", "PUT", "POST", "PATCH", "DELETE"};

std::string CreateURI(std::string url, const OrderedMap<std::string, std::string>& parameters) {
  char separator = '?';
  for (const auto& [key, value] : parameters) {
    url += std::exchange(separator, '&') + PercentEncode(key) + '=' + PercentEncode(value);
  }
  return url;
}

HttpRequest ToHttp(WebRequest request) {
  if (request.method == RequestMethod::Patch) request.headers["X-HTTP-Method-Override"] = "PATCH";
  if (request.payload) request.headers["Content-Type"] = "application/json";
  return {.method = kVerbs.at(static_cast<std::size_t>(request.method)),
          .url = CreateURI(std::move(request.url), request.parameters),
          .headers = {request.headers.begin(), request.headers.end()},
          .body = std::move(request.payload).value_or("")};
}

}  // namespace

ORVANE_TYPE(WebService);
void WebService::Describe(Type<WebService>& type) { type.Implements<IWebService>().Constructor<World&>(); }

WebService::WebService(World& world) : world(world) {}

IPromise<HttpResponse> WebService::Send(WebRequest request) {
  const Promise<HttpResponse> result;
  requests.push_back({ToHttp(std::move(request)), result});
  if (requests.size() == 1) world.Routines().Start(*this, ProcessQueue());
  return result;
}

// Sending, noticing the answer and settling take a frame each.
Routine WebService::ProcessQueue() {
  while (!requests.empty()) {
    co_yield NextFrame{};
    const Task<HttpResponse> transfer = world.Get<HttpClient>().Send(std::move(requests.front().http));
    do {
      co_yield NextFrame{};
    } while (!transfer.IsDone());
    co_yield NextFrame{};

    // The request stays in the queue meanwhile, so that one made by a callback does not start a second routine.
    if (transfer.Succeeded()) {
      requests.front().result.Resolve(transfer.Result());
    } else {
      // The URL carries the player's token, so it stays out of the log.
      Log::Warning("The server cannot be reached: {}", transfer.ErrorMessage());
      requests.front().result.Reject(WebServiceException(transfer.ErrorMessage()));
    }
    requests.pop_front();
  }
}

}  // namespace Orvane::Backend

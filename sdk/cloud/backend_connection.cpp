/*
 * Carries requests to the backend over HTTP, turns their outcomes into a BackendReply and keeps
 * track of whether the backend can be reached. Send builds the message, and when it ends, updates
 * the online flag before passing the reply to the handler. Probe is a Send to the health path with
 * a stricter verdict on the same flag. IsOnline answers from the flag without waiting, and its
 * calls are what keep the probes going.
 */
#include "sdk/cloud/backend_connection.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/types/serialization.h"
#include "engine/core/types/type.h"
#include "engine/net/http_client.h"
#include "engine/scene/world.h"
#include "sdk/install.h"

namespace Orvane::Sdk {
namespace {

constexpr double kSecondsBetweenProbes = 0.25;
constexpr std::chrono::seconds kProbeTimeout{4};

// What a proxy answers when the backend behind it does not.
bool IsGatewayError(int status) { return status >= 502 && status <= 504; }

BackendReply ReadReply(const Task<HttpResponse>& sent) {
  // The transport's own words are for the log; the failure's message may well reach the player.
  if (!sent.Succeeded()) {
    Log::Warning("The server cannot be reached: {}", sent.ErrorMessage());
    return BackendReply::Failure("The server cannot be reached right now.");
  }
  const HttpResponse& response = sent.Result();
  if (response.IsSuccess()) return {response.body};
  return BackendReply::Refused(response.status, response.body);
}

}  // namespace

BackendRequest BackendRequest::Get(std::string path) { return {std::move(path)}; }

BackendRequest BackendRequest::Post(std::string path, const Json& body) {
  // With the replace handler, invalid UTF-8 in a string becomes the replacement character; by
  // default dump would throw.
  return {std::move(path), body.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

BackendReply BackendReply::Failure(std::string message, std::string code) {
  return {.error = std::move(message), .errorCode = std::move(code)};
}

BackendReply BackendReply::Refused(int status, std::string_view body) {
  try {
    // Bounded in depth, since copying or printing a tree recurses.
    const Json reply = ParseJson(body);
    // A missing key or a value of the wrong type throws and ends in the status message below. That
    // goes for "code" as well, so a reply with a message but no code is reported by its status.
    const Json& error = reply.at("error");
    const std::string message = error.at("message");
    if (!message.empty()) return Failure(message, error.at("code"));
  } catch (const std::exception&) {
    // Not the backend's own words, so the status is all there is to tell.
  }
  return Failure(fmt::format("The server answered with status {}.", status));
}

BackendReply BackendReply::Garbled() { return Failure("The server's answer cannot be read."); }

void BackendConnection::Describe(Type<BackendConnection>& type) {
  type.Implements<IReachability>().Constructor<World&, Settings>();
}

BackendConnection::BackendConnection(World& world, const Settings& settings)
    : http(world.Get<HttpClient>()), clock(world.GetClock()), address(settings.backendAddress) {
  while (address.ends_with('/')) address.pop_back();
}

void BackendConnection::Send(const BackendRequest& request, ReplyHandler handler) {
  HttpRequest message{.url = address + request.path, .timeout = request.timeout};
  if (request.body) {
    message.method = "POST";
    message.body = *request.body;
    message.headers.emplace_back("Content-Type", "application/json");
  }
  if (!request.idToken.empty()) message.headers.emplace_back("Authorization", "Bearer " + request.idToken);

  const auto onEnd = [this, handler](const Task<HttpResponse>& sent) {
    // Any answer from the backend itself counts as online, even a refusal: 404 and 500 do, 503
    // does not. It is set before the handler runs, so the handler sees the new state.
    online = sent.Succeeded() && !IsGatewayError(sent.Result().status);
    handler(ReadReply(sent));
  };
  http.Send(std::move(message)).ContinueWith({this, onEnd});
}

void BackendConnection::Probe(ReplyHandler handler) {
  const auto onReply = [this, handler](const BackendReply& reply) {
    // Runs after Send has set the flag, and overrides it: a 500 from the health path means offline
    // here.
    online = reply.Succeeded();
    probing = false;
    // The pause counts from the end of a probe, so one that ends at 10.0 lets the next begin at
    // 10.25, however long it took.
    nextProbeTime = clock.RealTime() + kSecondsBetweenProbes;
    handler(reply);
  };
  // Set before sending, so that IsOnline does not start a second probe while this one is under
  // way.
  probing = true;
  Send({.path = "/health", .timeout = kProbeTimeout}, {this, onReply});
}

bool BackendConnection::IsOnline() {
  if (!probing && clock.RealTime() >= nextProbeTime) Probe({});
  return online;
}

}  // namespace Orvane::Sdk

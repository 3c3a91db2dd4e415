// What the backend's clients share: its address, its way of reporting errors, and whether it answers.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "sdk/cloud_app.h"

namespace Orvane {
class Clock;
class HttpClient;
class World;
}  // namespace Orvane

namespace Orvane::Sdk {

struct Settings;

struct BackendRequest {
  static BackendRequest Get(std::string path);
  static BackendRequest Post(std::string path, const Json& body);

  std::string path;
  // None for a GET.
  std::optional<std::string> body;
  std::string idToken;
  std::chrono::milliseconds timeout{15'000};
};

struct BackendReply {
  static BackendReply Failure(std::string message, std::string code = {});
  // What an answer with an error status tells: the backend's own message and code when the body holds them.
  static BackendReply Refused(int status, std::string_view body);
  // For a success whose body is not what the protocol says.
  static BackendReply Garbled();

  bool Succeeded() const { return error.empty(); }

  std::string body;
  // For the player.
  std::string error;
  // The backend's own name for the error; empty when it gave none.
  std::string errorCode;
};

using ReplyHandler = Callback<void(const BackendReply&)>;

class BackendConnection : public Object, public IReachability {
 public:
  static void Describe(Type<BackendConnection>& type);
  BackendConnection(World& world, const Settings& settings);

  const std::string& Address() const { return address; }

  // The handler is called once, in a later frame.
  void Send(const BackendRequest& request, ReplyHandler handler);
  // Asks only whether the backend is there.
  void Probe(ReplyHandler handler);

  bool IsOnline() override;

 private:
  HttpClient& http;
  const Clock& clock;
  std::string address;
  bool online = true;
  bool probing = false;
  double nextProbeTime = 0;
};

}  // namespace Orvane::Sdk

// HTTP and HTTPS, as a system of the world: `world.Get<HttpClient>()`. Nothing blocks and there are no threads: the
// transfers advance at the start of each frame, which is also the only time that anything is delivered. Streams are
// served first, then requests, each in the order in which they were made.
//
// Certificates are verified, redirects are not followed and loopback never goes through a proxy. A URL may hold a
// token, so none is ever logged or put into an error text.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/task.h"

namespace Orvane {

class World;

struct HttpRequest {
  std::string method = "GET";
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  // How long the server may stay silent. A stream may do so for ever, once its first bytes have come.
  std::chrono::milliseconds timeout{15'000};
};

struct HttpResponse {
  // A redirect counts as an error.
  bool IsSuccess() const { return status >= 200 && status < 300; }

  int status = 0;
  std::string body;
};

struct HttpStreamEnd {
  enum class Reason { EndOfContent, HttpError, NetworkError };

  Reason reason = Reason::EndOfContent;
  // 0 when no answer came.
  int status = 0;
  // Empty for EndOfContent.
  std::string error;
};

// A response that is read while it arrives. Destroying it aborts it without a word, also from inside its handlers.
class HttpStream : public Object {
 public:
  // What arrived since the last frame, cut anywhere. The body of an error status is never delivered.
  Callback<void(std::string_view bytes)> onData;
  // Called once, after the last data.
  Callback<void(const HttpStreamEnd&)> onEnd;
};

class HttpClient : public Object {
 public:
  explicit HttpClient(World& world);
  ~HttpClient() override;

  // Completes with the response, whatever its status; faults when none came (no connection, time-out). Poll the task
  // or continue it; cancelling it aborts the request.
  Task<HttpResponse> Send(HttpRequest request);

  // Set the handlers before the frame ends.
  [[nodiscard]] std::unique_ptr<HttpStream> OpenStream(HttpRequest request);

  // Hears each request that Send() is given, as it is given, for scripted play to count what the game asks for.
  Event<const HttpRequest&> requestSent;

  // True while a request has not been delivered or a stream has not had its first bytes.
  bool Busy() const;

  // Blocks until every request has ended, every stream has had its first bytes and all that the streams were sent
  // meanwhile has been read; the time-outs bound the wait. The next frame delivers it all.
  void WaitUntilIdle();

  // For tests and scripted play. Every frame begins with WaitUntilIdle(), so no game time passes on the network, and
  // requests reach the server one at a time, in order, so that one seed gives one run.
  void SetLockstep(bool enabled) { lockstep = enabled; }

 private:
  class Transfer;
  struct Transfers;
  enum class Progress { None, Bytes, Ended };

  void Add(std::shared_ptr<Transfer> transfer);
  void Poll();
  void ReadAvailable();
  Progress Advance();

  MainLoop& loop;
  std::unique_ptr<Transfers> transfers;
  bool lockstep = false;
};

}  // namespace Orvane

// HTTP requests that go out strictly one after another, in the order in which they were made, so that writes reach the
// database in order. A promise is settled in a later frame, never inside the call. Only a request that got no answer
// is rejected, with a WebServiceException, and logged as a warning; nothing is retried. Main thread only.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <type_traits>

#include "backend/foundation/async/operations.h"
#include "backend/foundation/async/promise.h"
#include "engine/core/ordered_map.h"
#include "engine/core/routine.h"
#include "engine/core/types/serialization.h"
#include "engine/net/http_client.h"

namespace Orvane::Backend {

enum class RequestMethod { Get, Put, Post, Patch, Delete };

struct WebRequest {
  RequestMethod method = RequestMethod::Get;
  std::string url;
  // Escaped and put after a "?", so the URL must not have a query of its own.
  OrderedMap<std::string, std::string> parameters;
  OrderedMap<std::string, std::string> headers;
  // JSON text; see ToJsonText().
  std::optional<std::string> payload;
};

// An operation made of the request ends as timed out.
class WebServiceException final : public OperationTimedOut {
 public:
  using OperationTimedOut::OperationTimedOut;
};

class IWebService {
 public:
  virtual ~IWebService() = default;

  // The one form that tells a refusal from a success.
  virtual IPromise<HttpResponse> Send(WebRequest request) = 0;
  // True when every request has been settled; the game waits for that, briefly, before it quits.
  virtual bool IsIdle() const = 0;

  // The others resolve with the body whatever the status: as text, or read into a T. If it cannot be, they reject.
  template <class T = void>
  auto Query(WebRequest request) {
    return Send(std::move(request)).Then([](const HttpResponse& response) {
      if constexpr (std::is_void_v<T>) {
        return response.body;
      } else {
        T value{};
        PopulateFromText(value, response.body);
        return value;
      }
    });
  }

  template <class T = void>
  auto Get(std::string url) {
    return Query<T>({.url = std::move(url)});
  }
  template <class Payload>
  IPromise<std::string> Put(std::string url, const Payload& payload) {
    return Query({.method = RequestMethod::Put, .url = std::move(url), .payload = ToJsonText(payload)});
  }
  template <class T = void, class Payload>
  auto Post(std::string url, const Payload& payload) {
    return Query<T>({.method = RequestMethod::Post, .url = std::move(url), .payload = ToJsonText(payload)});
  }
  template <class Payload>
  IPromise<std::string> Patch(std::string url, const Payload& payload) {
    return Query({.method = RequestMethod::Patch, .url = std::move(url), .payload = ToJsonText(payload)});
  }
  IPromise<std::string> Delete(std::string url) {
    return Query({.method = RequestMethod::Delete, .url = std::move(url)});
  }
};

class WebService final : public Object, public IWebService {
 public:
  static void Describe(Type<WebService>& type);

  explicit WebService(World& world);

  IPromise<HttpResponse> Send(WebRequest request) override;
  bool IsIdle() const override { return requests.empty(); }

 private:
  struct Request {
    HttpRequest http;
    Promise<HttpResponse> result;
  };

  Routine ProcessQueue();

  World& world;
  // The first is the one in flight.
  std::deque<Request> requests;
};

}  // namespace Orvane::Backend

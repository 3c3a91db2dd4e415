// The cloud database's REST interface, for the storage service. Paths lie below the root, and each of their segments
// is escaped. Requests go out in order, as soon as there is a user, and are not retried.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "backend/foundation/web/web_service.h"
#include "backend/services/authentication/user.h"
#include "backend/services/database/database_stream.h"
#include "engine/core/clock.h"
#include "engine/core/container.h"
#include "sdk/cloud_app.h"

namespace Orvane::Backend {

class WebDatabaseStream;

class WebDatabaseAdapter final : public Object {
 public:
  static void Describe(Type<WebDatabaseAdapter>& type);

  explicit WebDatabaseAdapter(std::string rootPath) : rootPath(std::move(rootPath)) {}

  // Each is rejected when a segment of the path is empty, "." or "..", when no answer comes, and on a refusal.
  IPromise<std::string> Load(const std::string& path);
  IPromise<> Save(std::string json, const std::string& path);
  IPromise<> Push(std::string json, const std::string& path);
  IPromise<> Delete(const std::string& path);

  std::string GenerateKey() const;

  // All streams between two Disconnect() calls are children of the node that the first one named.
  std::shared_ptr<IDatabaseStream> GetStream(const std::string& path);
  // The node's stream itself closes when its last subscriber has left.
  void Disconnect() { stream.reset(); }

 private:
  std::optional<std::string> UrlOf(const std::string& path) const;
  IPromise<std::string> Send(RequestMethod method, const std::string& path, std::optional<std::string> json = {});

  Handle<Container> container;
  Handle<Clock> clock;
  Handle<Sdk::ICloudApp> app;
  Handle<IWebService> webService;
  Handle<UserFuture> futureUser;
  std::string rootPath;
  std::shared_ptr<WebDatabaseStream> stream;
};

}  // namespace Orvane::Backend

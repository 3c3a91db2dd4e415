/*
 * Turns storage paths into REST requests made as the signed-in user, and hands out live streams of
 * records. The four request methods go through Send(), which builds the address with UrlOf().
 * GetStream() checks paths the same way, but keeps one shared WebDatabaseStream until Disconnect()
 * lets go of it.
 */
#include "backend/services/database/web_database_adapter.h"

#include <fmt/core.h>

#include "backend/services/database/database_request.h"
#include "backend/services/database/web_database_stream.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"

namespace Orvane::Backend {

namespace {

std::invalid_argument InvalidPath(const std::string& path) {
  return std::invalid_argument(fmt::format("Invalid database path '{}'", path));
}

}  // namespace

void WebDatabaseAdapter::Describe(Type<WebDatabaseAdapter>& type) {
  type.Inject(&WebDatabaseAdapter::container)
      .Inject(&WebDatabaseAdapter::clock)
      .Inject(&WebDatabaseAdapter::app)
      .Inject(&WebDatabaseAdapter::webService)
      .Inject(&WebDatabaseAdapter::futureUser);
}

IPromise<std::string> WebDatabaseAdapter::Load(const std::string& path) { return Send(RequestMethod::Get, path); }

IPromise<> WebDatabaseAdapter::Save(std::string json, const std::string& path) {
  // The reply's body is dropped, leaving only success or failure.
  return Send(RequestMethod::Put, path, std::move(json)).Then([] {});
}

IPromise<> WebDatabaseAdapter::Push(std::string json, const std::string& path) {
  return Send(RequestMethod::Post, path, std::move(json)).Then([] {});
}

IPromise<> WebDatabaseAdapter::Delete(const std::string& path) {
  return Send(RequestMethod::Delete, path).Then([] {});
}

std::string WebDatabaseAdapter::GenerateKey() const { return std::to_string(clock->UnixMilliseconds()); }

std::shared_ptr<IDatabaseStream> WebDatabaseAdapter::GetStream(const std::string& path) {
  // In "players/7/state" the node is "players/7" and the child is "state".
  const std::size_t slash = path.rfind('/');
  // Throws, where Send() returns a rejected promise. A valid path has a valid parent, so the
  // UrlOf() below is sure to have a value.
  if (slash == std::string::npos || !UrlOf(path)) throw InvalidPath(path);
  if (!stream) stream = container->Create<WebDatabaseStream>(*UrlOf(path.substr(0, slash)));
  return stream->GetSubStream(path.substr(slash + 1));
}

std::optional<std::string> WebDatabaseAdapter::UrlOf(const std::string& path) const {
  std::string url = app->Address();
  for (const std::string& segment : Split(rootPath + '/' + path, '/')) {
    // Clients resolve "." and ".." in a URL, which could lead out of the root.
    if (segment.empty() || segment == "." || segment == "..") return std::nullopt;
    // Escaped one by one, so that the slashes between segments remain: "a b/c" ends the address
    // with "/a%20b/c".
    url += '/' + PercentEncode(segment);
  }
  return url;
}

IPromise<std::string> WebDatabaseAdapter::Send(RequestMethod method, const std::string& path,
                                               std::optional<std::string> json) {
  const std::optional<std::string> url = UrlOf(path);
  if (!url) return Promise<std::string>::Rejected(InvalidPath(path));
  return SendAsUser(*futureUser, webService, {.method = method, .url = *url + ".json", .payload = std::move(json)});
}

}  // namespace Orvane::Backend

// The change stream of one node, shared by the subscribers of its children. It is open while there are any, and the
// user is signed in. A lost connection, a revoked token or a token that cannot be had is tried again for as long as it
// takes; a refusal by the backend is logged and final. Its sub-streams keep it alive.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backend/foundation/web/web_service.h"
#include "backend/services/authentication/user.h"
#include "backend/services/database/database_stream.h"
#include "backend/services/database/event_stream_parser.h"
#include "backend/services/database/node_cache.h"

namespace Orvane::Backend {

class WebDatabaseStream final : public Object, public std::enable_shared_from_this<WebDatabaseStream> {
 public:
  static void Describe(Type<WebDatabaseStream>& type);

  // Without ".json".
  explicit WebDatabaseStream(std::string nodeUrl);
  ~WebDatabaseStream() override;

  // The same one for the same key.
  std::shared_ptr<IDatabaseStream> GetSubStream(const std::string& key);

 private:
  class SubStream;

  // One try at listening. Its callbacks belong to it, so none is heard once it has been dropped.
  struct Attempt : Object {
    std::unique_ptr<HttpStream> connection;
    EventStreamParser parser;
  };

  void OnSubStreamUsageChanged(const std::string& key, bool inUse);
  void StartListening();
  void StopListening();
  void Reconnect();
  Routine StartLater(double seconds);

  void OpenStream(const std::string& token);
  void OnData(std::string_view bytes);
  void OnEnd(const HttpStreamEnd& end);
  void HandleEvent(const StreamEvent& event);
  void Apply(const StreamEvent& change);
  void MarkChanged(const std::string& key);
  void Notify();

  Handle<World> world;
  Handle<UserFuture> futureUser;
  Handle<IWebService> webService;

  std::string nodeUrl;
  std::map<std::string, std::unique_ptr<SubStream>> subStreams;
  int useCount = 0;

  std::unique_ptr<Attempt> attempt;
  // Attempts lost since the node was last received.
  int failures = 0;
  bool outageLogged = false;
  NodeCache cache;
  // The children whose subscribers hear of the next event.
  std::vector<std::string> changeSet;
};

}  // namespace Orvane::Backend

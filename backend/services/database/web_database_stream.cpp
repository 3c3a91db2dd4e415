/*
 * Listens to one node over a long HTTP reply and tells each subscriber about its own child. The
 * first subscriber starts an Attempt, which waits for the user and token and then holds the
 * connection. Its bytes pass through the parser to HandleEvent(); Apply() updates the cache and
 * marks children, and Notify() tells their subscribers. Reconnect() begins again with an empty
 * cache. Dropping the attempt cancels what is pending, and a subscriber may cause that from inside
 * a callback.
 */
#include "backend/services/database/web_database_stream.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "backend/services/database/database_request.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"

namespace Orvane::Backend {

class WebDatabaseStream::SubStream final : public IDatabaseStream {
 public:
  SubStream(WebDatabaseStream& stream, std::string key) : stream(stream), key(std::move(key)) {}

  void Subscribe(Callback<void(const Json&)> subscriber) override {
    callback = std::move(subscriber);
    // Counted once however often the callback is replaced. Unsubscribe() mirrors this, so a second
    // one does not lower the count again.
    if (!std::exchange(inUse, true)) stream.OnSubStreamUsageChanged(key, true);
  }

  void Unsubscribe() override {
    callback = nullptr;
    if (std::exchange(inUse, false)) stream.OnSubStreamUsageChanged(key, false);
  }

  IPromise<> Write(const Json& delta) override {
    WebRequest request{.method = RequestMethod::Patch,
                       .url = fmt::format("{}/{}.json", stream.nodeUrl, PercentEncode(key)),
                       .payload = ToJsonText(delta)};
    return SendAsUser(*stream.futureUser, stream.webService, std::move(request)).Then([] {});
  }

  void Notify(const Json& value) const {
    Log::Guard(fmt::format("Exception while updating database object `{0}`", key), [&] { callback(value); });
  }

 private:
  WebDatabaseStream& stream;
  std::string key;
  Callback<void(const Json&)> callback;
  bool inUse = false;
};

void WebDatabaseStream::Describe(Type<WebDatabaseStream>& type) {
  type.Inject(&WebDatabaseStream::world).Inject(&WebDatabaseStream::futureUser).Inject(&WebDatabaseStream::webService);
}

WebDatabaseStream::WebDatabaseStream(std::string nodeUrl) : nodeUrl(std::move(nodeUrl)) {}
WebDatabaseStream::~WebDatabaseStream() = default;

std::shared_ptr<IDatabaseStream> WebDatabaseStream::GetSubStream(const std::string& key) {
  std::unique_ptr<SubStream>& subStream = subStreams[key];
  if (!subStream) subStream = std::make_unique<SubStream>(*this, key);
  // Points at the sub-stream but shares ownership of the whole stream, which owns the sub-stream
  // in turn.
  return {shared_from_this(), subStream.get()};
}

void WebDatabaseStream::OnSubStreamUsageChanged(const std::string& key, bool inUse) {
  useCount += inUse ? 1 : -1;
  if (useCount == 0) StopListening();
  if (!inUse) return;
  if (useCount == 1) StartListening();
  MarkChanged(key);
}

void WebDatabaseStream::StartListening() {
  attempt = std::make_unique<Attempt>();
  const auto requestToken = [this](const Handle<IUser>& user) {
    // The attempt stays, but opens nothing and plans no retry.
    if (!user->IsSignedIn()) return;
    user->IDToken().Then(
        attempt.get(), [this](const std::string& token) { OpenStream(token); }, [this] { Reconnect(); });
  };
  futureUser->WithValue({attempt.get(), requestToken});
}

void WebDatabaseStream::StopListening() {
  attempt.reset();
  changeSet.clear();
  cache.Clear();
}

void WebDatabaseStream::Reconnect() {
  StopListening();
  // The first loss is tried again at once, the next ones after 0.5, 1, 2 and then 4 seconds each,
  // as RetrySeconds() gets one less than the count.
  if (failures++ == 0) return StartListening();
  // The wait belongs to this attempt, so StopListening() can call it off.
  attempt = std::make_unique<Attempt>();
  world->Routines().Start(*attempt, StartLater(RetrySeconds(failures - 1)));
}

Routine WebDatabaseStream::StartLater(double seconds) {
  co_yield WaitForRealSeconds{seconds};
  StartListening();
}

void WebDatabaseStream::OpenStream(const std::string& token) {
  attempt->connection = world->Get<HttpClient>().OpenStream(
      {.url = nodeUrl + ".json?auth=" + PercentEncode(token), .headers = {{"Accept", "text/event-stream"}}});
  attempt->connection->onData = {this, &WebDatabaseStream::OnData};
  attempt->connection->onEnd = {this, &WebDatabaseStream::OnEnd};
  // A put of the whole node names only the children it holds. Marking every key here lets a
  // subscriber whose record does not exist hear null.
  for (const auto& [key, subStream] : subStreams) MarkChanged(key);
}

void WebDatabaseStream::OnData(std::string_view bytes) {
  // A subscriber may close the stream, and let go of it too.
  const auto self = shared_from_this();
  // Goes empty when an event drops the attempt; the rest of the batch then belongs to a closed
  // connection.
  const Handle<Attempt> source = attempt.get();
  for (const StreamEvent& event : source->parser.ReceiveData(bytes)) {
    if (source) HandleEvent(event);
  }
}

void WebDatabaseStream::OnEnd(const HttpStreamEnd& end) {
  // A server's own failure, or a proxy's whose server is away, passes like any outage.
  if (end.reason == HttpStreamEnd::Reason::HttpError && end.status < kFirstServerError)
    return HandleEvent({"cancel", end.error});
  // An outage is logged once, however many attempts it costs, until Apply() resets the flag.
  if (end.reason != HttpStreamEnd::Reason::EndOfContent && !std::exchange(outageLogged, true)) {
    Log::Error("Lost the database's stream: {}", end.error);
  }
  Reconnect();
}

void WebDatabaseStream::HandleEvent(const StreamEvent& event) {
  if (event.name == "put" || event.name == "patch") {
    Apply(event);
  } else if (event.name == "keep-alive") {
    // Asking is what renews a token that is about to run out.
    if (IUser& user = *futureUser->Value(); user.IsSignedIn()) user.IDToken();
  } else if (event.name == "cancel") {
    Log::Error("The database ended its stream: {}", event.data);
    // useCount is left alone, so listening resumes only when all subscribers have left and one
    // returns.
    StopListening();
  } else if (event.name == "auth_revoked") {
    futureUser->Value()->DiscardIDToken();
    Reconnect();
  }
}

// With the node already here, a malformed event is merely skipped. Before that, it or an early
// patch leads to a new connection.
void WebDatabaseStream::Apply(const StreamEvent& change) {
  const bool applied = Log::Guard("Skipping a malformed event of the database's stream", [&] {
    for (const std::string& key : change.name == "put" ? cache.Put(change.data) : cache.Patch(change.data)) {
      MarkChanged(key);
    }
  });
  // Told that their records are empty, the subscribers would upload their defaults over the player's data.
  if (!cache.IsComplete()) return Reconnect();
  // Reset only with the node in hand, so connections that open and die before it still count as
  // failures.
  failures = 0;
  outageLogged = false;
  if (applied) Notify();
}

void WebDatabaseStream::MarkChanged(const std::string& key) {
  if (subStreams.contains(key) && std::ranges::find(changeSet, key) == changeSet.end()) changeSet.push_back(key);
}

void WebDatabaseStream::Notify() {
  const Handle<Attempt> source = attempt.get();
  // The set is taken first, so whoever subscribes during these calls waits for the next event.
  // Stopping clears the cache, and without the check the remaining subscribers would be told null
  // for records that exist.
  for (const std::string& key : std::exchange(changeSet, {})) {
    if (source) subStreams.at(key)->Notify(cache.Child(key));
  }
}

}  // namespace Orvane::Backend

/*
 * Carries HTTP over sockets: a Connection reads a request, has a thread pool run Api::Handle,
 * writes the reply and then waits for the next request or closes. The steps are chained callbacks
 * on the socket's executor, and the pending ones hold a shared_ptr that keeps the connection
 * alive. A reply with a ChangeStream turns the connection into a chunked event stream until either
 * side ends it. The Hub owns the two pools and counts connections, in total and per source. Finish
 * ends a connection, and Leave then takes it out of the Hub's counts.
 */
#include "server/http/connection.h"

#include <sstream>
#include <utility>
#include <vector>

#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>
#include <fmt/format.h>

namespace Orvane::Server {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using boost::system::error_code;
using namespace std::chrono_literals;

// A longer line is no request of our clients', and would only cost memory.
constexpr std::size_t kMaxHeadLineBytes = 1024;
constexpr std::size_t kMaxHeadBytes = 16 * 1024;
// After a refusal, what is still coming is read and thrown away for a while, since closing with unread bytes would
// make the system drop the refusal on its way.
constexpr std::size_t kMaxDrainBytes = 2 * kMaxBodyBytes;
constexpr std::chrono::milliseconds kDrainTime = 2s;
constexpr std::string_view kBearer = "Bearer ";

// The 10 stands for two spaces and the 8 characters of the version, so "GET" with a target of 1011
// bytes makes 1024 and just fits. For the fields below, the 2 is the colon and space.
bool HeadLinesFit(const http::request_header<>& head) {
  // "METHOD TARGET HTTP/1.1"
  if (head.method_string().size() + head.target().size() + 10 > kMaxHeadLineBytes) return false;
  for (const auto& field : head) {
    if (field.name_string().size() + 2 + field.value().size() > kMaxHeadLineBytes) return false;
  }
  return true;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Percent escapes become their bytes; a broken escape stays as it is.
std::string Decode(std::string_view text, bool plusIsSpace) {
  std::string decoded;
  decoded.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Both digits must be there, so a "%4" at the end of the text is copied as it stands.
    if (text[i] == '%' && i + 2 < text.size()) {
      const int high = HexValue(text[i + 1]), low = HexValue(text[i + 2]);
      if (high >= 0 && low >= 0) {
        // For "%2F" this is 2 * 16 + 15 = 47, the code of '/'.
        decoded += static_cast<char>(high * 16 + low);
        i += 2;
        continue;
      }
    }
    decoded += plusIsSpace && text[i] == '+' ? ' ' : text[i];
  }
  return decoded;
}

// The first pair with the key wins. A missing key, a key without '=' and an empty value all give
// an empty string.
std::string QueryValue(std::string_view query, std::string_view key) {
  while (!query.empty()) {
    const std::string_view pair = query.substr(0, query.find('&'));
    // The 1 takes the '&' along; the last pair has none, hence the min.
    query.remove_prefix(std::min(pair.size() + 1, query.size()));
    const auto equals = pair.find('=');
    if (Decode(pair.substr(0, equals), true) == key) {
      return equals == std::string_view::npos ? "" : Decode(pair.substr(equals + 1), true);
    }
  }
  return "";
}

// Moves the body out of the message, which is spent afterwards. HEAD is handled as GET but never
// opens a stream, and a POST may ask to be treated as PATCH. The "auth" query value counts only
// when there is no Bearer header.
Request Translate(http::request<http::string_body>& message, const std::string& source) {
  const std::string_view target = message.target();
  const auto question = target.find('?');
  const std::string_view query = question == std::string_view::npos ? "" : target.substr(question + 1);
  const std::string_view authorization = message[http::field::authorization];
  const bool head = message.method() == http::verb::head;
  const bool patch = message.method() == http::verb::post && message["X-HTTP-Method-Override"] == "PATCH";
  return {.method = patch  ? "PATCH"
                    : head ? "GET"
                           : std::string(message.method_string()),
          .path = Decode(target.substr(0, question), false),
          .token = authorization.starts_with(kBearer) ? std::string(authorization.substr(kBearer.size()))
                                                      : QueryValue(query, "auth"),
          .body = std::move(message.body()),
          .wantsStream = !head && message[http::field::accept].find("text/event-stream") != std::string_view::npos,
          .source = source};
}

std::string Format(Reply reply, unsigned version, bool keepAlive, bool headOnly) {
  http::response<http::string_body> response;
  response.version(version);
  response.result(static_cast<unsigned>(reply.status));
  response.set(http::field::content_type, reply.contentType);
  if (reply.retryAfter.count() > 0) response.set(http::field::retry_after, std::to_string(reply.retryAfter.count()));
  response.body() = std::move(reply.body);
  response.keep_alive(keepAlive);
  response.prepare_payload();
  // Cleared only after prepare_payload has set Content-Length, so a HEAD reply states the length
  // that GET would send.
  if (headOnly) response.body().clear();
  std::ostringstream bytes;
  bytes << response;
  return std::move(bytes).str();
}

// The two excluded codes mean that the peer closed the connection, in which case nobody is left to
// read an answer.
bool IsParseError(const error_code& error) {
  return error.category() == make_error_code(http::error::bad_target).category() &&
         error != http::error::end_of_stream && error != http::error::partial_message;
}

}  // namespace

// At least one thread each, since a pool with none would never run what is posted to it.
Hub::Hub(Api& api)
    : api(api),
      limits(api.Options().limits),
      requests(static_cast<std::size_t>(std::max(1, limits.requestThreads))),
      hashing(static_cast<std::size_t>(std::max(1, limits.hashingThreads))) {}

bool Hub::Admit(const std::shared_ptr<Connection>& connection) {
  const std::scoped_lock lock(mutex);
  // Creates a zero entry for a new source, which the refusal below must erase again, or the map
  // would grow with each source turned away.
  int& count = perSource[connection->Source()];
  if (closing || count >= limits.maxConnectionsPerSource || std::ssize(connections) >= limits.maxConnections) {
    if (count == 0) perSource.erase(connection->Source());
    return false;
  }
  ++count;
  connections.emplace(connection.get(), connection);
  return true;
}

// Called from both Finish and the destructor. The erase lets only the first call for an admitted
// connection lower the count, and makes the call do nothing for one that was never admitted.
void Hub::Leave(const Connection& connection) {
  std::function<void()> handler;
  {
    const std::scoped_lock lock(mutex);
    if (!connections.erase(&connection)) return;
    if (const auto found = perSource.find(connection.Source()); found != perSource.end() && --found->second <= 0) {
      perSource.erase(found);
    }
    if (connections.empty()) handler = onEmpty;
  }
  // Called on a copy and outside the lock, so the handler may use the Hub without a deadlock.
  if (handler) handler();
}

void Hub::CutAll() {
  std::vector<std::shared_ptr<Connection>> alive;
  {
    const std::scoped_lock lock(mutex);
    closing = true;
    for (const auto& [key, connection] : connections) {
      if (auto held = connection.lock()) alive.push_back(std::move(held));
    }
  }
  // Outside the lock, since the last hold on a connection makes it leave.
  for (const auto& connection : alive) connection->Cut();
}

// Waits for the requests that are queued or running instead of dropping them.
void Hub::Join() {
  requests.join();
  hashing.join();
}

// The timer takes its executor from this->socket, because the parameter of the same name has
// already been moved from.
Connection::Connection(Hub& hub, Socket socket, std::string source)
    : hub(hub), socket(std::move(socket)), source(std::move(source)), timer(this->socket.get_executor()) {}

Connection::~Connection() {
  if (stream) {
    stream->SetWaker({});
    stream->Close();
  }
  hub.Leave(*this);
}

// Dispatched so that the connection's state, which has no lock, is touched on the socket's
// executor. It must already be owned by a shared_ptr.
void Connection::Start() {
  asio::dispatch(socket.get_executor(), [self = shared_from_this()] { self->AwaitRequest(); });
}

void Connection::TurnAway() {
  asio::dispatch(socket.get_executor(), [self = shared_from_this()] {
    // Without the usual wait for the rest of a request, which would let a flood of connections linger.
    self->outgoing = Format(Reply::Of(TooManyRequests(5s)), 11, false, false);
    // A raw pointer is enough, since the handler in Write holds the connection while this runs.
    self->Write([self = self.get()] { self->Finish(); });
  });
}

// May be called from another thread, so the end itself is left to the executor.
void Connection::Cut() {
  asio::post(socket.get_executor(), [self = shared_from_this()] { self->Finish(); });
}

void Connection::AwaitRequest() {
  if (finished) return;
  // Bytes of the next request may have come with the last one. Waiting on the socket would
  // overlook them, as they have already been read from it.
  if (buffer.size() > 0) return ReadHead();
  // A new connection that stays silent is treated as a request that does not come.
  Arm(std::exchange(served, true) ? hub.limits.idleTimeout : hub.limits.headTimeout);
  // Waits for the first byte without reading it, so that the head gets its full timeout from then
  // on.
  socket.async_wait(Socket::wait_read, [self = shared_from_this()](error_code error) {
    if (error) return self->Finish();
    self->ReadHead();
  });
}

void Connection::ReadHead() {
  Arm(hub.limits.headTimeout);
  // A parser serves one message only, so each request gets a new one, with its limits set before
  // the first read.
  parser.emplace();
  parser->header_limit(kMaxHeadBytes);
  parser->body_limit(kMaxBodyBytes);
  http::async_read_header(socket, buffer, *parser,
                          [self = shared_from_this()](error_code error, std::size_t) { self->OnHead(error); });
}

void Connection::OnHead(error_code error) {
  if (error) return Refuse(error);
  if (!HeadLinesFit(parser->get())) return Refuse(http::error::header_limit);
  if (parser->get()[http::field::expect] != "100-continue") return ReadBody();
  // A client that sent this Expect may hold its body back until it sees the interim reply; without
  // it, both sides would wait until the body timeout.
  outgoing = "HTTP/1.1 100 Continue\r\n\r\n";
  Write([this] { ReadBody(); });
}

void Connection::ReadBody() {
  Arm(hub.limits.bodyTimeout);
  http::async_read(socket, buffer, *parser,
                   [self = shared_from_this()](error_code error, std::size_t) { self->OnRequest(error); });
}

void Connection::OnRequest(error_code error) {
  if (error) return Refuse(error);
  Message& message = parser->get();
  // These three are kept because Format needs them once the parser, and the message in it, are
  // gone.
  version = message.version();
  keepAlive = message.keep_alive();
  headOnly = message.method() == http::verb::head;
  Request request = Translate(message, source);
  parser.reset();
  // Cancelling does not recall a handler that is already queued, but the new generation makes it
  // do nothing. From here until the reply is written no deadline runs.
  ++timerGeneration;
  timer.cancel();
  Carry(std::move(request));
}

// The values of an earlier request may still be set, so they are reset first. The connection
// cannot be kept, since it is unknown where the next request would begin. Errors other than parse
// errors, such as a hang-up, end it without a reply.
void Connection::Refuse(error_code error) {
  if (finished) return;
  version = 11;
  keepAlive = false;
  headOnly = false;
  if (error == http::error::body_limit) return Send(Reply::Of(TooLarge()));
  if (IsParseError(error)) return Send(Reply::Of(BadRequest("The request is not understood.")));
  Finish();
}

void Connection::Carry(Request request) {
  const bool hashes = Api::Hashes(request);
  // Counts first and compares after: with a limit of 2, the third request makes 3, is taken off
  // again and refused. Requests that are being hashed count too, since the number drops only after
  // Handle.
  if (hashes && ++hub.hashingQueued > hub.limits.hashingQueue) {
    --hub.hashingQueued;
    return Answer(Reply::Of(TooManyRequests(1s)));
  }
  asio::post(hashes ? hub.hashing : hub.requests, [self = shared_from_this(), request = std::move(request), hashes] {
    Reply reply = self->hub.api.Handle(request);
    if (hashes) --self->hub.hashingQueued;
    // Back to the socket's executor, since the pool thread must not touch the connection's state.
    asio::post(self->socket.get_executor(),
               [self, reply = std::move(reply)]() mutable { self->Answer(std::move(reply)); });
  });
}

void Connection::Answer(Reply reply) {
  // The request may have taken effect even though its reply is dropped. The stream is closed here
  // because Finish only closes one that the connection has taken over.
  if (finished || hub.api.losingReplies) {
    if (reply.stream) reply.stream->Close();
    return Finish();
  }
  if (reply.stream) return OpenStream(std::move(reply.stream));
  Send(std::move(reply));
}

void Connection::Send(Reply reply) {
  outgoing = Format(std::move(reply), version, keepAlive, headOnly);
  // The next request is read only after this reply is written, so replies keep the order of their
  // requests.
  Write([this] { keepAlive ? AwaitRequest() : CloseGently(); });
}

void Connection::OpenStream(std::shared_ptr<ChangeStream> opened) {
  stream = std::move(opened);
  outgoing =
      "HTTP/1.1 200 OK\r\nContent-Type: text/event-stream\r\nCache-Control: no-cache\r\n"
      "Transfer-Encoding: chunked\r\n\r\n";
  Write([this] {
    // The stream may call this from another thread, so it only posts. The pointer is weak because
    // the connection holds the stream, and a strong one would keep both alive in a circle.
    stream->SetWaker([weak = weak_from_this(), executor = socket.get_executor()] {
      asio::post(executor, [weak] {
        if (const auto self = weak.lock()) self->Pump();
      });
    });
    WatchForHangUp();
    // Picks up the events that arrived before the waker was set.
    Pump();
  });
}

// Sends what the stream has gathered, one write at a time. A wake during a write can return at
// once, because the end of that write pumps again.
void Connection::Pump() {
  if (finished || !stream) return;
  if (writing) {
    // A listener that does not read is not waited for.
    if (stream->IsCut()) Finish();
    return;
  }
  ChangeStream::Unsent unsent = stream->Take();
  if (unsent.cut) return Finish();
  if (unsent.events.empty() && unsent.open) return AwaitKeepAlive();
  outgoing.clear();
  // A chunk is its size in hex, then the data: 26 bytes are announced as "1a". Empty events must
  // not be sent this way, since a chunk of size 0 ends the body.
  if (!unsent.events.empty()) outgoing = fmt::format("{:x}\r\n{}\r\n", unsent.events.size(), unsent.events);
  if (!unsent.open) outgoing += "0\r\n\r\n";
  Write([this, count = unsent.count, open = unsent.open] {
    // Marked only now, when the write has succeeded.
    stream->MarkSent(count);
    open ? Pump() : CloseGently();
  });
}

void Connection::AwaitKeepAlive() {
  if (finished) return;
  const auto untilExpiry = std::chrono::duration_cast<std::chrono::milliseconds>(stream->Listener().expiry -
                                                                                 std::chrono::system_clock::now());
  // The earlier of the two, and at once if the expiry has passed: with an interval of 30 s and 12
  // s left, it waits 12 s. Setting the timer also replaces the send deadline, which would
  // otherwise end a quiet stream.
  timer.expires_after(std::max(0ms, std::min(stream->KeepAliveInterval(), untilExpiry)));
  timer.async_wait([self = shared_from_this(), generation = ++timerGeneration](error_code error) {
    if (!error && generation == self->timerGeneration && !self->finished) self->stream->KeepAlive();
  });
}

// Nothing more is expected on a stream's connection: whatever comes, its end included, ends it.
void Connection::WatchForHangUp() {
  socket.async_wait(Socket::wait_read, [self = shared_from_this()](error_code) { self->Finish(); });
}

// The outgoing buffer must stay untouched until the handler runs, so only one write may be under
// way. The handler holds the connection, which is why callers can pass a `then` that captures a
// bare `this`.
void Connection::Write(std::function<void()> then) {
  writing = true;
  Arm(hub.limits.sendTimeout);
  asio::async_write(socket, asio::buffer(outgoing),
                    [self = shared_from_this(), then = std::move(then)](error_code error, std::size_t) {
                      self->writing = false;
                      if (error || self->finished) return self->Finish();
                      self->outgoing.clear();
                      then();
                    });
}

void Connection::CloseGently() {
  error_code ignored;
  // Tells the client that the reply is complete while its remaining bytes can still be read.
  socket.shutdown(Socket::shutdown_send, ignored);
  buffer.clear();
  Arm(kDrainTime);
  Drain();
}

void Connection::Drain() {
  // The prepared space is never committed, so each read reuses it and the buffer does not grow.
  socket.async_read_some(buffer.prepare(16 * 1024), [self = shared_from_this()](error_code error, std::size_t size) {
    self->drained += size;
    if (error || self->drained > kMaxDrainBytes) return self->Finish();
    self->Drain();
  });
}

void Connection::Finish() {
  // Several handlers may get here for the same connection; only the first does the work. Closing
  // the socket makes the pending operations fail, and their handlers then let go of the
  // connection.
  if (std::exchange(finished, true)) return;
  ++timerGeneration;
  timer.cancel();
  error_code ignored;
  socket.shutdown(Socket::shutdown_both, ignored);
  socket.close(ignored);
  if (stream) {
    stream->SetWaker({});
    stream->Close();
  }
  hub.Leave(*this);
}

void Connection::Arm(std::chrono::milliseconds after) {
  // A handler that was queued before the end may still run, and must leave nothing waiting.
  if (finished) return;
  timer.expires_after(after);
  // There is one timer, so each step's deadline replaces the one before. A wait that has already
  // expired arrives without an error, and only its outdated generation keeps it from ending the
  // next step.
  timer.async_wait([self = shared_from_this(), generation = ++timerGeneration](error_code error) {
    if (!error && generation == self->timerGeneration) self->Finish();
  });
}

}  // namespace Orvane::Server

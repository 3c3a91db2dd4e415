#include "engine/net/http_client.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <optional>
#include <thread>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace Orvane {
namespace {

using SteadyClock = std::chrono::steady_clock;

// A longer gap between two looks at the network is the game's own stall, and is not held against the server.
constexpr SteadyClock::duration kLongestGap = std::chrono::seconds(1);
constexpr auto kWaitSlice = std::chrono::milliseconds(20);
// How long a look waits at the most for the streams' threads to take what has come for them. It is usually a matter
// of microseconds, unless the machine has more work than cores.
constexpr auto kLongestSettling = std::chrono::milliseconds(100);
constexpr auto kSettlingSlice = std::chrono::microseconds(200);
// The client's own waits are only a backstop: the silence that counts is watched on the main thread, which cuts the
// connection when it has lasted too long.
constexpr auto kBackstop = std::chrono::hours(24);

std::string Lowercase(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return std::tolower(letter); });
  return lower;
}

// Where a request goes. Its parts are taken from the URL as they stand, without any decoding or encoding.
struct Address {
  bool secure = false;
  // Without the brackets of an IPv6 address.
  std::string host;
  int port = 0;
  // With the query, without the fragment.
  std::string path;
  bool portGiven = false;

  // Null for anything but an absolute http or https URL.
  static std::optional<Address> Parse(std::string_view url) {
    if (std::ranges::any_of(url, [](unsigned char letter) { return letter <= ' ' || letter == 0x7f; })) return {};
    const auto schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos) return {};
    Address address;
    const std::string scheme = Lowercase(url.substr(0, schemeEnd));
    if (scheme != "http" && scheme != "https") return {};
    address.secure = scheme == "https";
    url.remove_prefix(schemeEnd + 3);
    const auto authorityEnd = std::min(url.find_first_of("/?#"), url.size());
    std::string_view authority = url.substr(0, authorityEnd);
    std::string_view rest = url.substr(authorityEnd);
    rest = rest.substr(0, rest.find('#'));
    address.path = rest.empty() || rest.front() != '/' ? "/" + std::string(rest) : std::string(rest);
    if (authority.find('@') != std::string_view::npos) return {};

    std::string_view port;
    if (authority.starts_with('[')) {
      const auto close = authority.find(']');
      if (close == std::string_view::npos) return {};
      address.host = authority.substr(1, close - 1);
      const std::string_view after = authority.substr(close + 1);
      if (!after.empty() && !after.starts_with(':')) return {};
      if (!after.empty()) port = after.substr(1);
    } else {
      const auto colon = authority.find(':');
      address.host = authority.substr(0, colon);
      if (colon != std::string_view::npos) port = authority.substr(colon + 1);
    }
    if (address.host.empty()) return {};
    address.port = address.secure ? 443 : 80;
    address.portGiven = !port.empty();
    if (address.portGiven) {
      if (port.size() > 5 || !std::ranges::all_of(port, [](char digit) { return digit >= '0' && digit <= '9'; })) {
        return {};
      }
      address.port = std::stoi(std::string(port));
      if (address.port < 1 || address.port > 65535) return {};
    }
    return address;
  }
};

struct Proxy {
  std::string host;
  int port = 1080;
  std::string user;
  std::string password;
};

std::optional<std::string> Variable(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value) return {};
  return value;
}

// An address as 16 bytes (IPv4 mapped into IPv6), and how many of its leading bits count.
std::optional<std::pair<std::array<std::uint8_t, 16>, int>> ParseIp(std::string_view text) {
  int bits = -1;
  const auto slash = text.find('/');
  if (slash != std::string_view::npos) {
    const std::string_view count = text.substr(slash + 1);
    if (count.empty() || count.size() > 3 || !std::ranges::all_of(count, [](char c) { return c >= '0' && c <= '9'; })) {
      return {};
    }
    bits = std::stoi(std::string(count));
    text = text.substr(0, slash);
  }
  std::array<std::uint8_t, 16> bytes{};
  const std::string plain(text);
  in_addr four{};
  if (inet_pton(AF_INET, plain.c_str(), &four) == 1) {
    bytes[10] = bytes[11] = 0xff;
    std::memcpy(&bytes[12], &four, 4);
    if (bits > 32) return {};
    return std::pair(bytes, bits < 0 ? 128 : 96 + bits);
  }
  if (inet_pton(AF_INET6, plain.c_str(), bytes.data()) != 1 || bits > 128) return {};
  return std::pair(bytes, bits < 0 ? 128 : bits);
}

// Whether a host is one of a comma-separated list of names, domains and addresses with their prefix lengths.
bool IsListed(const std::string& host, std::string_view list) {
  const std::string name = Lowercase(host);
  const auto ip = ParseIp(host);
  while (!list.empty()) {
    const auto comma = std::min(list.find(','), list.size());
    std::string_view entry = list.substr(0, comma);
    list.remove_prefix(std::min(comma + 1, list.size()));
    while (!entry.empty() && entry.front() == ' ') entry.remove_prefix(1);
    while (!entry.empty() && entry.back() == ' ') entry.remove_suffix(1);
    if (entry.starts_with('[') && entry.ends_with(']')) entry = entry.substr(1, entry.size() - 2);
    if (entry.empty()) continue;
    if (ip) {
      const auto range = ParseIp(entry);
      if (!range) continue;
      const int bits = range->second;
      bool same = true;
      for (int bit = 0; bit < bits && same; ++bit) {
        const auto mask = static_cast<std::uint8_t>(0x80 >> (bit % 8));
        same = (ip->first[bit / 8] & mask) == (range->first[bit / 8] & mask);
      }
      if (same) return true;
      continue;
    }
    if (entry.front() == '.') entry.remove_prefix(1);
    const std::string domain = Lowercase(entry);
    if (name == domain || (name.size() > domain.size() && name.ends_with("." + domain))) return true;
  }
  return false;
}

// The proxy that the environment names for an address, as other programs read it; loopback never goes through one.
// Faults for a kind of proxy that cannot be spoken to.
std::optional<Proxy> ProxyFor(const Address& address) {
  const std::optional<std::string> usersOwn = Variable("no_proxy") ? Variable("no_proxy") : Variable("NO_PROXY");
  if (usersOwn == "*") return {};
  if (IsListed(address.host, fmt::format("localhost,127.0.0.0/8,::1,{}", usersOwn.value_or("")))) return {};

  // The capital form of http_proxy is left alone: a web server's programs may be handed it by the request.
  std::optional<std::string> setting =
      address.secure ? (Variable("https_proxy") ? Variable("https_proxy") : Variable("HTTPS_PROXY"))
                     : Variable("http_proxy");
  if (!setting) setting = Variable("all_proxy") ? Variable("all_proxy") : Variable("ALL_PROXY");
  if (!setting) return {};

  std::string_view text = *setting;
  if (const auto schemeEnd = text.find("://"); schemeEnd != std::string_view::npos) {
    if (Lowercase(text.substr(0, schemeEnd)) != "http") throw std::runtime_error("The proxy's kind is not supported");
    text.remove_prefix(schemeEnd + 3);
  }
  text = text.substr(0, text.find('/'));
  Proxy proxy;
  if (const auto at = text.rfind('@'); at != std::string_view::npos) {
    const std::string_view credentials = text.substr(0, at);
    const auto colon = credentials.find(':');
    proxy.user = credentials.substr(0, colon);
    if (colon != std::string_view::npos) proxy.password = credentials.substr(colon + 1);
    text.remove_prefix(at + 1);
  }
  const std::optional<Address> parsed = Address::Parse(fmt::format("http://{}", text));
  if (!parsed) throw std::runtime_error("The proxy's address is not understood");
  proxy.host = parsed->host;
  if (parsed->portGiven) proxy.port = parsed->port;
  return proxy;
}

std::string Describe(httplib::Error error) {
  using enum httplib::Error;
  switch (error) {
    case Connection:
      return "Could not connect to the server";
    case ConnectionTimeout:
      return "The server could not be reached in time";
    case Read:
      return "The connection was lost while the answer came";
    case Write:
      return "The connection was lost while the request went";
    case SSLConnection:
      return "The secure connection could not be made";
    case SSLLoadingCerts:
      return "The trusted certificates could not be loaded";
    case SSLServerVerification:
      return "The server's certificate could not be verified";
    case Canceled:
      return "The transfer was cut";
    default:
      return fmt::format("The transfer failed ({})", httplib::to_string(error));
  }
}

// The calls that the client waits in for a socket to become readable. It reads only once one has said so, so a
// thread in a read has taken bytes from the system that it has not handed over yet.
bool IsWaitForTheNetwork(long call) {
  static constexpr long kWaits[] = {
#ifdef SYS_poll
      SYS_poll,
#endif
#ifdef SYS_select
      SYS_select,
#endif
      SYS_ppoll, SYS_pselect6};
  return std::ranges::find(kWaits, call) != std::end(kWaits);
}

// What a transfer's own thread hands to the main thread. The thread blocks on the network; the main thread only
// looks, and cuts the connection to end it early.
struct Exchange {
  std::mutex mutex;
  std::condition_variable changed;
  std::string received;
  int status = 0;
  bool heard = false;
  bool finished = false;
  httplib::Error error = httplib::Error::Success;
  bool abandoned = false;
  // A descriptor of the connection's socket of our own, so that cutting it never reaches a descriptor that the
  // client has closed meanwhile and the system has given to something else.
  int socket = -1;
  std::atomic<pid_t> thread = 0;

  // Called on the transfer's thread with each socket as it is made, before it connects.
  void Adopt(int made) {
    const int on = 1;
    setsockopt(made, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    setsockopt(made, SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on);
    const std::lock_guard lock(mutex);
    if (socket >= 0) close(socket);
    socket = dup(made);
    if (abandoned && socket >= 0) shutdown(socket, SHUT_RDWR);
  }

  void Cut() {
    const std::lock_guard lock(mutex);
    abandoned = true;
    if (socket >= 0) shutdown(socket, SHUT_RDWR);
  }

  // Whether the transfer's thread has taken all that has come for it: it waits for the network, and the system holds
  // nothing for it to read. Anything else, even a lock that it waits for, may be bytes on their way to the main thread.
  bool HasTakenAll() {
    {
      const std::lock_guard lock(mutex);
      if (finished) return true;
      char byte = 0;
      if (socket >= 0 && recv(socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT) >= 0) return false;
    }
    // A thread that has not begun has not connected either.
    if (thread == 0) return true;
    // The call that the thread is blocked in, or "running".
    std::ifstream call(fmt::format("/proc/self/task/{}/syscall", thread.load()));
    long number = -1;
    if (!(call >> number)) return false;
    return IsWaitForTheNetwork(number);
  }

  void Finish(httplib::Error how) {
    const std::lock_guard lock(mutex);
    error = how;
    finished = true;
    if (socket >= 0) close(std::exchange(socket, -1));
    changed.notify_all();
  }
};

void Transmit(const std::shared_ptr<Exchange>& exchange, const Address& address, const std::optional<Proxy>& proxy,
              const HttpRequest& request, bool isStream) {
  exchange->thread = gettid();
  std::unique_ptr<httplib::ClientImpl> client;
  if (address.secure) {
    client = std::make_unique<httplib::SSLClient>(address.host, address.port);
    client->enable_server_certificate_verification(true);
  } else {
    client = std::make_unique<httplib::ClientImpl>(address.host, address.port);
  }
  client->set_keep_alive(false);
  client->set_follow_location(false);
  client->set_url_encode(false);
  client->set_decompress(false);
  client->set_connection_timeout(kBackstop);
  client->set_read_timeout(kBackstop);
  client->set_write_timeout(kBackstop);
  client->set_socket_options([exchange](int made) { exchange->Adopt(made); });
  if (proxy) {
    client->set_proxy(proxy->host, proxy->port);
    if (!proxy->user.empty()) client->set_proxy_basic_auth(proxy->user, proxy->password);
  }

  httplib::Request message;
  message.method = request.method;
  message.path = address.path;
  for (const auto& [name, value] : request.headers) message.headers.emplace(name, value);
  message.body = request.body;
  message.response_handler = [&](const httplib::Response& response) {
    const std::lock_guard lock(exchange->mutex);
    exchange->status = response.status;
    exchange->heard = true;
    exchange->changed.notify_all();
    // The body of an error status is never delivered on a stream.
    return !exchange->abandoned && !(isStream && response.status >= 300);
  };
  message.content_receiver = [&](const char* bytes, std::size_t count, std::uint64_t, std::uint64_t) {
    const std::lock_guard lock(exchange->mutex);
    if (exchange->abandoned) return false;
    exchange->received.append(bytes, count);
    exchange->heard = true;
    exchange->changed.notify_all();
    return true;
  };
  httplib::Response response;
  httplib::Error error = httplib::Error::Success;
  if (!client->send(message, response, error) && error == httplib::Error::Success) error = httplib::Error::Unknown;
  exchange->Finish(error);
}

// The threads of the transfers that nobody waits for any more, until they have seen that their connection was cut.
struct Workers {
  std::vector<std::pair<std::thread, std::shared_ptr<Exchange>>> ending;

  void Bury(std::thread thread, std::shared_ptr<Exchange> exchange) {
    exchange->Cut();
    ending.emplace_back(std::move(thread), std::move(exchange));
  }

  void JoinEnded() {
    std::erase_if(ending, [](auto& worker) {
      {
        const std::lock_guard lock(worker.second->mutex);
        if (!worker.second->finished) return false;
      }
      worker.first.join();
      return true;
    });
  }

  ~Workers() {
    for (auto& [thread, exchange] : ending) thread.join();
  }
};

}  // namespace

// One request or stream, from the queue to its delivery.
class HttpClient::Transfer {
 public:
  Transfer(Workers& workers, HttpRequest request, Task<HttpResponse> task)
      : workers(workers), request(std::move(request)), task(std::move(task)) {}
  Transfer(Workers& workers, HttpRequest request, HttpStream& stream)
      : workers(workers), request(std::move(request)), stream(&stream) {}
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer();

  bool IsStream() const { return !task; }
  bool HasEnded() const { return failure.has_value() || succeeded; }
  bool IsAwaited() const { return !HasEnded() && !flowing; }
  // Nobody wants to hear any more of it.
  bool IsSpent() const { return task ? task->IsDone() : !stream; }

  void Start();

  void End(std::string why) {
    if (HasEnded()) return;
    failure = std::move(why);
    if (exchange) exchange->Cut();
  }

  // Takes what the transfer's thread has had since the last look.
  Progress Take() {
    if (!exchange || HasEnded()) return Progress::None;
    const std::lock_guard lock(exchange->mutex);
    const bool bytes = !exchange->received.empty();
    received += std::exchange(exchange->received, {});
    if (IsStream() && bytes && exchange->status < 300) flowing = true;
    status = exchange->status;
    heard = heard || std::exchange(exchange->heard, false);
    if (!exchange->finished) return bytes ? Progress::Bytes : Progress::None;
    if (exchange->error == httplib::Error::Success) {
      succeeded = true;
    } else {
      failure = Describe(exchange->error);
    }
    return Progress::Ended;
  }

  // Blocks until the transfer's thread has more to tell, or for a while at the most.
  void AwaitNews() {
    if (!exchange) return;
    std::unique_lock lock(exchange->mutex);
    exchange->changed.wait_for(lock, kWaitSlice, [&] { return exchange->heard || exchange->finished; });
  }

  // A stream whose thread may still hold what the server has sent it.
  bool IsBehind() const { return IsStream() && exchange && !HasEnded() && !exchange->HasTakenAll(); }

  // Accounts for the time since the last call, and tells whether the server was heard in it.
  bool Watch(SteadyClock::duration elapsed) {
    if (std::exchange(heard, false)) {
      silence = {};
      return true;
    }
    if (exchange && IsAwaited() && (silence += elapsed) > request.timeout) End("The server did not answer in time");
    return false;
  }

  void Deliver() {
    if (IsStream()) return DeliverToStream();
    if (succeeded) {
      task->Complete({status, std::move(received)});
    } else if (failure) {
      task->Fail(*failure);
    }
  }

 private:
  bool HasErrorStatus() const { return status >= 300; }

  void DeliverToStream() {
    if (stream && !received.empty()) Log::Guard("HTTP stream", [&] { stream->onData(std::exchange(received, {})); });
    if (stream && HasEnded()) Log::Guard("HTTP stream", [&] { std::exchange(stream, {})->onEnd(StreamEnd()); });
  }

  HttpStreamEnd StreamEnd() const {
    using enum HttpStreamEnd::Reason;
    if (HasErrorStatus()) return {HttpError, status, fmt::format("HTTP status {}", status)};
    if (failure) return {NetworkError, status, *failure};
    return {EndOfContent, status};
  }

  Workers& workers;
  HttpRequest request;
  std::optional<Task<HttpResponse>> task;
  Handle<HttpStream> stream;

  std::shared_ptr<Exchange> exchange;
  std::thread worker;

  std::string received;
  int status = 0;
  bool succeeded = false;
  std::optional<std::string> failure;
  SteadyClock::duration silence{};
  bool heard = false;
  // A stream that has had its first bytes.
  bool flowing = false;
};

HttpClient::Transfer::~Transfer() {
  if (worker.joinable()) workers.Bury(std::move(worker), exchange);
}

void HttpClient::Transfer::Start() {
  if (exchange || HasEnded()) return;
  const std::optional<Address> address = Address::Parse(request.url);
  if (!address) return End("The address is not an HTTP or HTTPS URL");
  std::optional<Proxy> proxy;
  try {
    proxy = ProxyFor(*address);
  } catch (const std::runtime_error& error) {
    return End(error.what());
  }
  exchange = std::make_shared<Exchange>();
  worker = std::thread(Transmit, exchange, *address, std::move(proxy), request, IsStream());
}

struct HttpClient::Transfers {
  // Before the transfers, which hand their threads to it as they go.
  Workers workers;
  // Oldest first. Shared, since a handler may change the list while its own transfer is being delivered.
  std::vector<std::shared_ptr<Transfer>> all;
  SteadyClock::time_point lastAdvance;

  void DropSpent() {
    std::erase_if(all, [](const auto& transfer) { return transfer->IsSpent(); });
    workers.JoinEnded();
  }
};

HttpClient::HttpClient(World& world) : loop(world.GetMainLoop()), transfers(std::make_unique<Transfers>()) {
  world.On(Phase::Input, {this, &HttpClient::Poll});
}

HttpClient::~HttpClient() = default;

Task<HttpResponse> HttpClient::Send(HttpRequest request) {
  requestSent(request);
  Task<HttpResponse> task(loop);
  Add(std::make_shared<Transfer>(transfers->workers, std::move(request), task));
  return task;
}

std::unique_ptr<HttpStream> HttpClient::OpenStream(HttpRequest request) {
  auto stream = std::make_unique<HttpStream>();
  Add(std::make_shared<Transfer>(transfers->workers, std::move(request), *stream));
  return stream;
}

bool HttpClient::Busy() const {
  return std::ranges::any_of(transfers->all, [](const auto& transfer) {
    return !transfer->IsSpent() && (!transfer->IsStream() || transfer->IsAwaited());
  });
}

void HttpClient::WaitUntilIdle() {
  transfers->DropSpent();
  Advance();
  for (const auto& transfer : transfers->all) {
    transfer->Start();
    while (transfer->IsAwaited()) {
      transfer->AwaitNews();
      Advance();
    }
  }
  // All that the streams were sent meanwhile.
  Settle();
  Advance();
}

void HttpClient::Add(std::shared_ptr<Transfer> transfer) {
  // Brings the others' silence up to date, so that the newcomer is not charged for the time before it came.
  Advance();
  transfers->all.push_back(std::move(transfer));
  if (lockstep) return;
  // Sending now rather than at the next poll saves a frame.
  transfers->all.back()->Start();
  Advance();
}

void HttpClient::Poll() {
  transfers->DropSpent();
  if (transfers->all.empty()) return;
  if (lockstep) {
    WaitUntilIdle();
  } else {
    for (const auto& transfer : transfers->all) transfer->Start();
    Advance();
  }

  // What ends during the delivery, because a handler sent something, waits for the next frame and its streams.
  std::vector<std::shared_ptr<Transfer>> due;
  std::ranges::copy_if(transfers->all, std::back_inserter(due),
                       [](const auto& transfer) { return transfer->IsStream() || transfer->HasEnded(); });
  std::ranges::stable_partition(due, &Transfer::IsStream);
  for (const auto& transfer : due) transfer->Deliver();
}

HttpClient::Progress HttpClient::Advance() {
  // The requests first, then the streams: what the server sent on a stream before a reply must not be delivered
  // after it, so once a request has ended the streams' threads are given a moment to take what had come for them.
  Progress progress = Progress::None;
  for (const auto& transfer : transfers->all) {
    if (!transfer->IsStream()) progress = std::max(progress, transfer->Take());
  }
  if (progress == Progress::Ended) Settle();
  for (const auto& transfer : transfers->all) {
    if (transfer->IsStream()) progress = std::max(progress, transfer->Take());
  }

  const auto now = SteadyClock::now();
  const auto elapsed = std::min(now - std::exchange(transfers->lastAdvance, now), kLongestGap);
  for (const auto& transfer : transfers->all) {
    if (transfer->Watch(elapsed)) progress = std::max(progress, Progress::Bytes);
  }
  return progress;
}

void HttpClient::Settle() const {
  const auto deadline = SteadyClock::now() + kLongestSettling;
  for (const auto& transfer : transfers->all) {
    while (transfer->IsBehind() && SteadyClock::now() < deadline) std::this_thread::sleep_for(kSettlingSlice);
  }
}

}  // namespace Orvane

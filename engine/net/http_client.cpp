#include "engine/net/http_client.h"

#include <algorithm>
#include <optional>

#include <curl/curl.h>

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace Orvane {
namespace {

using SteadyClock = std::chrono::steady_clock;

// A longer gap between two looks at the network is the game's own stall, and is not held against the server.
constexpr SteadyClock::duration kLongestGap = std::chrono::seconds(1);
// Keeps a fast download from holding up a frame.
constexpr int kMostReadsPerFrame = 16;
constexpr int kWaitSliceMilliseconds = 20;

template <auto Free>
struct FreedBy {
  void operator()(auto* pointer) const { Free(pointer); }
};

CURLM* NewMultiHandle() {
  [[maybe_unused]] static const CURLcode initialized = curl_global_init(CURL_GLOBAL_DEFAULT);
  return curl_multi_init();
}

}  // namespace

// One request or stream, from the queue to its delivery.
class HttpClient::Transfer {
 public:
  Transfer(HttpRequest request, Task<HttpResponse> task) : request(std::move(request)), task(std::move(task)) {}
  Transfer(HttpRequest request, HttpStream& stream) : request(std::move(request)), stream(&stream) {}
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() {
    if (easy) curl_multi_remove_handle(multi, easy.get());
  }

  bool IsStream() const { return !task; }
  bool HasEnded() const { return result.has_value(); }
  bool IsAwaited() const { return !HasEnded() && !flowing; }
  // Nobody wants to hear any more of it.
  bool IsSpent() const { return task ? task->IsDone() : !stream; }

  void Start(CURLM* multiHandle) {
    if (easy || HasEnded()) return;
    multi = multiHandle;
    easy.reset(curl_easy_init());
    if (!easy) return End(CURLE_FAILED_INIT);
    Configure();
    if (curl_multi_add_handle(multi, easy.get()) != CURLM_OK) End(CURLE_FAILED_INIT);
  }

  void End(CURLcode code) {
    result = code;
    if (easy) curl_multi_remove_handle(multi, easy.get());
  }

  // Accounts for the time since the last call, and tells whether the server was heard in it.
  bool Watch(SteadyClock::duration elapsed) {
    if (std::exchange(heard, false)) {
      silence = {};
      return true;
    }
    if (easy && IsAwaited() && (silence += elapsed) > request.timeout) End(CURLE_OPERATION_TIMEDOUT);
    return false;
  }

  void Deliver() {
    if (IsStream()) return DeliverToStream();
    if (result == CURLE_OK) {
      task->Complete({Status(), std::move(received)});
    } else if (result) {
      task->Fail(curl_easy_strerror(*result));
    }
  }

 private:
  void Configure() {
    const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(easy.get(), option, value); };
    set(CURLOPT_URL, request.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_TCP_KEEPALIVE, 1L);
    set(CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
    set(CURLOPT_PRIVATE, this);
    set(CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    set(CURLOPT_WRITEDATA, this);
    // curl sends a request again, on a connection of its own, when one that it reused closes without a word: the server
    // may have closed it while idle, or may have carried the request out and lost its answer. A POST, which the
    // server's functions are, must not be carried out twice, so it never goes over a connection that may have gone.
    if (request.method == "POST") set(CURLOPT_FRESH_CONNECT, 1L);
    if (!request.body.empty() || (request.method != "GET" && request.method != "DELETE")) {
      set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
      set(CURLOPT_POSTFIELDS, request.body.data());
    }

    // Without this, curl asks leave before it sends a large body, which costs a round trip.
    AddHeader("Expect:");
    for (const auto& [name, value] : request.headers) AddHeader(name + ": " + value);
    set(CURLOPT_HTTPHEADER, headers.get());
  }

  static std::string HostsWithoutProxy() {
    const char* usersOwn = std::getenv("no_proxy");
    if (!usersOwn) usersOwn = std::getenv("NO_PROXY");
    if (usersOwn && usersOwn == std::string_view("*")) return usersOwn;
    return fmt::format("localhost,127.0.0.0/8,::1,{}", usersOwn ? usersOwn : "");
  }

  void AddHeader(const std::string& line) { headers.reset(curl_slist_append(headers.release(), line.c_str())); }

  static std::size_t OnBody(char* bytes, std::size_t, std::size_t count, void* transfer) {
    Transfer& self = *static_cast<Transfer*>(transfer);
    self.heard = true;
    if (self.IsStream()) {
      if (self.HasErrorStatus()) return CURL_WRITEFUNC_ERROR;
      self.flowing = true;
    }
    self.received.append(bytes, count);
    return count;
  }

  int Status() const {
    long status = 0;
    if (easy) curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
  }

  bool HasErrorStatus() const { return Status() >= 300; }

  void DeliverToStream() {
    if (stream && !received.empty()) Log::Guard("HTTP stream", [&] { stream->onData(std::exchange(received, {})); });
    if (stream && HasEnded()) Log::Guard("HTTP stream", [&] { std::exchange(stream, {})->onEnd(StreamEnd()); });
  }

  HttpStreamEnd StreamEnd() const {
    using enum HttpStreamEnd::Reason;
    if (HasErrorStatus()) return {HttpError, Status(), fmt::format("HTTP status {}", Status())};
    if (result != CURLE_OK) return {NetworkError, Status(), curl_easy_strerror(*result)};
    return {EndOfContent, Status()};
  }

  HttpRequest request;
  std::optional<Task<HttpResponse>> task;
  Handle<HttpStream> stream;

  CURLM* multi = nullptr;
  std::unique_ptr<curl_slist, FreedBy<curl_slist_free_all>> headers;
  std::unique_ptr<CURL, FreedBy<curl_easy_cleanup>> easy;

  std::string received;
  std::optional<CURLcode> result;
  SteadyClock::duration silence{};
  bool heard = false;
  // A stream that has had its first bytes.
  bool flowing = false;
};

struct HttpClient::Transfers {
  std::unique_ptr<CURLM, FreedBy<curl_multi_cleanup>> multi{NewMultiHandle()};
  // Oldest first. Shared, since a handler may change the list while its own transfer is being delivered.
  std::vector<std::shared_ptr<Transfer>> all;
  SteadyClock::time_point lastAdvance;

  void DropSpent() {
    std::erase_if(all, [](const auto& transfer) { return transfer->IsSpent(); });
  }
};

HttpClient::HttpClient(World& world) : loop(world.GetMainLoop()), transfers(std::make_unique<Transfers>()) {
  world.On(Phase::Input, {this, &HttpClient::Poll});
}

HttpClient::~HttpClient() = default;

Task<HttpResponse> HttpClient::Send(HttpRequest request) {
  requestSent(request);
  Task<HttpResponse> task(loop);
  Add(std::make_shared<Transfer>(std::move(request), task));
  return task;
}

std::unique_ptr<HttpStream> HttpClient::OpenStream(HttpRequest request) {
  auto stream = std::make_unique<HttpStream>();
  Add(std::make_shared<Transfer>(std::move(request), *stream));
  return stream;
}

bool HttpClient::Busy() const {
  return std::ranges::any_of(transfers->all, [](const auto& transfer) {
    return !transfer->IsSpent() && (!transfer->IsStream() || transfer->IsAwaited());
  });
}

void HttpClient::WaitUntilIdle() {
  transfers->DropSpent();
  ReadAvailable();
  for (const auto& transfer : transfers->all) {
    transfer->Start(transfers->multi.get());
    while (transfer->IsAwaited()) {
      curl_multi_poll(transfers->multi.get(), nullptr, 0, kWaitSliceMilliseconds, nullptr);
      ReadAvailable();
    }
  }
}

void HttpClient::Add(std::shared_ptr<Transfer> transfer) {
  // Brings the others' silence up to date, so that the newcomer is not charged for the time before it came.
  Advance();
  transfers->all.push_back(std::move(transfer));
  if (lockstep) return;
  // Sending now rather than at the next poll saves a frame.
  transfers->all.back()->Start(transfers->multi.get());
  Advance();
}

void HttpClient::Poll() {
  transfers->DropSpent();
  if (transfers->all.empty()) return;
  if (lockstep) {
    WaitUntilIdle();
  } else {
    for (const auto& transfer : transfers->all) transfer->Start(transfers->multi.get());
    ReadAvailable();
  }

  // What ends during the delivery, because a handler sent something, waits for the next frame and its streams.
  std::vector<std::shared_ptr<Transfer>> due;
  std::ranges::copy_if(transfers->all, std::back_inserter(due),
                       [](const auto& transfer) { return transfer->IsStream() || transfer->HasEnded(); });
  std::ranges::stable_partition(due, &Transfer::IsStream);
  for (const auto& transfer : due) transfer->Deliver();
}

// Always looks once more after a transfer has ended: what the server sent on a stream before a reply must not be
// delivered after it.
void HttpClient::ReadAvailable() {
  for (int reads = 1;; ++reads) {
    const Progress progress = Advance();
    if (progress == Progress::None || (progress == Progress::Bytes && reads >= kMostReadsPerFrame)) return;
  }
}

HttpClient::Progress HttpClient::Advance() {
  int count = 0;
  curl_multi_perform(transfers->multi.get(), &count);

  Progress progress = Progress::None;
  while (const CURLMsg* message = curl_multi_info_read(transfers->multi.get(), &count)) {
    Transfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    transfer->End(message->data.result);
    progress = Progress::Ended;
  }

  const auto now = SteadyClock::now();
  const auto elapsed = std::min(now - std::exchange(transfers->lastAdvance, now), kLongestGap);
  for (const auto& transfer : transfers->all) {
    if (transfer->Watch(elapsed)) progress = std::max(progress, Progress::Bytes);
  }
  return progress;
}

}  // namespace Orvane

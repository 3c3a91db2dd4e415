/*
 * Runs the HTTP client against real servers on the loopback address and checks what its tasks and
 * streams report. The fixture's server answers with an echo, a counter, a slow stream and a
 * picture, while the client makes progress as the tests step the world. Finish() and ReadStream()
 * do that stepping until a task or stream is over. Two further servers misbehave on purpose, one
 * by dropping an answer and one by showing a certificate it signed itself. Tests in lockstep mode
 * count frames instead of waiting.
 */
#include "engine/net/http_client.h"

#include <atomic>
#include <mutex>
#include <thread>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/x509.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/graphics/sprite.h"
#include "engine/net/sprite_download.h"
#include "engine/scene/world.h"
#include "tests/engine/net/serving.h"

namespace Orvane {
namespace {

using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::Serving;
using Reason = HttpStreamEnd::Reason;

class HttpClientTest : public testing::Test {
 protected:
  HttpClientTest() {
    const auto echo = [this](const Request& request, Response& response) {
      if (request.has_param("slow")) std::this_thread::sleep_for(150ms);
      if (request.has_param("status")) response.status = std::stoi(request.get_param_value("status"));
      // Sent with every status, so that a client that followed redirects would end at a plain echo
      // with status 200 and fail the 302 case.
      response.set_header("Location", "/echo");
      response.body = fmt::format("{} {} {}", request.method, request.get_header_value("X-Note"), request.body);
      // Counted once the body is ready, so /count tells how many echoes were finished before it
      // was asked.
      ++answered;
    };
    server.Get("/echo", echo).Put("/echo", echo).Post("/echo", echo).Patch("/echo", echo).Delete("/echo", echo);
    server.Get("/count", [this](const Request&, Response& response) { response.body = std::to_string(answered); });
    server.Get("/stream", [](const Request& request, Response& response) {
      const bool cut = request.has_param("cut");
      // The provider runs after this handler has returned, so it holds its own copy of the flag.
      // Returning false without done() breaks the connection off before the closing chunk.
      response.set_chunked_content_provider("text/plain", [cut](std::size_t, httplib::DataSink& sink) {
        sink.write("one ", 4);
        std::this_thread::sleep_for(300ms);
        sink.write("two", 3);
        if (!cut) sink.done();
        return !cut;
      });
    });
    server.Get("/picture",
               [](const Request&, Response& response) { response.body = "P6 2 1 255\n\x10\x20\x30\x40\x50\x60"; });
    // Each connection serves one request and is then closed.
    server.set_keep_alive_max_count(1);
    // Starts listening only now that the routes are in place.
    serving.emplace(server);
  }

  // Steps the world until the condition holds. The deadline turns a lost answer into a test
  // failure instead of a hang.
  void RunUntil(FunctionRef<bool()> condition) {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("Waited in vain");
      world.Step();
      std::this_thread::sleep_for(1ms);
    }
  }

  // A faulted task counts as done too, so callers check for failure on the task they get back.
  template <class T>
  Task<T> Finish(Task<T> task) {
    RunUntil([&] { return task.IsDone(); });
    return task;
  }

  // The handlers are attached before the first step, and the local handle keeps the stream open
  // until its end has been heard. The text holds whatever came before that end, even a failed one.
  std::pair<std::string, HttpStreamEnd> ReadStream(HttpRequest request) {
    std::string text;
    std::optional<HttpStreamEnd> end;
    const auto stream = http.OpenStream(std::move(request));
    stream->onData = [&](std::string_view bytes) { text += bytes; };
    stream->onEnd = [&](const HttpStreamEnd& how) { end = how; };
    RunUntil([&] { return end.has_value(); });
    return {text, *end};
  }

  std::string Url(std::string_view path) const { return serving->Url(path); }

  // Written on the server's threads, hence atomic.
  std::atomic<int> answered = 0;
  httplib::Server server;
  // Declared after the server so that it is destroyed first and stops the listening before the
  // server goes.
  std::optional<Serving> serving;
  World world;
  HttpClient& http = world.Get<HttpClient>();
};

TEST_F(HttpClientTest, SendsVerbHeadersAndBody) {
  // The length given for "a\0b" keeps the zero byte, which a plain literal would end at. The
  // 300,000 characters test a body far larger than one read.
  const std::pair<std::string, std::string> cases[] = {
      {"GET", ""}, {"DELETE", ""}, {"POST", ""}, {"PATCH", std::string("a\0b", 3)}, {"PUT", std::string(300'000, 'x')}};
  for (const auto& [method, body] : cases) {
    const auto task = http.Send({method, Url("/echo"), {{"X-Note", "hello"}, {"Content-Type", "text/plain"}}, body});
    EXPECT_FALSE(task.IsDone());
    EXPECT_TRUE(http.Busy());
    // Compared as a bool so that a failure prints the method and not the whole body.
    EXPECT_TRUE(Finish(task).Result().body == method + " hello " + body) << method;
  }
  EXPECT_FALSE(http.Busy());
}

// Answers its first request and cuts off every later one unanswered, as a server that carried it out and lost its
// answer. Counts the requests that it took.
class Forgetful {
 public:
  Forgetful() : listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // Port 0 lets the system choose a free port, which getsockname() reads back below.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    bind(listener, reinterpret_cast<sockaddr*>(&address), length);
    listen(listener, 8);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    // Started last, when the socket listens and the port is known.
    acceptor = std::jthread([this] {
      for (int connection; (connection = accept(listener, nullptr, nullptr)) >= 0;) {
        const std::lock_guard lock(mutex);
        connections.push_back(connection);
        talks.emplace_back([this, connection] { Talk(connection); });
      }
    });
  }
  ~Forgetful() {
    // The order matters. Shutting the listener down ends accept(), and joining the acceptor means
    // that no connection can be added any more. Shutting the connections down ends each recv(),
    // and clearing the talks joins their threads. Only then are the descriptors closed, so no
    // thread can use a number that the system has given to something else.
    shutdown(listener, SHUT_RDWR);
    acceptor.join();
    const std::lock_guard lock(mutex);
    for (const int connection : connections) shutdown(connection, SHUT_RDWR);
    talks.clear();
    for (const int connection : connections) close(connection);
    close(listener);
  }

  std::string Url() const { return fmt::format("http://127.0.0.1:{}/", port); }

  std::atomic<int> taken = 0;

 private:
  // Requests without a body.
  void Talk(int connection) {
    std::string heard;
    for (;;) {
      char bytes[512];
      const ssize_t count = recv(connection, bytes, sizeof bytes, 0);
      if (count <= 0) return;
      heard.append(bytes, count);
      // A request may arrive in pieces or together with the next, so the text is gathered and cut
      // at each blank line.
      for (std::size_t end; (end = heard.find("\r\n\r\n")) != std::string::npos; heard.erase(0, end + 4)) {
        ++taken;
        // exchange() returns the old value, so exactly one request finds false and gets an answer,
        // even across connections.
        if (answered.exchange(true)) return void(shutdown(connection, SHUT_RDWR));
        constexpr std::string_view kAnswer = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
        // The flag keeps a client that has already gone from ending the process with SIGPIPE.
        send(connection, kAnswer.data(), kAnswer.size(), MSG_NOSIGNAL);
      }
    }
  }

  int listener;
  int port = 0;
  std::atomic<bool> answered = false;
  std::mutex mutex;
  std::vector<int> connections;
  std::vector<std::jthread> talks;
  std::jthread acceptor;
};

// A function of the server that ran and lost its answer must not run again: the request fails instead, and whoever
// sent it decides.
TEST_F(HttpClientTest, APostWhoseAnswerIsLostIsNotSentAgain) {
  Forgetful server;
  ASSERT_EQ(Finish(http.Send({.url = server.Url()})).Result().body, "ok");
  const auto task = Finish(http.Send({.method = "POST", .url = server.Url()}));
  EXPECT_TRUE(task.IsFaulted());
  // One GET and one POST. A POST sent a second time would make it 3.
  EXPECT_EQ(server.taken, 2);
}

TEST_F(HttpClientTest, ErrorStatusesAndRedirectsAreAnswers) {
  for (const int status : {302, 404, 500}) {
    const HttpResponse response = Finish(http.Send({.url = Url(fmt::format("/echo?status={}", status))})).Result();
    EXPECT_EQ(response.status, status);
    EXPECT_FALSE(response.IsSuccess());
    // The method and two spaces, as both the note and the body are empty.
    EXPECT_EQ(response.body, "GET  ");
  }
}

TEST_F(HttpClientTest, FaultsWithoutAnAnswerAndKeepsTheUrlToItself) {
  // Four ways to get no answer: a port where no server is expected, a timeout of 20 ms against a
  // reply that takes 150 ms, a scheme other than HTTP, and text that is no URL.
  const HttpRequest requests[] = {{.url = "http://127.0.0.1:1/?auth=SECRET"},
                                  {.url = Url("/echo?slow&auth=SECRET"), .timeout = 20ms},
                                  {.url = "file:///etc/passwd?auth=SECRET"},
                                  {.url = "no url SECRET"}};
  http.SetLockstep(true);
  for (const HttpRequest& request : requests) {
    const auto task = Finish(http.Send(request));
    EXPECT_TRUE(task.IsFaulted()) << request.url;
    EXPECT_THAT(task.ErrorMessage(), testing::Not(HasSubstr("SECRET")));
  }
}

TEST_F(HttpClientTest, LoopbackGoesThroughNoProxy) {
  // A request that did go through this proxy would fail. The exceptions are cleared so that
  // leaving loopback out has to be the client's own doing.
  setenv("http_proxy", "http://127.0.0.1:1", 1);
  unsetenv("no_proxy");
  unsetenv("NO_PROXY");
  EXPECT_TRUE(Finish(http.Send({.url = Url("/echo")})).Succeeded());
  // The environment belongs to the whole process, so later tests would see the proxy too.
  unsetenv("http_proxy");
}

TEST_F(HttpClientTest, RefusesACertificateThatNobodyVouchesFor) {
  const std::shared_ptr<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::shared_ptr<X509> certificate(X509_new(), X509_free);
  // Valid from a minute ago for ten minutes from now, so the dates give no cause for refusal.
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 600);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  // Issuer and subject are the same and the key signs its own certificate, so no known authority
  // stands behind it. Signing comes last because it covers the fields set before.
  X509_set_issuer_name(certificate.get(), name);
  X509_set_pubkey(certificate.get(), key.get());
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  httplib::SSLServer impostor(certificate.get(), key.get());
  const Serving secure(impostor);

  EXPECT_THAT(Finish(http.Send({.url = secure.Url("/", "https")})).ErrorMessage(), HasSubstr("certificate"));
}

TEST_F(HttpClientTest, AStreamMayFallSilentOnceItFlows) {
  // The server pauses 300 ms between its two pieces, longer than the timeout, which therefore must
  // not apply once data has come.
  const auto [text, end] = ReadStream({.url = Url("/stream"), .timeout = 200ms});
  EXPECT_EQ(text, "one two");
  EXPECT_EQ(end.reason, Reason::EndOfContent);
}

TEST_F(HttpClientTest, AStreamTellsAnErrorStatusFromALostConnection) {
  const auto [refusal, refused] = ReadStream({.url = Url("/echo?status=403")});
  // The echo did send a body, but the body of an error status is not passed on as stream data.
  EXPECT_EQ(refusal, "");
  EXPECT_EQ(refused.reason, Reason::HttpError);
  EXPECT_EQ(refused.status, 403);

  const auto [text, cut] = ReadStream({.url = Url("/stream?cut")});
  EXPECT_EQ(text, "one two");
  EXPECT_EQ(cut.reason, Reason::NetworkError);
  EXPECT_EQ(ReadStream({.url = "http://127.0.0.1:1"}).second.reason, Reason::NetworkError);
}

TEST_F(HttpClientTest, AStreamCanBeReplacedFromItsOwnHandler) {
  http.SetLockstep(true);
  std::vector<std::string> heard;
  auto stream = http.OpenStream({.url = Url("/echo")});
  stream->onEnd = [&] { heard.push_back("first ended"); };
  stream->onData = [&] {
    // Assigning drops the first stream while its own handler is still running. Its end must then
    // go unheard, and the new stream has no data handler, so this happens once.
    stream = http.OpenStream({.url = Url("/echo")});
    stream->onEnd = [&] { heard.push_back("second ended"); };
  };
  for (int frame = 0; frame < 4; ++frame) world.Step();
  EXPECT_THAT(heard, ElementsAre("second ended"));
}

TEST_F(HttpClientTest, InLockstepEverythingTakesOneFrameAndKeepsItsOrder) {
  http.SetLockstep(true);
  std::vector<std::string> heard;
  const auto note = [&](const Task<HttpResponse>& task) { heard.push_back(task.Result().body); };
  http.Send({.url = Url("/echo?slow")}).ContinueWith(note);
  // Cancelled before any step, so it must not reach the counter.
  http.Send({.url = Url("/echo")}).Cancel();
  http.Send({.url = Url("/count")}).ContinueWith(note);
  const auto stream = http.OpenStream({.url = Url("/stream")});
  stream->onData = [&](std::string_view bytes) { heard.emplace_back(bytes); };

  world.Step();
  // The stream is heard before the tasks although it was opened last. The count is 1 because
  // /count is asked only after the slow echo has finished, and the cancelled one never adds to it.
  EXPECT_THAT(heard, ElementsAre(testing::StartsWith("one "), "GET  ", "1"));
  EXPECT_FALSE(http.Busy());
}

TEST_F(HttpClientTest, DownloadsAPicture) {
  EXPECT_EQ(Finish(DownloadSprite(world, {.url = Url("/picture")})).Result()->size, Vec2(2, 1));
  // The echo succeeds but its text cannot be read as an image, while the next address has no route
  // at all.
  EXPECT_THAT(Finish(DownloadSprite(world, {.url = Url("/echo")})).ErrorMessage(), HasSubstr("not a picture"));
  EXPECT_THAT(Finish(DownloadSprite(world, {.url = Url("/missing")})).ErrorMessage(), HasSubstr("404"));
}

}  // namespace
}  // namespace Orvane

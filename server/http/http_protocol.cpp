#include "server/http/http_protocol.h"

#include <algorithm>
#include <array>
#include <optional>

#include <httplib.h>

#include "server/http/api.h"

namespace Orvane::Server {
namespace {

// The library matches the path and some headers with std::regex, which takes most of a kilobyte of stack for each
// character. At its own limit of 8192 that overflows a small stack, and ends the process.
constexpr size_t kMaxHeadLineBytes = 1024;

// A socket that gives each request an allowance of bytes, since the library limits neither headers nor chunked bodies.
class SocketStream : public httplib::Stream {
 public:
  explicit SocketStream(int descriptor) : descriptor(descriptor) {}

  void BeginRequest() {
    allowance = 2 * kMaxBodyBytes;
    headLineBytes = 0;
  }
  void BeginBody() { headLineBytes.reset(); }

  ssize_t read(char* into, size_t size) override {
    if (allowance == 0) return -1;
    while (unread.empty()) {
      const ssize_t received = recv(descriptor, buffer.data(), buffer.size(), 0);
      if (received < 0 && errno == EINTR) continue;
      if (received <= 0) return received;
      unread = {buffer.data(), static_cast<size_t>(received)};
    }
    size = unread.copy(into, std::min(size, allowance));
    unread.remove_prefix(size);
    allowance -= size;
    if (!HeadLinesFit({into, size})) {
      // An early end, unlike an error, makes the library answer that it did not understand.
      allowance = 0;
      return 0;
    }
    return static_cast<ssize_t>(size);
  }

  ssize_t write(const char* from, size_t size) override {
    for (std::string_view rest(from, size); !rest.empty();) {
      const ssize_t sent = send(descriptor, rest.data(), rest.size(), MSG_NOSIGNAL);
      if (sent < 0 && errno != EINTR) return -1;
      if (sent > 0) rest.remove_prefix(static_cast<size_t>(sent));
    }
    return static_cast<ssize_t>(size);
  }

  bool is_readable() const override { return true; }
  bool is_writable() const override { return true; }
  void get_remote_ip_and_port(std::string&, int&) const override {}
  void get_local_ip_and_port(std::string&, int&) const override {}
  socket_t socket() const override { return descriptor; }

 private:
  bool HeadLinesFit(std::string_view bytes) {
    if (!headLineBytes) return true;
    for (const char byte : bytes) {
      headLineBytes = byte == '\n' ? 0 : *headLineBytes + 1;
      if (*headLineBytes > kMaxHeadLineBytes) return false;
    }
    return true;
  }

  int descriptor;
  std::array<char, 8192> buffer;
  std::string_view unread;
  size_t allowance = 0;
  // Of the line that is being read; none in the body.
  std::optional<size_t> headLineBytes;
};

// Switches off what the library would do unasked: unpack forms and archives of any size, compress or slice replies,
// and wait for the connection to close when a request has no body.
void KeepPlain(httplib::Request& request) {
  for (const char* header : {"Content-Type", "Content-Encoding", "Accept-Encoding"}) request.headers.erase(header);
  request.ranges.clear();
  if (!request.has_header("Content-Length") && !request.has_header("Transfer-Encoding")) {
    request.set_header("Content-Length", "0");
  }
}

Request Translate(const httplib::Request& http) {
  constexpr std::string_view kBearer = "Bearer ";
  const std::string authorization = http.get_header_value("Authorization");
  const bool patch = http.method == "POST" && http.get_header_value("X-HTTP-Method-Override") == "PATCH";
  return {
      .method = patch ? "PATCH" : http.method,
      .path = http.path,
      .token = authorization.starts_with(kBearer) ? authorization.substr(kBearer.size()) : http.get_param_value("auth"),
      .body = http.body,
      .wantsStream = http.get_header_value("Accept").find("text/event-stream") != std::string::npos};
}

void Fill(httplib::Response& http, Reply reply, std::stop_token stop = {}) {
  http.status = reply.status;
  if (!reply.stream) return http.set_content(reply.body, reply.contentType);

  http.set_header("Cache-Control", "no-cache");
  http.set_chunked_content_provider(
      reply.contentType,
      [stream = reply.stream, stop](size_t, httplib::DataSink& sink) {
        stream->Serve([&](std::string_view events) { return sink.write(events.data(), events.size()); }, stop);
        sink.done();
        return true;
      },
      [stream = reply.stream](bool) { stream->Close(); });
}

// Only the library's reading and writing of messages is used. Its own connection loop polls idle clients, takes
// seconds to stop, and has too few threads for open streams.
class Codec : public httplib::Server {
 public:
  Codec(Api& api, int descriptor, std::stop_token stop) : socket(descriptor) {
    const Handler answer = [this, &api, stop](const httplib::Request& request, httplib::Response& response) {
      understood = true;
      Fill(response, api.Handle(Translate(request)), stop);
      if (api.losingReplies) shutdown(socket.socket(), SHUT_RDWR);
    };
    Get(".*", answer).Post(".*", answer).Put(".*", answer).Patch(".*", answer).Delete(".*", answer);
    set_error_handler([this](const httplib::Request&, httplib::Response& response) {
      if (understood) return;
      response.set_header("Connection", "close");
      Fill(response, Reply::Of(response.status == 413 ? TooLarge() : BadRequest("The request is not understood.")));
    });
    set_payload_max_length(kMaxBodyBytes);
    // Without a socket here, the library believes that it is shutting down and sends no stream.
    svr_sock_ = descriptor;
  }

  // False when the connection is over. After a request that was not understood, nobody knows where the next begins.
  bool AnswerRequest() {
    bool closed = false;
    understood = false;
    socket.BeginRequest();
    const auto afterHead = [this](httplib::Request& request) {
      socket.BeginBody();
      KeepPlain(request);
    };
    return process_request(socket, false, closed, afterHead) && understood && !closed;
  }

 private:
  SocketStream socket;
  bool understood = false;
};

}  // namespace

void ServeHttp(Api& api, int socket, std::stop_token stop) {
  Codec codec(api, socket, stop);
  while (!stop.stop_requested() && codec.AnswerRequest()) {
  }
}

}  // namespace Orvane::Server

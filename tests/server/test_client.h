// Plain clients of the backend that share no code with the game's, for the server's tests and its benchmark.
#pragma once

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>

#include <httplib.h>
#include <nlohmann/json.hpp>
#include <poll.h>

#include "server/common/descriptor.h"
#include "server/common/json.h"

namespace Orvane::Server {

inline constexpr std::chrono::milliseconds kPatience{10'000};

struct Answer {
  Json Body() const { return Json::parse(text); }
  std::string ErrorCode() const { return Body().at("error").at("code"); }

  // 0 when the connection failed.
  int status = 0;
  std::string text;
};

// A connection that sends and receives bytes exactly as they are.
class RawConnection {
 public:
  RawConnection(int port, std::string_view bytes) : socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    if (connect(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
      throw std::runtime_error("Cannot connect");
    }
    Send(bytes);
  }

  // False once the server has closed the connection.
  bool Send(std::string_view bytes) {
    return send(socket.Get(), bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
  }

  // What comes before the next `end`. Nothing when the connection ends, or stays silent for too long.
  std::optional<std::string> ReadUntil(std::string_view end, std::chrono::milliseconds patience = kPatience) {
    while (received.find(end) == std::string::npos) {
      pollfd readable{socket.Get(), POLLIN};
      if (poll(&readable, 1, static_cast<int>(patience.count())) <= 0) return std::nullopt;
      char buffer[16384];
      const ssize_t count = recv(socket.Get(), buffer, sizeof buffer, 0);
      ended = count <= 0;
      if (ended) return std::nullopt;
      received.append(buffer, count);
    }
    std::string before = received.substr(0, received.find(end));
    received.erase(0, before.size() + end.size());
    return before;
  }

  // Skips whatever is still to come.
  bool AwaitEnd() { return !ReadUntil(std::string_view("\0", 1)) && ended; }

 private:
  Descriptor socket;
  std::string received;
  bool ended = false;
};

class EventStream {
 public:
  EventStream(int port, const std::string& target)
      : connection(port, "GET " + target + " HTTP/1.1\r\nAccept: text/event-stream\r\nAccept-Encoding: gzip\r\n\r\n"),
        head(connection.ReadUntil("\r\n\r\n").value()) {}

  int Status() const { return std::stoi(head.substr(head.find(' '))); }
  bool AwaitEnd() { return connection.AwaitEnd(); }

  // The next event as its name, a blank and its data; empty when none comes. Throws unless it is framed exactly.
  std::string Next(std::chrono::milliseconds patience = kPatience) {
    std::string event = connection.ReadUntil("\n\n", patience).value_or("");
    if (event.empty()) return event;
    // The size line of a chunk can only come between events.
    if (const auto sizeLine = event.rfind("\r\n"); sizeLine != std::string::npos) event.erase(0, sizeLine + 2);
    const auto data = event.find("\ndata: ");
    if (!event.starts_with("event: ") || data == std::string::npos || std::ranges::count(event, '\n') != 1) {
      throw std::runtime_error("Badly framed event: " + event);
    }
    return event.replace(data, 7, " ").substr(7);
  }

  // Like Next, but only an event that has arrived already.
  std::string Arrived() { return Next(std::chrono::milliseconds(0)); }

 private:
  RawConnection connection;
  std::string head;
};

// One device. In a database path, "~" stands for the signed-in player's own node.
class TestClient {
 public:
  explicit TestClient(int port) : port(port), http("127.0.0.1", port) {
    http.set_keep_alive(true);
    http.set_tcp_nodelay(true);
    http.set_url_encode(false);
    http.set_read_timeout(kPatience);
  }

  static TestClient Guest(int port) {
    TestClient client(port);
    client.Authenticate("guest");
    return client;
  }

  Answer Send(const std::string& method, const std::string& target, const std::string& body = "",
              httplib::Headers headers = {}) {
    httplib::Request request;
    request.method = method;
    request.path = target;
    request.body = body;
    request.headers = std::move(headers);
    if (target.find("?auth=") == std::string::npos) request.set_header("Authorization", "Bearer " + token);
    const auto result = http.send(request);
    return result ? Answer{result->status, result->body} : Answer{};
  }

  // Takes over the session, when the answer holds one.
  Answer Authenticate(const std::string& action, const Json& body = Json::object()) {
    const Answer answer = Send("POST", "/auth/" + action, body.dump());
    if (const Json session = answer.Body(); session.contains("idToken")) {
      token = session["idToken"];
      refreshToken = session["refreshToken"];
      uid = session["user"]["uid"];
    }
    return answer;
  }

  std::string Node(const std::string& path) const {
    return path.starts_with('~') ? "users/" + uid + path.substr(1) : path;
  }
  std::string Url(const std::string& path) const { return "/solitaire/" + Node(path) + ".json?auth=" + token; }

  Answer Rest(const std::string& method, const std::string& path, const std::string& body = "") {
    return Send(method, Url(path), body);
  }
  Json Get(const std::string& path) { return Rest("GET", path).Body(); }
  EventStream Listen(const std::string& path = "~") const { return {port, Url(path)}; }

  Answer TryCall(const std::string& function, const std::string& arguments = "{}") {
    return Send("POST", "/functions/solitaire/" + function, arguments);
  }
  Json Call(const std::string& function, const Json& arguments = Json::object()) {
    return TryCall(function, arguments.dump()).Body().at("r");
  }

  std::string uid;
  std::string token;
  std::string refreshToken;

 private:
  int port;
  httplib::Client http;
};

}  // namespace Orvane::Server

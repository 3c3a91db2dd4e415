// Runs a server on a free port for as long as it lives.
#pragma once

#include <string>
#include <string_view>
#include <thread>

#include <fmt/core.h>
#include <httplib.h>

namespace Orvane::Testing {

class Serving {
 public:
  explicit Serving(httplib::Server& server)
      : server(server), port(server.bind_to_any_port("127.0.0.1")), thread([&server] { server.listen_after_bind(); }) {
    while (!server.is_running()) std::this_thread::yield();
  }
  ~Serving() { server.stop(); }

  std::string Url(std::string_view path, std::string_view scheme = "http") const {
    return fmt::format("{}://127.0.0.1:{}{}", scheme, port, path);
  }

 private:
  httplib::Server& server;
  int port;
  std::jthread thread;
};

}  // namespace Orvane::Testing

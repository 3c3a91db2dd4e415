/*
 * Binds a port on construction, and between Start and Stop accepts clients on it and runs their
 * connections on one event loop. The bound socket belongs to HttpServer and outlasts each run,
 * while a Running holds what a single run needs. Each accepted client becomes a Connection, which
 * starts if the hub admits it and is turned away otherwise. Stopping has a fixed order: accepting
 * ends, connections are cut, requests finish, and the threads go last.
 */
#include "server/http/http_server.h"

#include <future>
#include <system_error>
#include <thread>
#include <vector>

#include <boost/asio/basic_socket_acceptor.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/strand.hpp>
#include <fmt/format.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include "server/backend_server.h"
#include "server/http/connection.h"

namespace Orvane::Server {
namespace {

namespace asio = boost::asio;
using boost::system::error_code;

using Acceptor = asio::basic_socket_acceptor<asio::generic::stream_protocol>;

// Out of descriptors, say: waiting a moment lets some close.
constexpr std::chrono::milliseconds kPauseAfterFailure{10};

StartError Unavailable(const std::string& host, int port, std::string_view why) {
  return {StartError::Reason::AddressUnavailable, fmt::format("Cannot listen on {} port {}: {}.", host, port, why)};
}

// Reads errno, so call it before anything else can overwrite it.
std::string LastError() { return std::generic_category().message(errno); }

// Tries only the first address that the host resolves to. The socket is bound but does not listen
// yet, so the port is held while clients are refused.
Descriptor Bind(const std::string& host, int port) {
  const addrinfo hints{.ai_flags = AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  if (const int error = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found)) {
    throw Unavailable(host, port, gai_strerror(error));
  }
  const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> address(found, freeaddrinfo);

  Descriptor bound(socket(address->ai_family, SOCK_STREAM | SOCK_CLOEXEC, 0));
  const int on = 1;
  setsockopt(bound.Get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  if (bind(bound.Get(), address->ai_addr, address->ai_addrlen) != 0) throw Unavailable(host, port, LastError());
  return bound;
}

sockaddr_in6 AddressOf(int socket) {
  // Both families begin alike, and the IPv6 one is the larger.
  sockaddr_in6 address{};
  socklen_t size = sizeof address;
  getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
  return address;
}

// The client's address without its port, so that its connections count together.
std::string SourceOf(const Socket& socket) {
  error_code error;
  const auto endpoint = socket.remote_endpoint(error);
  if (error) return "";
  char host[NI_MAXHOST] = "";
  getnameinfo(endpoint.data(), static_cast<socklen_t>(endpoint.size()), host, sizeof host, nullptr, 0, NI_NUMERICHOST);
  return host;
}

}  // namespace

struct HttpServer::Running {
  Running(Api& api, int listening) : hub(api), acceptor(asio::make_strand(io)), pause(acceptor.get_executor()) {
    const sockaddr_in6 address = AddressOf(listening);
    acceptor.assign(asio::generic::stream_protocol(address.sin6_family, IPPROTO_TCP), dup(listening));
    Accept();
    // Even a limit of 0 or less gives one thread, without which nothing would be accepted.
    const int count = std::max(1, hub.limits.ioThreads);
    for (int i = 0; i < count; ++i) threads.emplace_back([this] { io.run(); });
  }

  // Takes one client and then calls itself again, so one accept is pending at a time. The handlers
  // run on the acceptor's strand.
  void Accept() {
    acceptor.async_accept(asio::make_strand(io), [this](error_code error, Socket client) {
      if (!acceptor.is_open()) return;
      if (error) {
        pause.expires_after(kPauseAfterFailure);
        // Stop cancels this wait, which calls Accept as well; on the closed acceptor that fails,
        // and the check above ends the chain.
        pause.async_wait([this](error_code) { Accept(); });
        return;
      }
      const int on = 1;
      setsockopt(client.native_handle(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
      std::string source = SourceOf(client);
      auto connection = std::make_shared<Connection>(hub, std::move(client), std::move(source));
      hub.Admit(connection) ? connection->Start() : connection->TurnAway();
      Accept();
    });
  }

  // Must not run on an I/O thread, since it joins them all.
  void Stop() {
    std::promise<void> closed;
    // An acceptor must not be used from two threads at once, so it is closed on its strand. After
    // that no further client is admitted, and CutAll misses none.
    asio::post(acceptor.get_executor(), [&] {
      error_code ignored;
      acceptor.close(ignored);
      pause.cancel();
      closed.set_value();
    });
    closed.get_future().wait();
    hub.CutAll();
    hub.Join();
    // Only now may the loop run dry: until here it served the connections and requests that were
    // ending.
    working.reset();
    threads.clear();
  }

  // Destroyed last, since the connections that the others hold leave it when they go.
  Hub hub;
  asio::io_context io;
  asio::executor_work_guard<asio::io_context::executor_type> working = asio::make_work_guard(io);
  Acceptor acceptor;
  asio::steady_timer pause;
  std::vector<std::jthread> threads;
};

HttpServer::HttpServer(const std::string& host, int port, Api& api)
    : host(host), port(port), api(api), socket(Bind(host, port)) {
  if (port != 0) return;
  // The system takes back a port of its own choosing when listening stops, but not one that was asked for by number.
  this->port = ntohs(AddressOf(socket.Get()).sin6_port);
  // Both sockets hold the port for a moment, which SO_REUSEADDR allows while neither listens, so
  // it is never free in between.
  socket = Bind(host, this->port);
}

HttpServer::~HttpServer() { Stop(); }

void HttpServer::Start() {
  if (IsRunning()) return;
  if (listen(socket.Get(), SOMAXCONN) != 0) throw Unavailable(host, port, LastError());
  running = std::make_unique<Running>(api, socket.Get());
}

void HttpServer::Stop() {
  if (!IsRunning()) return;
  // Ends the listening of the socket itself, which the acceptor holds only a copy of.
  shutdown(socket.Get(), SHUT_RDWR);
  running->Stop();
  running.reset();
}

}  // namespace Orvane::Server

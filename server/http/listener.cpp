#include "server/http/listener.h"

#include <memory>
#include <system_error>

#include <fmt/format.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include "server/backend_server.h"

namespace Orvane::Server {
namespace {

constexpr std::size_t kMaxConnections = 1000;
constexpr timeval kSilenceLimit{.tv_sec = 120};
constexpr std::chrono::milliseconds kPauseAfterFailure{10};

StartError Unavailable(const std::string& host, int port, std::string_view why) {
  return {StartError::Reason::AddressUnavailable, fmt::format("Cannot listen on {} port {}: {}.", host, port, why)};
}

std::string LastError() { return std::generic_category().message(errno); }

template <class Value>
void SetOption(const Descriptor& socket, int level, int option, const Value& value) {
  setsockopt(socket.Get(), level, option, &value, sizeof value);
}

Descriptor Bind(const std::string& host, int port) {
  const addrinfo hints{.ai_flags = AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  if (const int error = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found)) {
    throw Unavailable(host, port, gai_strerror(error));
  }
  const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> address(found, freeaddrinfo);

  Descriptor bound(socket(address->ai_family, SOCK_STREAM | SOCK_CLOEXEC, 0));
  SetOption(bound, SOL_SOCKET, SO_REUSEADDR, 1);
  if (bind(bound.Get(), address->ai_addr, address->ai_addrlen) != 0) throw Unavailable(host, port, LastError());
  return bound;
}

int PortOf(const Descriptor& socket) {
  // The port lies at the same offset in both families.
  sockaddr_in6 address{};
  socklen_t size = sizeof address;
  getsockname(socket.Get(), reinterpret_cast<sockaddr*>(&address), &size);
  return ntohs(address.sin6_port);
}

}  // namespace

Listener::Listener(const std::string& host, int port, Conversation conversation)
    : host(host), port(port), conversation(std::move(conversation)), socket(Bind(host, port)) {
  if (port != 0) return;
  // The system takes back a port of its own choosing when listening stops, but not one that was asked for by number.
  this->port = PortOf(socket);
  socket = Bind(host, this->port);
}

void Listener::Start() {
  if (IsRunning()) return;
  if (listen(socket.Get(), SOMAXCONN) != 0) throw Unavailable(host, port, LastError());
  acceptor = std::jthread(std::bind_front(&Listener::Accept, this));
}

void Listener::Stop() {
  if (!IsRunning()) return;
  acceptor.request_stop();
  shutdown(socket.Get(), SHUT_RDWR);
  acceptor.join();
  for (Connection& connection : connections) {
    connection.thread.request_stop();
    shutdown(connection.socket.Get(), SHUT_RDWR);
  }
  connections.clear();
}

void Listener::Accept(std::stop_token stop) {
  while (!stop.stop_requested()) {
    Descriptor client(accept4(socket.Get(), nullptr, nullptr, SOCK_CLOEXEC));
    connections.remove_if([](const Connection& connection) { return connection.finished.load(); });
    if (!client && !stop.stop_requested()) std::this_thread::sleep_for(kPauseAfterFailure);
    if (!client || connections.size() >= kMaxConnections) continue;

    SetOption(client, IPPROTO_TCP, TCP_NODELAY, 1);
    SetOption(client, SOL_SOCKET, SO_RCVTIMEO, kSilenceLimit);
    SetOption(client, SOL_SOCKET, SO_SNDTIMEO, kSilenceLimit);
    Connection& connection = connections.emplace_back();
    connection.socket = std::move(client);
    try {
      connection.thread = std::jthread([this, &connection](std::stop_token token) { Converse(token, connection); });
    } catch (const std::system_error&) {
      connections.pop_back();  // Out of threads: this client is turned away, and the others go on.
    }
  }
}

void Listener::Converse(std::stop_token stop, Connection& connection) {
  try {
    conversation(connection.socket.Get(), stop);
  } catch (const std::exception&) {
    // The client learns of it by losing its connection; no other is affected.
  }
  // Not closed here: Stop might then shut down a descriptor that has been given to someone else.
  shutdown(connection.socket.Get(), SHUT_RDWR);
  connection.finished = true;
}

}  // namespace Orvane::Server

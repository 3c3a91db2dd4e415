// Accepts TCP connections and gives each a thread of its own, since a change stream holds one for hours. Nothing
// polls: an idle listener uses no processor time, and stopping takes no longer than the requests under way.
#pragma once

#include <atomic>
#include <functional>
#include <list>
#include <stop_token>
#include <string>
#include <thread>

#include "server/common/descriptor.h"

namespace Orvane::Server {

class Listener {
 public:
  // Talks to one client. On Stop its socket is shut down and its token stopped.
  using Conversation = std::function<void(int socket, std::stop_token stop)>;

  // Takes the port, or a free one for 0, and keeps it even while stopped. Throws StartError.
  Listener(const std::string& host, int port, Conversation conversation);
  ~Listener() { Stop(); }

  int Port() const { return port; }
  bool IsRunning() const { return acceptor.joinable(); }

  // Throws StartError.
  void Start();
  void Stop();

 private:
  struct Connection {
    Descriptor socket;
    std::atomic<bool> finished = false;
    std::jthread thread;
  };

  void Accept(std::stop_token stop);
  void Converse(std::stop_token stop, Connection& connection);

  std::string host;
  int port;
  Conversation conversation;
  Descriptor socket;
  // Only the acceptor touches these while it runs.
  std::list<Connection> connections;
  std::jthread acceptor;
};

}  // namespace Orvane::Server

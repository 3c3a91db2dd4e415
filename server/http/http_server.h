// Accepts TCP connections and serves them all from a few I/O threads, change streams included, so that an idle
// stream costs a socket and a few kilobytes. Nothing polls: an idle server uses no processor time, and stopping takes
// no longer than the requests under way.
#pragma once

#include <memory>
#include <string>

#include "server/common/descriptor.h"

namespace Orvane::Server {

class Api;

class HttpServer {
 public:
  // Takes the port, or a free one for 0, and keeps it even while stopped. Throws StartError. The Api must outlive it.
  HttpServer(const std::string& host, int port, Api& api);
  ~HttpServer();

  int Port() const { return port; }
  bool IsRunning() const { return running != nullptr; }

  // Throws StartError.
  void Start();
  // Cuts every connection, and waits for the requests under way.
  void Stop();

 private:
  struct Running;

  std::string host;
  int port;
  Api& api;
  Descriptor socket;
  std::unique_ptr<Running> running;
};

}  // namespace Orvane::Server

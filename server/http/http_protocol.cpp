/*
 * Serves one client on the calling thread: the loop runs until the hub is empty, which a stopped
 * token brings about by cutting the connection, and then the requests under way are waited for.
 */
#include "server/http/http_protocol.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/strand.hpp>
#include <sys/socket.h>
#include <unistd.h>

#include "server/http/connection.h"

namespace Orvane::Server {

void ServeHttp(Api& api, int socket, std::stop_token stop) {
  namespace asio = boost::asio;
  Hub hub(api);
  {
    asio::io_context io;
    auto working = asio::make_work_guard(io);
    hub.OnEmpty([&] { working.reset(); });

    sockaddr_storage address{};
    socklen_t size = sizeof address;
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
    const asio::generic::stream_protocol protocol(address.ss_family, 0);
    auto connection = std::make_shared<Connection>(hub, Socket(asio::make_strand(io), protocol, dup(socket)), "");
    if (!hub.Admit(connection)) return;
    connection->Start();
    // Dropped so that only the connection's own pending work keeps it alive while the loop runs.
    connection.reset();

    const std::stop_callback onStop(stop, [&] { hub.CutAll(); });
    io.run();
    hub.Join();
  }
}

}  // namespace Orvane::Server

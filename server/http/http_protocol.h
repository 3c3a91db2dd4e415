// HTTP/1.1 on a connected socket.
#pragma once

#include <stop_token>

namespace Orvane::Server {

class Api;

// Hands each request to the Api until the client leaves or the socket is shut down. The token ends an open stream.
void ServeHttp(Api& api, int socket, std::stop_token stop);

}  // namespace Orvane::Server

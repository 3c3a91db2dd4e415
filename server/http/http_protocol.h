// HTTP/1.1 on a socket that is connected already, for a single client.
#pragma once

#include <stop_token>

namespace Orvane::Server {

class Api;

// Hands each request to the Api until the client leaves, the connection is cut or the token is stopped, all as a
// connection of the server would. The socket stays the caller's.
void ServeHttp(Api& api, int socket, std::stop_token stop);

}  // namespace Orvane::Server

// A request that the server turns down. Throwing one rolls the transaction back and becomes the error reply, so its
// message is written for a player and never repeats a secret.
#pragma once

#include <stdexcept>
#include <string>

namespace Orvane::Server {

struct Refusal : std::runtime_error {
  Refusal(int status, const char* code, const std::string& message)
      : std::runtime_error(message), status(status), code(code) {}

  int status;
  const char* code;
};

inline Refusal BadRequest(const std::string& message) { return {400, "bad-request", message}; }
inline Refusal Forbidden() { return {403, "forbidden", "You are not allowed to do that."}; }
inline Refusal NotFound(const std::string& what) { return {404, "not-found", "There is no such " + what + "."}; }
inline Refusal TooLarge() { return {413, "too-large", "The request is too large."}; }

}  // namespace Orvane::Server

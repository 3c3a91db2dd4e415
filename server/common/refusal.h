// A request that the server turns down. Throwing one rolls the transaction back and becomes the error reply, so its
// message is written for a player and never repeats a secret.
#pragma once

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>

namespace Orvane::Server {

struct Refusal : std::runtime_error {
  Refusal(int status, const char* code, const std::string& message)
      : std::runtime_error(message), status(status), code(code) {}

  int status;
  const char* code;
  // For a refusal that passes: when to try again.
  std::chrono::seconds retryAfter{0};
};

inline Refusal BadRequest(const std::string& message) { return {400, "bad-request", message}; }
inline Refusal Forbidden() { return {403, "forbidden", "You are not allowed to do that."}; }
inline Refusal NotFound(const std::string& what) { return {404, "not-found", "There is no such " + what + "."}; }
inline Refusal TooLarge() { return {413, "too-large", "The request is too large."}; }
inline Refusal NoRoom() { return {413, "too-large", "There is no room for more saved data."}; }
inline Refusal TooManyRequests(std::chrono::seconds retryAfter) {
  Refusal refusal(429, "too-many-requests", "There have been too many attempts. Please wait a moment and try again.");
  refusal.retryAfter = std::max(retryAfter, std::chrono::seconds(1));
  return refusal;
}

}  // namespace Orvane::Server

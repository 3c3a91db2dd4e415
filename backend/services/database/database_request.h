// One request to the database, made as the signed-in user.
#pragma once

#include <stdexcept>
#include <string>

#include "backend/foundation/web/web_service.h"
#include "backend/services/authentication/user.h"

namespace Orvane::Backend {

// From this HTTP status on, the same request may succeed later.
inline constexpr int kFirstServerError = 500;

// The database answered, and said no.
class DatabaseRefusal final : public std::runtime_error {
 public:
  explicit DatabaseRefusal(int status);

  int status;
};

// False for a refusal that the same request would meet again. Any other failure may pass.
bool IsWorthRepeating(const std::exception_ptr& failure);

// Waits for a user and their token. Gives the body of the reply; no rejection's text holds the token.
IPromise<std::string> SendAsUser(UserFuture& futureUser, Handle<IWebService> webService, WebRequest request);

}  // namespace Orvane::Backend

/*
 * Sends a request once a user is known and their token has come, then turns the HTTP reply into
 * its body or a rejection. SendAsUser() chains those waits into one promise, and the
 * DatabaseRefusal of a failed reply carries the status that IsWorthRepeating() judges by.
 */
#include "backend/services/database/database_request.h"

#include <fmt/core.h>

namespace Orvane::Backend {

namespace {

constexpr int kUnauthorized = 401;

IPromise<std::string> BodyOf(const HttpResponse& response, IUser& user) {
  if (response.IsSuccess()) return Promise<std::string>::Resolved(response.body);
  if (response.status == kUnauthorized) user.DiscardIDToken();
  return Promise<std::string>::Rejected(DatabaseRefusal(response.status));
}

}  // namespace

DatabaseRefusal::DatabaseRefusal(int status)
    : runtime_error(fmt::format("The database refused the request with status {}", status)), status(status) {}

bool IsWorthRepeating(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const DatabaseRefusal& refusal) {
    // So 401 and 503 give true, 403 and 404 false.
    return refusal.status == kUnauthorized || refusal.status >= kFirstServerError;
  } catch (const std::exception&) {
    return true;
  }
}

IPromise<std::string> SendAsUser(UserFuture& futureUser, Handle<IWebService> webService, WebRequest request) {
  const Promise<Handle<IUser>> known;
  futureUser.WithValue([known](const Handle<IUser>& user) { known.Resolve(user); });
  return known.Then([webService, request](const Handle<IUser>& user) {
    // Captured plainly, the request below would be const like the enclosing lambda's copy, and
    // could not take the token.
    return user->IDToken()
        .Then([webService, request = request](const std::string& token) mutable {
          request.parameters["auth"] = token;
          return webService->Send(std::move(request));
        })
        .Then([user](const HttpResponse& response) { return BodyOf(response, *user); });
  });
}

}  // namespace Orvane::Backend

// The player's account at the backend. The session is kept, encrypted, from run to run, so a user may be present from
// the start. A request that fails leaves the current user as it was, and its error text is fit to show to the player.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/task.h"

namespace Orvane::Sdk {

struct AccessToken;

inline constexpr std::string_view kEmailProvider = "password";
inline constexpr std::string_view kSocialProvider = "social";

struct Credential {
  static Credential Email(std::string address, std::string password);
  static Credential Social(const AccessToken& token);

  std::string provider;
  std::string id;
  std::string secret;
  std::string displayName;
};

struct AuthUser {
  struct Identity {
    std::string provider;
    // The user's id at that provider.
    std::string id;
  };

  std::string id;
  bool isAnonymous = true;
  std::string displayName;
  std::vector<Identity> identities;
};

// One object for as long as one account stays signed in; linking changes it in place.
using AuthUserPtr = std::shared_ptr<const AuthUser>;

// The credential is another account's, or the account has one of its provider already.
class LinkConflict final : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

// The backend turned an e-mail credential down: the address already has an account, or the address or the password
// is wrong. The player's slip, not a fault.
class CredentialRefused final : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

// A sign-in kept from an earlier run that could not be used, so that nobody is signed in. Its files, and those of the
// key that protects them, were copied into `folder` first, where they can be rescued.
struct LostSignIn {
  enum class Cause { NotKnown, Unreadable };

  Cause cause;
  std::filesystem::path folder;
};

class IAuth {
 public:
  virtual ~IAuth() = default;

  // Null while nobody is signed in.
  virtual AuthUserPtr CurrentUser() const = 0;

  virtual Task<AuthUserPtr> SignInAnonymously() = 0;
  // An unknown social identity gets a new account; an unknown e-mail address fails with CredentialRefused, as does a
  // wrong password, or an address that already has an account for CreateUser().
  virtual Task<AuthUserPtr> SignIn(const Credential& credential) = 0;
  virtual Task<AuthUserPtr> CreateUser(const std::string& address, const std::string& password) = 0;
  // Adds the credential to the current user. When there is no room for it, the failure is a LinkConflict.
  virtual Task<AuthUserPtr> Link(const Credential& credential) = 0;
  // Takes effect at once. ID tokens that were handed out work a little longer, so that the last writes arrive.
  virtual void SignOut() = 0;

  // The current user's, from a cache that is renewed before it runs out. Fails while nobody is signed in.
  virtual Task<std::string> IdToken() = 0;
  // For whoever is told by the backend that the token is no longer valid: the next one will be new.
  virtual void DiscardIdToken() = 0;

  // The last loss since the start; `signInLost` tells of each, and of one at the start too soon to hear.
  virtual const std::optional<LostSignIn>& LastLostSignIn() const = 0;

  // CurrentUser() is another object, or none. Raised before the continuations of the sign-in run; not on linking.
  Event<> stateChanged;
  Event<> signInLost;
};

}  // namespace Orvane::Sdk

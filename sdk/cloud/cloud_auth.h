// Accounts at our own backend. The other clients send their requests through it, as the signed-in user.
#pragma once

#include <deque>
#include <memory>

#include "sdk/auth.h"
#include "sdk/cloud/session.h"

namespace Orvane::Sdk {

class CloudAuth : public Object, public IAuth {
 public:
  static void Describe(Type<CloudAuth>& type);
  CloudAuth(World& world, BackendConnection& connection, IKeyStore& keyStore, const Settings& settings);

  AuthUserPtr CurrentUser() const override { return current ? current->user : nullptr; }
  Task<AuthUserPtr> SignInAnonymously() override;
  Task<AuthUserPtr> SignIn(const Credential& credential) override;
  Task<AuthUserPtr> CreateUser(const std::string& address, const std::string& password) override;
  Task<AuthUserPtr> Link(const Credential& credential) override;
  void SignOut() override { SwitchTo(nullptr); }
  Task<std::string> IdToken() override;
  void DiscardIdToken() override;
  const std::optional<LostSignIn>& LastLostSignIn() const override { return lostSignIn; }

  // The request belongs to whoever is signed in now, whatever happens before it leaves. When the backend refuses the
  // token it has done nothing else, so the request is sent once more with a new one. With nobody signed in, the
  // handler hears so at once.
  void SendAsUser(const BackendRequest& request, const ReplyHandler& handler) {
    SendAs(current, request, handler, true);
  }

 private:
  using SessionPtr = std::shared_ptr<Session>;

  struct Retired {
    std::string refreshToken;
    double endTime = 0;
  };

  Task<AuthUserPtr> OpenSession(const std::string& path, const Json& body);
  void SwitchTo(SessionPtr next);
  void EndRetiredSessions();
  void SendAs(const SessionPtr& session, const BackendRequest& request, const ReplyHandler& handler, bool mayRetry);
  // The handler's reply has the token as its body.
  void WithToken(const SessionPtr& session, const ReplyHandler& handler);
  void OnRenewed(const SessionPtr& session, const BackendReply& reply);
  // Updates the session from a reply, and its file too while it is the current one. Gives the outcome.
  BackendReply Absorb(const SessionPtr& session, const BackendReply& reply);
  // Copies the session's files aside, and tells so. False when they cannot be copied.
  bool KeepAside(LostSignIn::Cause cause);

  MainLoop& loop;
  const Clock& clock;
  BackendConnection& connection;
  std::filesystem::path dataFolder;
  SessionFile file;
  SessionPtr current;
  std::deque<Retired> retired;
  std::optional<LostSignIn> lostSignIn;
};

}  // namespace Orvane::Sdk

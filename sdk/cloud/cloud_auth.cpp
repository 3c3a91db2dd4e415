/*
 * Signs players in at the backend and supplies the ID tokens that other clients' requests carry.
 * Replies that open, extend or renew a session go through Absorb, which reads them into a Session
 * and saves it while it is the current one. SwitchTo is where the current session changes after
 * construction: it updates the file, queues the old refresh token for a later sign-out and tells
 * the listeners. A request runs from SendAs through WithToken, which renews the token first if
 * need be, and holds the session it began with, so a change of user meanwhile does not redirect
 * it.
 */
#include "sdk/cloud/cloud_auth.h"

#include <nlohmann/json.hpp>

#include "engine/core/digest.h"
#include "engine/core/log.h"
#include "engine/core/types/type.h"
#include "engine/scene/world.h"
#include "sdk/install.h"
#include "sdk/key_store.h"

namespace Orvane::Sdk {
namespace {

// How long a session outlives its sign-out at the backend, for the writes that were still on their way.
constexpr double kGraceSeconds = 30;

// A digest gives any backend name a short file name of plain hex digits, the same on every run,
// and keeps the sign-ins of different backends apart. With another formula the existing files
// would no longer be found, and a guest's only key is in them.
std::string SessionFileName(const Settings& settings) {
  return "session-" + ToHex(Sha256(settings.backendName)).substr(0, 8);
}

Json ToJson(const Credential& credential) {
  Json json{{"provider", credential.provider}, {"id", credential.id}, {"secret", credential.secret}};
  if (!credential.displayName.empty()) json["displayName"] = credential.displayName;
  return json;
}

}  // namespace

void CloudAuth::Describe(Type<CloudAuth>& type) {
  type.Implements<IAuth>().Constructor<World&, BackendConnection&, IKeyStore&, Settings>();
}

// The current session is loaded through the file, so the class must go on declaring file before
// current.
CloudAuth::CloudAuth(World& world, BackendConnection& connection, IKeyStore& keyStore, const Settings& settings)
    : loop(world.GetMainLoop()),
      clock(world.GetClock()),
      connection(connection),
      dataFolder(settings.dataFolder),
      file(settings.PathOf(SessionFileName(settings)), keyStore),
      current(file.Load()) {
  world.On(Phase::Input, {this, &CloudAuth::EndRetiredSessions});
  // A file without a session means that neither copy could be read. It is erased only after the
  // copying has succeeded, and then the next start does not come here again.
  if (!current && file.Exists()) {
    // Nothing would stop the next sign-in from writing over what may be the only key to an account.
    if (KeepAside(LostSignIn::Cause::Unreadable)) file.Erase();
  }
}

// CopyAside may throw, and does so before lostSignIn is assigned, so LastLostSignIn() names only a
// folder that was filled.
bool CloudAuth::KeepAside(LostSignIn::Cause cause) {
  const bool kept = Log::Guard("The old sign-in cannot be kept", [&] {
    lostSignIn = {cause, file.CopyAside(dataFolder, "Old sign-in")};
    Log::Warning("The kept sign-in {}, and its files are kept in {}",
                 cause == LostSignIn::Cause::NotKnown ? "is not known to the server" : "cannot be read",
                 lostSignIn->folder.string());
  });
  // Listeners hear of it once the folder can be looked up. They have a guard of their own, so one
  // that throws does not make the copying count as failed.
  if (kept) Log::Guard("Telling of the lost sign-in", [this] { signInLost(); });
  return kept;
}

Task<AuthUserPtr> CloudAuth::SignInAnonymously() { return OpenSession("/auth/guest", Json::object()); }

Task<AuthUserPtr> CloudAuth::SignIn(const Credential& credential) {
  return OpenSession("/auth/sign-in", ToJson(credential));
}

Task<AuthUserPtr> CloudAuth::CreateUser(const std::string& address, const std::string& password) {
  return OpenSession("/auth/create", ToJson(Credential::Email(address, password)));
}

// The session is captured at the call, the same one that SendAsUser takes, so a late reply updates
// the account that asked and not one signed in since. With nobody signed in it is null, and Absorb
// hands the failure back before touching it.
Task<AuthUserPtr> CloudAuth::Link(const Credential& credential) {
  Task<AuthUserPtr> task(loop);
  const auto onReply = [this, task, session = current](const BackendReply& reply) {
    const BackendReply outcome = Absorb(session, reply);
    if (outcome.errorCode == "credential-in-use" || outcome.errorCode == "provider-already-linked") {
      return task.Fail({std::make_exception_ptr(LinkConflict(outcome.error))});
    }
    outcome.Succeeded() ? task.Complete(session->user) : task.Fail(outcome.error);
  };
  SendAsUser(BackendRequest::Post("/auth/link", ToJson(credential)), {this, onReply});
  return task;
}

// The handler runs before this returns when the token is still good or nobody is signed in, and
// otherwise when the renewal is answered.
Task<std::string> CloudAuth::IdToken() {
  Task<std::string> task(loop);
  WithToken(current, [task](const BackendReply& token) {
    token.Succeeded() ? task.Complete(token.body) : task.Fail(token.error);
  });
  return task;
}

// An empty token makes WithToken renew it whatever the renewal time says. The refresh token stays,
// so the user remains signed in.
void CloudAuth::DiscardIdToken() {
  if (current) current->idToken.clear();
}

// The reply is read into a new Session, so a failed attempt leaves the current one as it was. A
// reply without a refresh token is refused here, as a new session has none to fall back on.
Task<AuthUserPtr> CloudAuth::OpenSession(const std::string& path, const Json& body) {
  Task<AuthUserPtr> task(loop);
  // A social profile that cannot be verified is no slip of the player's, as a wrong password or a taken address is.
  const bool byAddress = body.value("provider", "") == kEmailProvider;
  const auto onReply = [this, task, byAddress](const BackendReply& reply) {
    const auto session = std::make_shared<Session>();
    if (const BackendReply outcome = Absorb(session, reply); !outcome.Succeeded()) {
      if (byAddress && (outcome.errorCode == "credential-in-use" || outcome.errorCode == "wrong-credential")) {
        return task.Fail({std::make_exception_ptr(CredentialRefused(outcome.error))});
      }
      return task.Fail(outcome.error);
    }
    // The same account has signed in again. Its existing user object is refreshed and kept, so
    // those who hold the pointer see the new data, and SwitchTo, which compares pointers,
    // announces no change. The old refresh token is retired all the same.
    if (current && current->user->id == session->user->id) {
      *current->user = *session->user;
      session->user = current->user;
    }
    task.Complete(session->user);
    SwitchTo(session);
  };
  connection.Send(BackendRequest::Post(path, body), {this, onReply});
  return task;
}

void CloudAuth::SwitchTo(SessionPtr next) {
  if (next == current) return;
  const AuthUserPtr before = CurrentUser();
  // Each entry gets the same grace, so the queue is in order of end time and EndRetiredSessions
  // need look only at its front.
  if (current) retired.push_back({current->refreshToken, clock.RealTime() + kGraceSeconds});
  current = std::move(next);
  current ? file.Save(*current) : file.Erase();
  if (CurrentUser() != before) Log::Guard("Sign-in state change", [this] { stateChanged(); });
}

// Runs in the Input phase. A session left at real time 100 is signed out in the first such phase
// at 130 or later.
void CloudAuth::EndRetiredSessions() {
  // Nobody has the token any more, so there is no harm in an attempt that fails or is never made.
  for (; !retired.empty() && retired.front().endTime <= clock.RealTime(); retired.pop_front()) {
    connection.Send(BackendRequest::Post("/auth/sign-out", {{"refreshToken", retired.front().refreshToken}}), {});
  }
}

// A first "invalid-token" clears the token and sends the request again with mayRetry false; a
// second one goes to the handler, so there is no endless loop. The lambdas share ownership of the
// session, which therefore outlives a sign-out for as long as they need it.
void CloudAuth::SendAs(const SessionPtr& session, const BackendRequest& request, const ReplyHandler& handler,
                       bool mayRetry) {
  const auto onReply = [=, this](const BackendReply& reply) {
    if (reply.errorCode != "invalid-token" || !mayRetry) return handler(reply);
    session->idToken.clear();
    SendAs(session, request, handler, false);
  };
  const auto onToken = [=, this](const BackendReply& token) {
    if (!token.Succeeded()) return handler(token);
    BackendRequest authorized = request;
    authorized.idToken = token.body;
    connection.Send(authorized, {this, onReply});
  };
  WithToken(session, {this, onToken});
}

void CloudAuth::WithToken(const SessionPtr& session, const ReplyHandler& handler) {
  if (!session) return handler(BackendReply::Failure("Nobody is signed in."));
  if (!session->idToken.empty() && clock.UnixSeconds() < session->renewalTime) return handler({session->idToken});

  session->awaitingToken.push_back(handler);
  // Somebody is already waiting, so a refresh is on its way. Three requests that find the token
  // expired cause one refresh, and its reply answers all three.
  if (session->awaitingToken.size() > 1) return;
  connection.Send(BackendRequest::Post("/auth/refresh", {{"refreshToken", session->refreshToken}}),
                  {this, [this, session](const BackendReply& reply) { OnRenewed(session, reply); }});
}

void CloudAuth::OnRenewed(const SessionPtr& session, const BackendReply& reply) {
  BackendReply outcome = Absorb(session, reply);
  // The reply's body is the backend's JSON, while the waiting handlers expect the bare token
  // there.
  outcome.body = session->idToken;
  // Only the current session may be dropped. A refusal for one that was left in the meantime must
  // not sign out its successor.
  if (outcome.errorCode == "invalid-session" && session == current) {
    // The files are copied first because SignOut() erases them.
    KeepAside(LostSignIn::Cause::NotKnown);
    SignOut();
  }
  // The list is emptied before the handlers run, so one that asks for a token again starts a new
  // renewal and does not change the list being walked. They are called after a failure too, or
  // their tasks would never end.
  for (const ReplyHandler& handler : std::exchange(session->awaitingToken, {})) handler(outcome);
}

BackendReply CloudAuth::Absorb(const SessionPtr& session, const BackendReply& reply) {
  if (!reply.Succeeded()) return reply;
  if (!session->Update(reply.body, clock.UnixSeconds())) return BackendReply::Garbled();
  // A late reply for a session already left must not overwrite the file of its successor. A
  // session just opened is not current yet either; SwitchTo saves it.
  if (session == current) file.Save(*session);
  return reply;
}

}  // namespace Orvane::Sdk

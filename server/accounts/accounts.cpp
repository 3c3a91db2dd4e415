/*
 * Keeps users, their sign-ins and their sessions in the database. Signing in opens a session with
 * a long-lived refresh token, and IssueToken derives from it the short-lived id token that
 * FindCaller accepts. The tables hold only digests of both tokens; the tokens themselves appear in
 * the answer to the client. A user may have no sign-in at all, as a guest, and gain one through
 * Link while keeping the same uid. Functions that take a Transaction work within their caller's.
 */
#include "server/accounts/accounts.h"

#include <nlohmann/json.hpp>

#include "server/accounts/credential.h"
#include "server/accounts/player.h"
#include "server/common/crypto.h"
#include "server/common/refusal.h"

namespace Orvane::Server {
namespace {

constexpr std::size_t kUidBytes = 10;
constexpr std::size_t kTokenBytes = 32;
// At most one clearing of expired tokens a minute.
constexpr std::int64_t kSweepIntervalMs = 60'000;

struct Identity {
  std::string uid;
  std::string secretHash;
};

std::optional<Identity> FindIdentity(Transaction& data, const Credential& credential) {
  const auto rows = data.Sql()("SELECT uid, secret_hash FROM identities WHERE provider = ? AND id = ?",
                               credential.provider, credential.id);
  if (rows.empty()) return std::nullopt;
  return Identity{rows[0].Text(0), rows[0].Text(1)};
}

std::optional<std::string> IdAtProvider(Transaction& data, const std::string& uid, const std::string& provider) {
  const auto rows = data.Sql()("SELECT id FROM identities WHERE uid = ? AND provider = ?", uid, provider);
  if (rows.empty()) return std::nullopt;
  return rows[0].Text(0);
}

// The empty display name marks a user not named yet; AddIdentity fills it in.
std::string AddUser(Transaction& data) {
  std::string uid = RandomHex(kUidBytes);
  data.Sql()("INSERT INTO users (uid, display_name) VALUES (?, '')", uid);
  return uid;
}

void AddIdentity(Transaction& data, const std::string& uid, const Credential& credential, const std::string& hash) {
  // Only a credential held by another user is in use. Linking one's own credential again passes
  // this check and is refused by the next, as a second sign-in of the same kind.
  if (const auto taken = FindIdentity(data, credential); taken && taken->uid != uid) {
    throw Refusal(409, "credential-in-use",
                  credential.provider == kPasswordProvider ? "That e-mail address already has an account."
                                                           : "That social profile already has an account.");
  }
  if (IdAtProvider(data, uid, credential.provider)) {
    throw Refusal(409, "provider-already-linked", "This account already has a sign-in of that kind.");
  }
  data.Sql()("INSERT INTO identities (provider, id, uid, secret_hash) VALUES (?, ?, ?, ?)", credential.provider,
             credential.id, uid, hash);
  // Only an empty name is filled, so linking a second provider does not rename the user.
  data.Sql()("UPDATE users SET display_name = ? WHERE uid = ? AND display_name = ''", credential.displayName, uid);
}

}  // namespace

std::optional<Caller> FindCaller(Transaction& data, const std::string& idToken) {
  // The join makes a token count only while its session exists, so deleting a session shuts out
  // its id tokens even if their rows remain. A token whose expiry equals the current time is
  // already refused, in step with the sweep in IssueToken.
  const auto rows = data.Sql()(
      "SELECT uid, session, expires_ms FROM tokens JOIN sessions ON sessions.digest = session "
      "WHERE tokens.digest = ? AND expires_ms > ?",
      Sha256(idToken), RealUnixMilliseconds());
  if (rows.empty()) return std::nullopt;
  const std::chrono::system_clock::time_point expiry(std::chrono::milliseconds(rows[0].Int(2)));
  return Caller{rows[0].Text(0), rows[0].Text(1), expiry};
}

Caller RequireCaller(Transaction& data, const std::string& idToken) {
  if (auto caller = FindCaller(data, idToken)) return *std::move(caller);
  throw Refusal(401, "invalid-token", "You are not signed in.");
}

bool UserExists(Transaction& data, const std::string& uid) {
  return !data.Sql()("SELECT 1 FROM users WHERE uid = ?", uid).empty();
}

// The user must exist, since the name is read from the first row. Anonymous means that no sign-in
// is linked: it is derived here, not stored, so it changes by itself after Link.
Json DescribeUser(Transaction& data, const std::string& uid) {
  Json providers = Json::array();
  for (const Sql::Row& row : data.Sql()("SELECT provider, id FROM identities WHERE uid = ? ORDER BY provider", uid)) {
    providers.push_back({{"provider", row.Text(0)}, {"id", row.Text(1)}});
  }
  const auto user = data.Sql()("SELECT display_name FROM users WHERE uid = ?", uid);
  return {
      {"uid", uid}, {"anonymous", providers.empty()}, {"displayName", user.at(0).Text(0)}, {"providers", providers}};
}

std::optional<std::string> SocialIdOf(Transaction& data, const std::string& uid) {
  return IdAtProvider(data, uid, kSocialProvider);
}

Accounts::Accounts(Database& database, const Clock& clock, int passwordCost, std::chrono::seconds tokenLifetime)
    : database(database), clock(clock), passwordCost(passwordCost), tokenLifetime(tokenLifetime) {}

// SignIn cannot find a guest, who has no identity. Until one is linked, the refresh token is what
// leads back to this account.
Json Accounts::SignInAsGuest() {
  return database.Transact([&](Transaction& data) { return OpenSession(data, AddUser(data)); });
}

Json Accounts::Create(const Json& request) {
  const auto credential = Credential::Parse(request);
  // Hashing is slow on purpose, so it is done before the transaction begins and does not hold up
  // the database.
  const std::string hash = Hash(credential.secret);
  return database.Transact([&](Transaction& data) {
    const std::string uid = AddUser(data);
    // Shares a transaction with AddUser, so that the user and the sign-in belong together and a
    // refused credential is not meant to leave a user behind.
    AddIdentity(data, uid, credential, hash);
    return OpenSession(data, uid);
  });
}

Json Accounts::SignIn(const Json& request) {
  const auto credential = Credential::Parse(request);
  const bool social = credential.provider == kSocialProvider;
  const auto identity = database.Transact([&](Transaction& data) { return FindIdentity(data, credential); });
  // The first sign-in with a social profile creates its account; an unknown e-mail address is
  // refused instead.
  if (!identity && social) return Create(request);
  if (!identity) {
    // An unknown e-mail address gets a comparison against a decoy too, so that the answer takes
    // about as long as for a wrong password and does not tell whether the account exists. The
    // decoy is hashed once, at the same cost as real secrets, and its result is ignored.
    std::call_once(decoyMade, [&] { decoyHash = Hash(RandomHex(16)); });
    Matches(credential.secret, decoyHash);
  }
  // The missing identity is tested first, which keeps the dereference valid. Both cases give the
  // same message for the same reason as the decoy.
  if (!identity || !Matches(credential.secret, identity->secretHash)) {
    throw Refusal(
        400, "wrong-credential",
        social ? "The social profile could not be verified." : "The e-mail address or the password is wrong.");
  }
  return database.Transact([&](Transaction& data) { return OpenSession(data, identity->uid); });
}

Json Accounts::Refresh(const std::string& refreshToken) {
  return database.Transact([&](Transaction& data) {
    const auto rows = data.Sql()("SELECT uid FROM sessions WHERE digest = ?", Sha256(refreshToken));
    if (rows.empty()) throw Refusal(401, "invalid-session", "Your session has ended. Please sign in again.");
    // The client keeps its refresh token and gets a new id token for the same session.
    return IssueToken(data, rows[0].Text(0), refreshToken);
  });
}

// The credential joins the existing user, so a guest keeps uid and sessions. AddIdentity refuses
// one that belongs to somebody else.
Json Accounts::Link(const std::string& uid, const Json& request) {
  const auto credential = Credential::Parse(request);
  const std::string hash = Hash(credential.secret);
  return database.Transact([&](Transaction& data) {
    AddIdentity(data, uid, credential, hash);
    return DescribeUser(data, uid);
  });
}

void Accounts::SignOut(const std::string& refreshToken) {
  const std::string session = Sha256(refreshToken);
  database.Transact([&](Transaction& data) {
    // A token that matches no session deletes nothing, so signing out twice is no error.
    data.Sql()("DELETE FROM sessions WHERE digest = ?", session);
    data.RevokeSession(session);
  });
}

void Accounts::ExpireTokens() {
  database.Transact([](Transaction& data) {
    // Sessions stay, so clients can get a new id token through Refresh without signing in again.
    data.Sql()("DELETE FROM tokens");
    data.RevokeEveryStream();
  });
}

std::string Accounts::Hash(const std::string& secret) { return HashPassword(secret, passwordCost); }

bool Accounts::Matches(const std::string& secret, const std::string& hash) { return MatchesPassword(secret, hash); }

Json Accounts::OpenSession(Transaction& data, const std::string& uid) {
  const std::string refreshToken = RandomHex(kTokenBytes);
  // Only the digest is stored, and it serves as the session's key: Refresh and SignOut hash the
  // token they are given to find the row.
  data.Sql()("INSERT INTO sessions (digest, uid) VALUES (?, ?)", Sha256(refreshToken), uid);
  return IssueToken(data, uid, refreshToken);
}

Json Accounts::IssueToken(Transaction& data, const std::string& uid, const std::string& refreshToken) {
  const std::string idToken = RandomHex(kTokenBytes);
  // Expiry follows real time, while the login below is recorded by the server's clock object.
  // FindCaller compares with real time too, and the two must agree.
  const std::int64_t now = RealUnixMilliseconds();
  // Expired tokens are found by nothing, so clearing them out can wait: it reads every token.
  if (now >= nextSweep) {
    data.Sql()("DELETE FROM tokens WHERE expires_ms <= ?", now);
    // After a sweep at 1,000,000 ms the next comes with the first token issued at 1,060,000 ms or
    // later.
    nextSweep = now + kSweepIntervalMs;
  }
  // The session's digest ties the token to its session for FindCaller's join. The lifetime is in
  // seconds and the column in milliseconds, so 3600 s adds 3,600,000.
  data.Sql()("INSERT INTO tokens (digest, session, expires_ms) VALUES (?, ?, ?)", Sha256(idToken), Sha256(refreshToken),
             now + std::chrono::milliseconds(tokenLifetime).count());
  // A renewal in the middle of play is no login.
  if (!data.IsWatched(uid)) Player(data, uid, clock.Now()).RecordLogin();
  return {{"idToken", idToken},
          {"expiresIn", tokenLifetime.count()},
          {"refreshToken", refreshToken},
          {"user", DescribeUser(data, uid)}};
}

}  // namespace Orvane::Server

/*
 * Reads a session from a backend reply or from disk, and keeps it on disk in two protected copies.
 * The kept JSON has the shape of a reply without an ID token, so Session::Update reads both. Load
 * takes the first copy that can be unprotected and parsed, and writes both anew if that was the
 * second. Save and Erase log their failures, while CopyAside throws, because its caller must know
 * whether the copies exist.
 */
#include "sdk/cloud/session.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/types/serialization.h"
#include "sdk/key_store.h"

namespace Orvane::Sdk {
namespace {

// A missing member or one of the wrong kind throws, which Update turns into false.
AuthUser ReadUser(const Json& json) {
  AuthUser user{json.at("uid"), json.at("anonymous"), json.at("displayName")};
  for (const Json& identity : json.at("providers"))
    user.identities.push_back({identity.at("provider"), identity.at("id")});
  return user;
}

// The member names must match those that ReadUser asks for, or a session saved now could not be
// loaded at the next start.
Json WriteUser(const AuthUser& user) {
  Json providers = Json::array();
  for (const auto& [provider, id] : user.identities) providers.push_back({{"provider", provider}, {"id", id}});
  return {
      {"uid", user.id}, {"anonymous", user.isAnonymous}, {"displayName", user.displayName}, {"providers", providers}};
}

}  // namespace

bool Session::Update(const std::string& reply, std::int64_t unixSeconds) {
  try {
    const Json json = ParseJson(reply);
    AuthUser newUser = ReadUser(json.at("user"));
    // A reply without a refresh token keeps the one already held. A new session holds none, so for
    // it such a reply fails.
    std::string newRefreshToken = json.value("refreshToken", refreshToken);
    if (newRefreshToken.empty()) return false;
    if (json.contains("idToken")) {
      // Read before the token is replaced, so a bad lifetime leaves the old token and its time
      // together. A lifetime of 3600 seconds received at 1000 sets the renewal to 1000 + 3600 -
      // 900 = 3700.
      const int lifetime = json.at("expiresIn");
      idToken = json.at("idToken");
      // Early, so that a request which waits in a queue does not leave with a dead token.
      renewalTime = unixSeconds + lifetime - lifetime / 4;
    }
    refreshToken = std::move(newRefreshToken);
    *user = std::move(newUser);
    return true;
  } catch (const std::exception&) {
    // Not JSON, JSON nested too deeply, or members of the wrong kind. Its text may quote a token, so it goes no
    // further.
    return false;
  }
}

SessionFile::SessionFile(std::filesystem::path path, IKeyStore& keyStore)
    : paths{path, std::filesystem::path(path) += ".copy"}, keyStore(keyStore) {}

std::shared_ptr<Session> SessionFile::Load() const {
  for (const auto& file : paths) {
    auto session = Read(file);
    if (!session) continue;
    // Mended at once, while one copy is still good.
    if (file != paths[0]) Save(*session);
    return session;
  }
  return nullptr;
}

std::shared_ptr<Session> SessionFile::Read(const std::filesystem::path& file) const {
  const auto contents = ReadFile(file);
  // No warning here: before the first sign-in it is normal that there is no file.
  if (!contents) return nullptr;
  auto session = std::make_shared<Session>();
  // The time does not matter, as Save writes no ID token whose renewal would be reckoned from it.
  if (const auto text = keyStore.Unprotect(*contents); text && session->Update(*text, 0)) return session;
  Log::Warning("The kept sign-in cannot be read: {}", file.string());
  return nullptr;
}

bool SessionFile::Exists() const {
  // With an error code exists() does not throw, and a path that cannot be checked counts as
  // absent.
  std::error_code none;
  return std::filesystem::exists(paths[0], none) || std::filesystem::exists(paths[1], none);
}

std::filesystem::path SessionFile::CopyAside(const std::filesystem::path& dataFolder, const std::string& name) const {
  std::filesystem::path folder;
  // The condition itself sets the folder, so the loop stops at the first free number: with "Old
  // sign-in 1" present it gives "Old sign-in 2".
  for (int number = 1; std::filesystem::exists(folder = dataFolder / fmt::format("{} {}", name, number)); ++number) {
  }
  std::filesystem::create_directories(folder);
  std::vector<std::filesystem::path> files = keyStore.Files();
  // The key's files go along, since the copies are protected by the key store.
  files.insert(files.begin(), std::begin(paths), std::end(paths));
  for (const auto& file : files) {
    if (std::filesystem::exists(file)) std::filesystem::copy_file(file, folder / file.filename());
  }
  return folder;
}

void SessionFile::Save(const Session& session) const {
  const Json json{{"refreshToken", session.refreshToken}, {"user", WriteUser(*session.user)}};
  Log::Guard("The sign-in cannot be kept", [&] {
    // If writing the first copy throws, the loop ends there and the second keeps its former
    // contents.
    for (const auto& file : paths) SaveFile(file, keyStore.Protect(json.dump()));
  });
}

void SessionFile::Erase() const {
  Log::Guard("The kept sign-in cannot be removed", [&] {
    for (const auto& file : paths) std::filesystem::remove(file);
  });
}

}  // namespace Orvane::Sdk

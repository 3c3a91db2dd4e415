/*
 * Checks a player's request against its path before it reaches the tree, and throws where no rule
 * fits. A path of "mail" and an id is handled apart: Put sends the message, Get reads it and
 * Delete removes it. The message is stored once at that path, its id is listed under "m" in the
 * recipient's mailbox, and its size counts towards the sender's total, so sending and deleting
 * must keep all three in step.
 */
#include "server/database/player_access.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "server/accounts/accounts.h"
#include "server/common/clock.h"
#include "server/common/crypto.h"
#include "server/common/refusal.h"
#include "server/database/tree.h"

namespace Orvane::Server {
namespace {

constexpr std::string_view kQuests = "PlayerQuestData";
constexpr std::string_view kMail = "mail";

bool IsMessage(const Path& path) { return path.Size() == 2 && path[0] == kMail; }

// True for null, an empty array and an empty object; a number, a boolean or even an empty string
// is not blank.
bool IsBlank(const Json& value) { return value.empty(); }

// What the messages that a player has sent, and their recipients have not deleted, take up.
Path SentMailPath(const std::string& uid) { return Path("server/players") / uid / "sentMailBytes"; }

}  // namespace

Json PlayerAccess::Get(const Path& path) {
  if (IsMessage(path)) return ReadMail(path);
  if (!Owns(path) && !path.StartsWith({"stores"})) throw Forbidden();
  return data.Read(path);
}

void PlayerAccess::Put(const Path& path, const Json& value) {
  if (IsMessage(path)) return SendMail(path, value);
  if (!MayWrite(path)) throw Forbidden();
  data.Put(path, value);
}

std::string PlayerAccess::Post(const Path& path, const Json& value) {
  if (!MayWrite(path) && !MayAppend(path, value)) throw Forbidden();
  // Padding the time to 12 hex digits makes text order match time order: 255 becomes 0000000000ff.
  // The random tail keeps apart two posts made in the same millisecond.
  std::string key = fmt::format("{:012x}{}", RealUnixMilliseconds(), RandomHex(6));
  data.Put(path / key, value);
  return key;
}

void PlayerAccess::Patch(const Path& path, const Json& members) {
  if (!Owns(path)) throw Forbidden();
  // A client that finds a record missing uploads its defaults. Its empty quest lists must neither fail nor wipe the
  // quests that were dealt in the meantime.
  if (path.Size() == 3 && path[2] == kQuests && std::ranges::all_of(members, IsBlank)) return;
  for (const auto& member : members.items()) {
    // Checked with each key joined on, so that a patch of the player's own node cannot reach
    // quests or mail through a member.
    if (!MayWrite(path.Join(Path(member.key())))) throw Forbidden();
  }
  data.Patch(path, members);
}

void PlayerAccess::Delete(const Path& path) {
  // Deleting an id below the player's own mailbox only takes it off the list; the message and its
  // sender's total stay.
  if (Owns(path) && IsMessage(path.Without(2))) return UnlistMail(path[3]);
  if (IsMessage(path)) {
    const Json message = ReadMail(path);
    UnlistMail(path[1]);
    if (const Json& sender = Member(message, "s"); sender.is_string()) {
      // Measured while the message is still stored, as the Put below replaces it with null.
      CountSentMail(sender.get<std::string>(), -StoredBytes(data.Sql(), path));
    }
  } else if (!MayWrite(path)) {
    throw Forbidden();
  }
  data.Put(path, nullptr);
}

bool PlayerAccess::Owns(const Path& path) const { return path.StartsWith({"users", uid}); }

// The size test refuses the player's whole node, whose replacement would take quests and mail with
// it.
bool PlayerAccess::MayWrite(const Path& path) const {
  return Owns(path) && path.Size() > 2 && path[2] != kQuests && path[2] != kMail;
}

bool PlayerAccess::MayAppend(const Path& path, const Json& value) const {
  if (path.StartsWith({"feedback", uid})) return path.Size() == 2;
  if (path.StartsWith({"purchases", "succeeded", uid})) return path.Size() == 3;
  if (path.StartsWith({"purchases", "failed", uid})) return path.Size() == 3;
  // Followed by year, month and day.
  if (path.StartsWith({"purchases", "daily"})) return path.Size() == 5 && Member(value, "uid") == uid;
  return false;
}

// A missing message reads as null and is not refused; an existing one opens only for its
// recipient.
Json PlayerAccess::ReadMail(const Path& path) {
  Json message = data.Read(path);
  if (!message.is_null() && Member(message, "r") != uid) throw Forbidden();
  return message;
}

void PlayerAccess::SendMail(const Path& path, const Json& message) {
  if (RequireText(message, "s") != uid) throw Forbidden();
  const std::string recipient = RequireText(message, "r");
  if (!UserExists(data, recipient)) throw BadRequest("There is no such recipient.");
  if (!data.Read(path).is_null()) throw Refusal(409, "already-exists", "A message with that id already exists.");

  data.Put(path, message);
  // The size is read back from the tree, so this has to follow the Put.
  CountSentMail(uid, StoredBytes(data.Sql(), path));
  const Path mailbox = UserPath(recipient) / kMail;
  Json ids = data.Read(mailbox / "m");
  // On a first message the list is null, which push_back turns into an array.
  ids.push_back(path[1]);
  data.Patch(mailbox, {{"m", ids}});
}

std::int64_t SentMailBytes(Transaction& data, const std::string& uid) {
  return AsInteger(data.Read(SentMailPath(uid))).value_or(0);
}

void PlayerAccess::CountSentMail(const std::string& sender, std::int64_t bytes) {
  const std::int64_t total = SentMailBytes(data, sender) + bytes;
  // A total of zero or less is stored as null: 500 bytes less 500 leaves no number behind.
  data.Put(SentMailPath(sender), total > 0 ? Json(total) : Json());
}

void PlayerAccess::UnlistMail(const std::string& id) {
  const Path mailbox = UserPath(uid) / kMail;
  Json ids = data.Read(mailbox / "m");
  const auto found = std::find(ids.begin(), ids.end(), id);
  if (found == ids.end()) return;
  ids.erase(found);
  data.Patch(mailbox, {{"m", ids.empty() ? Json() : ids}});
}

}  // namespace Orvane::Server

/*
 * Answers the game's social calls from local data and asks the player through the prompt wherever
 * a real network would show a dialog. Initialize reads the kept identity once, LogIn creates or
 * reuses it, and both LogIn and LogOut write it back through the key store. Dialogs share
 * ShowDialog, which turns the answer into a completed, canceled or failed task and tells the game
 * when it is covered. Errors are thrown inside and reach the caller as failed tasks by way of
 * Attempt.
 */
#include "sdk/simulation/simulated_social_network.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/digest.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/types/type.h"
#include "engine/graphics/sprite.h"
#include "sdk/faults.h"
#include "sdk/install.h"
#include "sdk/key_store.h"
#include "sdk/prompt.h"
#include "sdk/secrets.h"
#include "sdk/simulation/logged_analytics.h"
#include "sdk/simulation/portrait.h"

namespace Orvane::Sdk {
namespace {

constexpr char kTitle[] = "Social Network";
constexpr char kPlayerName[] = "Robin";
// "friend-1" and so on, as in server/seed/social.json.
constexpr std::array kFriendNames{"Yuki", "Maya", "Ines", "Oscar", "Zuri", "Lena"};

constexpr int kDefaultPictureSize = 128;
// Upper bound for a requested picture, so that a query cannot make the portrait arbitrarily large
// to draw.
constexpr int kLargestPictureSize = 1024;

// The permissions stay empty here; LogIn fills them in.
AccessToken InventIdentity() { return {ToHex(RandomBytes(24)), "player-" + ToHex(RandomBytes(8)), kPlayerName}; }

std::string FriendList() {
  Json friends = Json::array();
  for (const char* name : kFriendNames) {
    // The id comes from the position in the list: the array is still empty when "Yuki" is added,
    // which gives "friend-1", and "Lena" becomes "friend-6". Reordering the names would therefore
    // give them other ids.
    friends.push_back({{"id", fmt::format("friend-{}", friends.size() + 1)}, {"name", name}});
  }
  return Json{{"data", friends}}.dump();
}

// Only the width counts, since portraits are square. "width=200&height=50" gives 200, "width=5000"
// gives 1024 and "width=0" gives 1. A width that is not a number is passed over, and without a
// usable one the default applies.
int PictureSize(std::string_view query) {
  constexpr std::string_view kWidth = "width=";
  for (const std::string& parameter : Split(query, '&')) {
    if (!parameter.starts_with(kWidth)) continue;
    if (const auto size = ParseNumber<int>(parameter.substr(kWidth.size()))) {
      return std::clamp(*size, 1, kLargestPictureSize);
    }
  }
  return kDefaultPictureSize;
}

// Work that runs later has no caller to catch its exceptions, so they must end in the task;
// otherwise whoever waits for it would never hear.
void Attempt(const TaskBase& task, FunctionRef<void()> work) {
  try {
    work();
  } catch (const std::exception& error) {
    task.Fail(error.what());
  }
}

}  // namespace

void SimulatedSocialNetwork::Describe(Type<SimulatedSocialNetwork>& type) {
  type.Implements<ISocialNetwork>().Constructor<MainLoop&, Prompt&, IKeyStore&, LoggedAnalytics&, Faults&, Settings>();
}

SimulatedSocialNetwork::SimulatedSocialNetwork(MainLoop& loop, Prompt& prompt, IKeyStore& keyStore,
                                               LoggedAnalytics& analytics, const Faults& faults,
                                               const Settings& settings)
    : loop(loop),
      prompt(prompt),
      keyStore(keyStore),
      analytics(analytics),
      faults(faults),
      file(settings.PathOf("social_identity")) {}

Task<> SimulatedSocialNetwork::Initialize() {
  Task<> task(loop);
  const auto finish = [this, task] {
    if (faults.Has(Fault::SocialInitialization)) return task.Fail("The social network did not start.");
    // The identity is read on the first success only. A repeated call completes without reading
    // the file again, so it cannot overwrite a login made since. A start that failed leaves the
    // flag unset and can be tried again.
    if (!std::exchange(initialized, true)) Load();
    task.Complete();
  };
  loop.Post(Callback<>(this, finish));
  return task;
}

void SimulatedSocialNetwork::ActivateApp() { LogAppEvent("activate_app", std::nullopt, Json::object()); }

Task<AccessToken> SimulatedSocialNetwork::LogIn(const std::vector<std::string>& readPermissions) {
  Task<AccessToken> task(loop);
  const auto logIn = [this, task, readPermissions] {
    // Logging in again after a log-out keeps the same user id and secret; only the permissions are
    // replaced by those asked for now.
    AccessToken identity = player ? *player : InventIdentity();
    identity.permissions = readPermissions;
    // An identity that could not be kept must not be linked to an account: nobody could ever present it again.
    Save(identity, true);
    player = identity;
    loggedIn = true;
    task.Complete(identity);
  };
  const auto body = fmt::format("Continue as {}?\nThis is simulated: no real account is used.", kPlayerName);
  ShowDialog({kTitle, body, "Continue"}, task, logIn);
  return task;
}

void SimulatedSocialNetwork::LogOut() {
  // A login implies that there is a player, so the dereference holds. A second log-out does
  // nothing. If the file cannot be written the player is still logged out for this run, but the
  // old record may bring the login back in the next.
  if (std::exchange(loggedIn, false)) Log::Guard("The social log-out cannot be kept", [this] { Save(*player, false); });
}

std::optional<AccessToken> SimulatedSocialNetwork::CurrentAccessToken() const {
  return loggedIn ? player : std::nullopt;
}

Task<GraphResult> SimulatedSocialNetwork::Graph(const std::string& path) {
  Task<GraphResult> task(loop);
  // Behind an initialisation that is under way, which may bring a login back.
  loop.Post(Callback<>(this, [this, task, path] { Attempt(task, [&] { task.Complete(Answer(path)); }); }));
  return task;
}

Task<std::string> SimulatedSocialNetwork::AppRequest(const AppRequestOptions& options) {
  Task<std::string> task(loop);
  const auto body = fmt::format("\"{}\"\nThis is simulated: nothing is sent to your friends.", options.message);
  ShowDialog({kTitle, body, "Send"}, task, [task] { task.Complete(R"({"request":"simulated","to":[]})"); });
  return task;
}

Task<std::string> SimulatedSocialNetwork::ShareLink(const std::string&, const std::string& title) {
  Task<std::string> task(loop);
  const auto body = fmt::format("Share a link to {}?\nThis is simulated: nothing is posted.", title);
  ShowDialog({kTitle, body, "Share"}, task, [task] { task.Complete(std::string()); });
  return task;
}

void SimulatedSocialNetwork::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                         const Json& parameters) {
  // Anything but an object is replaced by an empty one, because a named value cannot be added to
  // an array or a number. The sum joins the parameters under its own key and would overwrite one
  // of that name.
  Json all = parameters.is_object() ? parameters : Json::object();
  if (valueToSum) all["valueToSum"] = *valueToSum;
  analytics.Record("social", name, all);
}

void SimulatedSocialNetwork::LogPurchase(float cost, const std::string& currency) {
  LogAppEvent("purchase", cost, {{"currency", currency}});
}

void SimulatedSocialNetwork::ShowDialog(const Question& question, const TaskBase& task, Callback<> confirmed) {
  const auto onAnswer = [this, task, confirmed](const Task<bool>& answer) {
    // The checks come after the answer, so a fault switched on while the dialog is open still
    // counts. A refusal wins over a fault: it cancels the task even when the network would not
    // have answered.
    Attempt(task, [&] {
      if (!answer.Result()) return task.Cancel();
      if (!initialized || faults.Has(Fault::SocialDialogs)) return task.Fail("The social network does not answer.");
      confirmed();
    });
    // Dialogs may overlap, so they are counted. With two open, the game hears false at the first
    // and true only when the last is answered, whatever became of their tasks.
    if (--openDialogs == 0) gameShown(true);
  };
  prompt.Ask(question).ContinueWith({this, onAnswer});
  if (++openDialogs == 1) gameShown(false);
}

GraphResult SimulatedSocialNetwork::Answer(const std::string& path) const {
  if (faults.Has(Fault::SocialGraph)) throw std::runtime_error("The social network does not answer.");
  // "/me/picture" needs a login just as "/me/friends" does, while "/friend-1/picture" does not.
  if (path.starts_with("/me/") && !loggedIn) throw std::runtime_error("Nobody is logged in to the social network.");
  if (path == "/me/friends") return {FriendList()};

  const auto address = Split(path, '?');
  // The leading slash makes an empty first segment, so "/friend-1/picture" splits into three: an
  // empty one, "friend-1" and "picture". The id itself is not checked against the friends; any
  // name gets a portrait. Without a "?" the last part of the address is the path itself, which
  // holds no width, so the default size applies.
  const auto segments = Split(address.front(), '/');
  if (segments.size() != 3 || segments[1].empty() || segments[2] != "picture") {
    throw std::runtime_error("The social network has nothing at " + path);
  }
  // The player's id differs from one installation to the next, but the face need not.
  const bool isPlayer = segments[1] == "me" || (player && segments[1] == player->userId);
  return {.picture =
              Sprite::FromBytes(DrawPortrait(isPlayer ? kPlayerName : segments[1], PictureSize(address.back())))};
}

void SimulatedSocialNetwork::Load() {
  const auto contents = ReadFile(file);
  // No file means that nobody has logged in on this installation yet, which is no error.
  if (!contents) return;
  try {
    const Json json = Json::parse(keyStore.Unprotect(*contents).value_or(""));
    player = AccessToken{json.at("secret"), json.at("id"), kPlayerName, json.at("permissions")};
    loggedIn = json.at("loggedIn");
  } catch (const Json::exception&) {
    // Damaged JSON and missing or mistyped fields end here, so a bad record does not keep the
    // network from starting.
    Log::Warning("The simulated social identity cannot be read; the next login makes a new one.");
  }
}

// The record holds the secret, so it is protected before it reaches the disk. The state is passed
// in instead of read from the members, because LogIn saves before it changes them.
void SimulatedSocialNetwork::Save(const AccessToken& identity, bool isLoggedIn) const {
  const Json json{{"id", identity.userId},
                  {"secret", identity.text},
                  {"permissions", identity.permissions},
                  {"loggedIn", isLoggedIn}};
  SaveFile(file, keyStore.Protect(json.dump()));
}

}  // namespace Orvane::Sdk

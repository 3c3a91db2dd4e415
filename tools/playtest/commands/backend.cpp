// Commands that reach behind the game: its server, its network, its process.

#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "backend/foundation/events/event_service.h"
#include "backend/services/reward/reward.h"
#include "engine/application/application.h"
#include "engine/core/container.h"
#include "engine/core/files.h"
#include "engine/core/format.h"
#include "engine/graphics/screen.h"
#include "engine/ui/text.h"
#include "sdk/simulation/logged_analytics.h"
#include "sdk/simulation/simulated_notifications.h"
#include "server/backend_server.h"
#include "tools/playtest/counts.h"
#include "tools/playtest/object_path.h"
#include "tools/playtest/script.h"
#include "tools/playtest/supervisor.h"

namespace Orvane::Playtest {
namespace {

// Checks and changes what lies behind the game: its stored data, analytics, reminders, connection
// and lifetime. Each handler takes its arguments off the line in order, so the sequence of Word,
// Number, Text and Rest calls is the command's syntax, as kCommands spells it out. The
// expectations poll through WaitFor, whose check returns an empty string once satisfied and
// otherwise the reason to report. Stored values are read from and written to the playthrough's own
// server, while the game's side is reached through its world and root container.
void ExpectData(Playthrough& play, ScriptLine& line) {
  const std::string path = play.DatabasePath(line.Word());
  // Parsed before the wait, so malformed JSON throws at once instead of being retried.
  const auto wanted = nlohmann::json::parse(line.Rest());
  play.WaitFor([&]() -> std::string {
    const nlohmann::json stored = play.OwnServer().Read(path);
    // JSON values are compared, not their text: the order of keys in an object makes no
    // difference, but the order of an array does.
    return stored == wanted ? "" : fmt::format("{} holds {}", path, stored.dump());
  });
}

// For amounts that depend on the deal.
void ExpectShown(Playthrough& play, ScriptLine& line) {
  const std::string labelPath = line.Word();
  const std::string path = play.DatabasePath(line.Word());
  play.WaitFor([&]() -> std::string {
    Handle<Text> label;
    if (std::string problem = FindLabel(play.GetWorld(), labelPath, label); !label) return problem;
    const nlohmann::json stored = play.OwnServer().Read(path);
    // The type is tested first because get would throw on a null or a text. The label must then
    // match the formatted number character for character, not merely hold the same amount.
    if (stored.is_number_integer() && label->GetText() == FormatValue(stored.get<std::int64_t>(), "N0")) return {};
    return fmt::format("{} shows {}, and {} holds {}", labelPath, label->GetText(), path, stored.dump());
  });
}

// For a prize that the server draws: the label shows it while it is won, and the stored number has to rise by exactly
// that, and stay there.
void ExpectGain(Playthrough& play, ScriptLine& line) {
  const std::string labelPath = line.Word();
  const std::string path = play.DatabasePath(line.Word());
  const std::int64_t before = std::llround(line.Number());
  // Kept once it has been read, so the label may disappear while the stored number is still
  // catching up.
  std::optional<std::int64_t> prize;
  const auto expected = [&]() -> std::string {
    if (!prize) {
      Handle<Text> label;
      if (std::string problem = FindLabel(play.GetWorld(), labelPath, label); !label) return problem;
      prize = ShownNumber(label->GetText());
      if (!prize) return fmt::format("{} shows no number but {}", labelPath, label->GetText());
    }
    const nlohmann::json stored = play.OwnServer().Read(path);
    // With 500 before and a label of 50, only a stored 550 passes.
    if (stored == *prize + before) return {};
    return fmt::format("{} holds {}, not {} + the {} won", path, stored.dump(), before, *prize);
  };
  play.WaitFor(expected);
  // At 60 frames a second this is three seconds. A prize of 50 paid twice on top of 500 would by
  // then read 600, and the second check, which still uses the remembered prize, would throw.
  play.Step(180);
  if (const std::string problem = expected(); !problem.empty()) throw std::runtime_error("Paid again: " + problem);
}

// As a line that another script can check it with.
void PrintData(Playthrough& play, ScriptLine& line) {
  const std::string path = play.DatabasePath(line.Word());
  // dump without an indent stays on one line, with line breaks inside texts escaped, so the output
  // is a single script line.
  fmt::print("expect-data {} {}\n", path, play.OwnServer().Read(path).dump());
}

void SetData(Playthrough& play, ScriptLine& line) {
  const std::string path = play.DatabasePath(line.Word());
  play.OwnServer().Write(path, nlohmann::json::parse(line.Rest()));
  play.Step();
}

// The second device is new, and gone again at the end of its script. The first stands still meanwhile. The script's
// counts go along.
void PlayElsewhere(Playthrough& play, ScriptLine& line) {
  // Declared before the playthrough that lives in it, so that it is destroyed after it.
  const TemporaryFolder data;
  // The new world has its own random seed but begins at the first one's present time, so both
  // devices agree on the clock.
  const WorldSettings world{play.Chance().NextBits(), play.GetWorld().GetClock().UnixMilliseconds()};
  Playthrough other({data.Path(), play.OwnServer().Address(), world}, play.GetWorld().Get<Screen>().Size());
  other.ShareServer(play.OwnServer());
  other.Get<Counts>().TakeOver(play.Get<Counts>());
  other.Step();
  // A relative file is looked up beside the script that is running now, the last one on the stack,
  // and not in the working directory.
  RunScript(other, play.scripts.back().file.parent_path() / line.Word());
  other.Quit();
}

void SetConfig(Playthrough& play, ScriptLine& line) {
  const std::string key = line.Word();
  // The value is JSON, so a text needs its quotes in the script.
  play.OwnServer().SetRemoteConfig(key, nlohmann::json::parse(line.Rest()));
}

void GiveReward(Playthrough& play, ScriptLine& line) {
  // Braces evaluate from left to right, which makes the name come off the line before the
  // quantity. The cast drops a fraction: 2.9 gives 2.
  const Backend::Reward reward{line.Word(), static_cast<int>(line.Number())};
  play.GetWorld().RootContainer().Resolve<Backend::IEventService>()->Raise(Backend::GiveRewardEvent(reward));
  play.Step();
}

// As an operator would: the server pushes the code to the signed-in player's device.
void PushGift(Playthrough& play, ScriptLine& line) {
  const std::string code = line.Word();
  const std::string home = play.DatabasePath("~");
  // The server wants the player's key without the leading folder: a home of a/b gives b. Without a
  // slash, npos + 1 wraps round to 0 and the whole text is passed.
  play.OwnServer().PushGift(home.substr(home.find('/') + 1), code);
  play.Step();
}

// Undoes both offline and lose-replies. The server is started only if it is not running, so the
// command may be repeated.
void GoOnline(Playthrough& play, ScriptLine&) {
  play.OwnServer().SetLosingReplies(false);
  if (!play.OwnServer().IsRunning()) play.OwnServer().Start();
}

// As the window's close button does. Once the game has closed, it starts again as the player would.
void CloseWindow(Playthrough& play, ScriptLine&) {
  play.GetWorld().Get<Application>().RequestClose();
  // Restarts only if the game has already agreed to quit. Otherwise it runs on, and a later
  // expect-closed can wait for the end.
  if (play.GetWorld().Get<Application>().QuitRequested()) play.Restart();
}

void ExpectClosed(Playthrough& play, ScriptLine&) {
  play.WaitFor([&]() -> std::string {
    return play.GetWorld().Get<Application>().QuitRequested() ? "" : "the game has not closed";
  });
  // The lines after this one need a running game again.
  play.Restart();
}

// The parameters must hold each of the wanted ones, with its value; "*" is any value but null.
bool HoldsParameters(const Json& parameters, const Json& wanted) {
  // Parameters beyond the wanted ones are ignored, and an empty wanted object matches every event.
  // Wanting {"a": 3, "b": "*"} accepts {"a": 3, "b": "x", "c": 1}. A null counts as absent, so
  // wanting null never matches.
  return std::ranges::all_of(wanted.items(), [&](const auto& item) {
    const auto found = parameters.find(item.key());
    if (found == parameters.end() || found->is_null()) return false;
    return item.value() == "*" || *found == item.value();
  });
}

void ExpectAnalytics(Playthrough& play, ScriptLine& line) {
  const std::string service = line.Word();
  const std::string name = line.Word();
  const auto wanted = line.AtEnd() ? Json::object() : Json::parse(line.Rest());
  play.WaitFor([&]() -> std::string {
    std::string sent;
    // Goes through all the events in the log, so one sent before this command was reached counts
    // too.
    for (const Json& event : play.GetWorld().RootContainer().Resolve<Sdk::LoggedAnalytics>()->Events()) {
      if (event.at("service") != service || event.at("name") != name) continue;
      if (HoldsParameters(event.at("parameters"), wanted)) return {};
      // Collects the near misses, those with the right service and name, to show in the message
      // how their parameters differ.
      sent += "\n  " + event.at("parameters").dump();
    }
    return sent.empty() ? fmt::format("no {} event '{}' is logged", service, name)
                        : fmt::format("no '{}' holds {}, only:{}", name, wanted.dump(), sent);
  });
}

const Sdk::SimulatedNotificationPlugin& Reminders(Playthrough& play) {
  const auto plugin = play.GetWorld().RootContainer().Resolve<Sdk::INotificationPlugin>();
  const auto* simulated = dynamic_cast<const Sdk::SimulatedNotificationPlugin*>(plugin.Get());
  // Only the simulated plugin can list what is scheduled, so with any other the reminder commands
  // throw instead of passing unchecked.
  if (!simulated) throw Failure("the device's reminders are not simulated");
  return *simulated;
}

// A reminder with the title, due in so many seconds from when it was set, give or take two.
void ExpectReminder(Playthrough& play, ScriptLine& line) {
  const double seconds = line.Number();
  const std::string title = line.Text();
  play.WaitFor([&]() -> std::string {
    std::string scheduled;
    for (const auto& [id, reminder] : Reminders(play).Scheduled()) {
      const double delay = static_cast<double>(reminder.delay.count()) / 1000;
      // For 3600 wanted seconds, a delay from 3598 to 3602 passes, both ends included. Title and
      // delay must match on the same reminder.
      if (reminder.title == title && std::abs(delay - seconds) <= 2) return {};
      scheduled += fmt::format(" \"{}\" in {:.0f} s;", reminder.title, delay);
    }
    return "the reminders are" + (scheduled.empty() ? std::string(" none") : scheduled);
  });
}

// Passes at the first check that finds no such title, so a reminder set later goes unnoticed.
void ExpectNoReminder(Playthrough& play, ScriptLine& line) {
  const std::string title = line.Text();
  play.WaitFor([&]() -> std::string {
    for (const auto& [id, reminder] : Reminders(play).Scheduled()) {
      if (reminder.title == title) return "\"" + title + "\" is still set";
    }
    return {};
  });
}

// Arguments in brackets may be left out, and their handler asks AtEnd before reading them.
const CommandTable kCommands{
    {"expect-data DATABASE_PATH JSON", ExpectData},
    {"expect-shown PATH DATABASE_PATH", ExpectShown},
    {"expect-gain PATH DATABASE_PATH NUMBER", ExpectGain},
    {"print-data DATABASE_PATH", PrintData},
    {"expect-analytics SERVICE NAME [JSON]", ExpectAnalytics},
    {"set-data DATABASE_PATH JSON", SetData},
    {"set-config KEY JSON", SetConfig},
    {"give-reward NAME QUANTITY", GiveReward},
    {"push-gift CODE", PushGift},
    {"offline", [](Playthrough& play, ScriptLine&) { play.OwnServer().Stop(); }},
    {"online", GoOnline},
    {"lose-replies", [](Playthrough& play, ScriptLine&) { play.OwnServer().SetLosingReplies(true); }},
    {"elsewhere FILE", PlayElsewhere},
    {"restart", [](Playthrough& play, ScriptLine&) { play.Restart(); }},
    {"kill", [](Playthrough& play, ScriptLine&) { Supervisor::AwaitKill(play); }},
    {"restart-as-testers-game", [](Playthrough& play, ScriptLine&) { play.RestartAsTestersGame(); }},
    // As the window does when it is minimised and brought back.
    {"minimise", [](Playthrough& play, ScriptLine&) { play.GetWorld().NotifyPause(true); }},
    {"restore", [](Playthrough& play, ScriptLine&) { play.GetWorld().NotifyPause(false); }},
    {"expect-reminder SECONDS TITLE", ExpectReminder},
    {"expect-no-reminder TITLE", ExpectNoReminder},
    {"close-window", CloseWindow},
    {"expect-closed", ExpectClosed},
};

}  // namespace
}  // namespace Orvane::Playtest

// Commands that ask for the standard dialogs as the game would.

#include "backend/foundation/events/event_service.h"
#include "engine/core/container.h"
#include "game/shell/events/app_events.h"
#include "sdk/cloud_app.h"
#include "sdk/prompt.h"
#include "tools/playtest/script.h"

namespace Orvane::Playtest {
namespace {

// Brings up message and question dialogs through the game's own events and prompt service. The
// commands return without waiting for an answer, so whatever runs later holds its own handle to
// the event service. RaiseMessage is the common end: plain messages, the connectivity check and
// the answer to a question all lead to it.
constexpr int kFramesForAnAnswer = 5;

void RaiseMessage(Backend::IEventService& events, std::string text) {
  Solitaire::ShowModalDialogEvent event;
  event.bodyText = std::move(text);
  events.Raise(event);
}

void ShowMessage(Playthrough& play, ScriptLine& line) {
  RaiseMessage(*play.GetWorld().RootContainer().Resolve<Backend::IEventService>(), line.Text());
}

void ShowMessageWhenOnline(Playthrough& play, ScriptLine& line) {
  Container& container = play.GetWorld().RootContainer();
  // A device finds out that it is offline only by asking.
  container.Resolve<Sdk::IReachability>()->IsOnline();
  // Gives the reachability request time to come back before the connectivity event is raised.
  play.Step(kFramesForAnAnswer);
  const auto events = container.Resolve<Backend::IEventService>();
  // The text is copied into the callback, which may run after the script line is gone.
  events->Raise(Solitaire::CheckConnectivityEvent([events, text = line.Text()] { RaiseMessage(*events, text); }));
}

void Ask(Playthrough& play, ScriptLine& line) {
  Container& container = play.GetWorld().RootContainer();
  const Sdk::Question question{.title = line.Word(), .body = line.Text(), .confirmLabel = "Yes"};
  container.Resolve<Sdk::Prompt>()->Ask(question).ContinueWith(
      [events = container.Resolve<Backend::IEventService>()](const Task<bool>& answer) {
        // The answer appears as a second dialog, where a script can check it.
        RaiseMessage(*events, answer.Result() ? "Confirmed" : "Cancelled");
      });
}

const CommandTable kCommands{
    {"message TEXT", ShowMessage},
    {"message-when-online TEXT", ShowMessageWhenOnline},
    {"ask TITLE TEXT", Ask},
};

}  // namespace
}  // namespace Orvane::Playtest

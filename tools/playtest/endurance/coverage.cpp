/*
 * Hooks into the running game's network client and event service and turns what they announce into
 * named counters. The hooks belong to one world, so the check after each frame attaches them again
 * once a restart has brought another, while the counters carry on. Requests are reduced to a
 * function's name first, so that calls differing only in their numbers share a counter.
 */
#include "tools/playtest/endurance/coverage.h"

#include <algorithm>
#include <cctype>

#include "backend/foundation/events/event_service.h"
#include "backend/services/reward/reward.h"
#include "engine/core/container.h"
#include "engine/core/text.h"
#include "engine/net/http_client.h"
#include "game/features/hub/event_hub_model.h"
#include "game/shell/rewards/reward_source.h"
#include "tools/playtest/endurance/outages.h"

namespace Orvane::Playtest {

using namespace Solitaire;

// Attaches at once if the game is already running, without waiting for the next frame to end.
Coverage::Coverage(Playthrough& play) : Companion(play) { AfterFrame(); }

std::string Coverage::FunctionOf(const std::string& url) {
  constexpr std::string_view kFunctions = "/functions/";
  const std::size_t start = url.find(kFunctions);
  if (start == std::string::npos) return {};
  const std::size_t from = start + kFunctions.size();
  // With no query or fragment the search gives npos, and substr cuts the huge length down to the
  // end of the url.
  const std::string path = url.substr(from, url.find_first_of("?#", from) - from);
  std::string name;
  // The first segment is the game's namespace.
  const std::vector<std::string> segments = Split(path, '/');
  for (std::size_t i = 1; i < segments.size(); ++i) {
    const std::string& segment = segments[i];
    if (segment.empty() || std::ranges::all_of(segment, [](unsigned char c) { return std::isdigit(c); })) continue;
    name += (name.empty() ? "" : "/") + segment;
  }
  return name;
}

void Coverage::Sent(const HttpRequest& request) {
  const std::string function = FunctionOf(request.url);
  if (function.empty()) return;
  ++entries["calls of " + function];
  if (play.Get<Outages>().Cut()) ++entries["calls of " + function + " in an outage"];
}

void Coverage::AfterFrame() {
  // Leaves early for the world already attached to; otherwise each frame would add the listeners
  // again and calls would be counted many times.
  if (!play.IsRunning() || &play.GetWorld() == world) return;
  world = &play.GetWorld();
  world->Get<HttpClient>().requestSent += {this, [this](const HttpRequest& request) { Sent(request); }};
  events = world->RootContainer().Resolve<Backend::IEventService>();
  events->AddListener<ShowEventHubEvent>(this, [this] { ++entries["event hub opened"]; });
  events->AddListener<Backend::RewardGivenEvent>(this, [this](const Backend::RewardGivenEvent& event) {
    // The pointer form of any_cast gives null, not an exception, when the source holds another
    // type.
    const auto* source = std::any_cast<RewardSource>(&event.source);
    ++entries[fmt::format("rewards given by {}", source ? EnumName(*source) : "the game")];
  });
}

}  // namespace Orvane::Playtest

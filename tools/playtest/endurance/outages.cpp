#include "tools/playtest/endurance/outages.h"

#include "engine/net/http_client.h"
#include "server/backend_server.h"

namespace Orvane::Playtest {
namespace {

constexpr int kLongestSpellFrames = 600;
// A cut hurts most just as a request leaves, and chance alone would seldom hit that frame.
constexpr int kRequestsPerCut = 4;

}  // namespace

void Outages::SetEnabled(bool value) {
  enabled = value;
  Switch(Line::Up);
}

void Outages::AfterFrame() {
  if (!enabled) return;
  Random& chance = play.Chance();
  const bool ambush = line == Line::Up && play.GetWorld().Get<HttpClient>().Busy() && chance.Next(kRequestsPerCut) == 0;
  if (--framesLeft > 0 && !ambush) return;

  if (line == Line::Up) {
    ++count;
    Switch(chance.Next(2) == 0 ? Line::LosingReplies : Line::Down);
  } else {
    Switch(line == Line::LosingReplies && chance.Next(2) == 0 ? Line::Down : Line::Up);
  }
}

void Outages::Switch(Line next) {
  line = next;
  // Short spells are as likely as long ones.
  const int longest = line != Line::Up && play.Chance().Next(2) == 0 ? 10 : kLongestSpellFrames;
  framesLeft = play.Chance().Next(longest);

  Server::BackendServer& server = play.OwnServer();
  server.SetLosingReplies(line == Line::LosingReplies);
  if (server.IsRunning() == (line == Line::Down)) line == Line::Down ? server.Stop() : server.Start();
}

}  // namespace Orvane::Playtest

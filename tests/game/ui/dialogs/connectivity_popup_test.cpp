#include "game/shell/dialogs/connectivity_popup.h"

#include "backend/foundation/events/event_service.h"
#include "game/shell/events/app_events.h"
#include "sdk/cloud_app.h"
#include "server/backend_server.h"
#include "tests/game/ui/whole_game_test.h"
#include "tests/support/expected_log.h"

namespace Orvane::Solitaire {
namespace {

using ConnectivityPopupTest = WholeGameTest;

// What waits for the server has to go ahead while the server is there: on a line that is up only now and then, an
// answer that has grown old sends the retry into the next cut.
TEST_F(ConnectivityPopupTest, WhatWaitsGoesAheadWithinAThirdOfASecondOfTheServersReturn) {
  const Testing::ExpectedLog lost("Lost the database's stream");
  Server::BackendServer& server = play.OwnServer();
  auto& reachability = Get<Sdk::IReachability>();
  server.Stop();
  play.WaitFor([&] { return reachability.IsOnline() ? "the device has not noticed" : ""; });

  bool restored = false;
  Get<Backend::IEventService>().Raise(CheckConnectivityEvent([&] { restored = true; }));
  play.Step(31);
  ASSERT_FALSE(restored);

  server.Start();
  int frames = 0;
  for (; !restored && frames < 60; ++frames) play.Step();
  EXPECT_LE(frames, 20);
}

}  // namespace
}  // namespace Orvane::Solitaire

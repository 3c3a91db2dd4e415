/*
 * Exercises the services of a simulated device one by one: key storage, the question prompt, push
 * delivery, notification ids and logged analytics. The tests restart the device to see what
 * outlives a run, and fetch each service again afterwards. Callbacks and answers arrive while the
 * device runs, so results are looked at after Run or Await.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "sdk/faults.h"
#include "sdk/key_store.h"
#include "sdk/prompt.h"
#include "sdk/simulation/logged_analytics.h"
#include "sdk/simulation/simulated_notifications.h"
#include "tests/backend_support/backend_test.h"

namespace Orvane::Sdk {
namespace {

using testing::ElementsAre;
using DeviceTest = Testing::BackendTest;

TEST_F(DeviceTest, OnlyThisInstallationReadsWhatItProtected) {
  const std::string text = device.Get<IKeyStore>().Protect("open sesame");
  device.Restart();
  auto& keys = device.Get<IKeyStore>();
  EXPECT_NE(keys.Protect("open sesame"), text);
  EXPECT_EQ(keys.Unprotect(text), "open sesame");
  EXPECT_EQ(keys.Unprotect(keys.Protect("")), "");

  std::string changed = text;
  // 'A' becomes 'B' and anything else becomes 'A', so the changed text differs from the original
  // whatever stood there.
  changed[text.size() - 6] = text[text.size() - 6] == 'A' ? 'B' : 'A';
  for (const std::string& bad : {changed, text.substr(0, 18), std::string("open sesame")}) {
    EXPECT_FALSE(keys.Unprotect(bad)) << bad;
  }

  Testing::TestDevice other(server.Address());
  // Gives the other device a key of its own first, so that the refusal below comes from a
  // different key and not from a missing one.
  other.Get<IKeyStore>().Protect("makes a key");
  EXPECT_FALSE(other.Get<IKeyStore>().Unprotect(text));

  using std::filesystem::perms;
  // Masking out the owner's bits leaves those of the group and others: a mode of 0640 would leave
  // 0040 and fail.
  EXPECT_EQ(std::filesystem::status(device.DataFolder() / "Sdk/key").permissions() & ~perms::owner_all, perms::none);
}

TEST_F(DeviceTest, QuestionsComeOneAtATimeAndNoneIsLeftOpen) {
  auto& prompt = device.Get<Prompt>();
  std::vector<std::string> shown;
  auto dialog = std::make_unique<Object>();
  prompt.SetDialog({dialog.get(), [&](const Question& question) { shown.push_back(question.title); }});
  // The scripted answer is used up by the first question, which therefore never reaches the
  // dialog.
  prompt.ScriptAnswer(true);
  const auto scripted = prompt.Ask({"scripted"});
  const auto answered = prompt.Ask({"answered"});
  const auto abandoned = prompt.Ask({"abandoned"});

  device.Run(1);
  EXPECT_TRUE(scripted.Result());
  EXPECT_THAT(shown, ElementsAre("answered"));

  // The second answer comes before the next question has been shown, so it must not settle
  // "abandoned".
  prompt.Answer(true);
  prompt.Answer(true);
  device.Run(1);
  EXPECT_TRUE(answered.Result());
  EXPECT_FALSE(abandoned.IsDone());

  // The dialog lasts as long as this object. Once it is gone, the open question ends as a refusal
  // instead of waiting forever.
  dialog.reset();
  EXPECT_FALSE(device.Await(abandoned));
}

TEST_F(DeviceTest, PushWaitsForAListenerAndKeepsItsToken) {
  std::vector<std::string> tokens;
  std::vector<PushPayload> messages;
  for (int run = 0; run < 2; ++run) {
    device.Restart();
    auto& push = device.Get<SimulatedPushMessaging>();
    // Sent before anyone listens, and the device runs in between: the message must be held until
    // the handlers are added.
    push.Push({{"payload_type", "gift"}});
    device.Run(1);
    push.tokenReceived += [&](const std::string& token) { tokens.push_back(token); };
    push.messageReceived += [&](const PushPayload& payload) { messages.push_back(payload); };
    device.Run(1);
  }
  ASSERT_EQ(tokens.size(), 2u);
  EXPECT_EQ(tokens[0], tokens[1]);
  EXPECT_EQ(messages, std::vector(2, PushPayload{{"payload_type", "gift"}}));
}

// A reminder set by one version of the game must be found by the next.
TEST(NotificationIdTest, NeverChanges) { EXPECT_EQ(NotificationId("abc"), static_cast<std::int32_t>(0xBA7816BF)); }

TEST_F(DeviceTest, AnalyticsAreLoggedInAFileOfLimitedSize) {
  auto& analytics = device.Get<LoggedAnalytics>();
  // An event of 1 MiB is accepted, yet the log read below holds only the small event that followed
  // it.
  EXPECT_EQ(analytics.CustomEvent("huge", {{"text", std::string(1 << 20, 'x')}}), AnalyticsResult::Ok);
  analytics.CustomEvent(StandardEventName("LevelUp"), {{StandardParameterName("AdNetworkClickID"), 3}});
  device.Get<Faults>().Set(Fault::AnalyticsThrottled);
  EXPECT_EQ(analytics.CustomEvent("dropped", {}), AnalyticsResult::TooManyRequests);

  const Json events = analytics.Events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]["name"], "level_up");
  EXPECT_EQ(events[0]["parameters"], Json({{"ad_network_click_id", 3}}));
}

}  // namespace
}  // namespace Orvane::Sdk

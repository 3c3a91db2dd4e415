/*
 * Runs the gift store against a test server, with a signed-in device. Gifts written to the user's
 * record appear on the device, and local additions and removals go back to it. Pushed messages
 * become waiting codes, and the redeem and consume calls change the gifts on the server's side.
 * Both directions take time, so the tests wait with RunUntil for what comes in and synchronise
 * before they read what went out.
 */
#include "game/features/gifts/gift_data.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "backend/foundation/events/event_service.h"
#include "backend/services/functions/async_call.h"
#include "backend/services/notifications/push_messaging_service.h"
#include "engine/core/types/serialization.h"
#include "game/features/gifts/gift_calls.h"
#include "tests/backend_support/services_test.h"

namespace Orvane::Solitaire {
namespace {

using testing::ElementsAre;

class GiftDataTest : public Testing::ServicesTest {
 protected:
  // The eager binding matters: the push test raises its first events before it calls Data(), and
  // the store has to be listening by then. Signing in here gives the uid that the record's paths
  // need.
  GiftDataTest() : ServicesTest([](Container& container) { container.BindAll<GiftData>().Eager(); }) { uid = SignIn(); }

  GiftData& Data() { return device.Get<GiftData>(); }
  // Local changes are not on the server at once, so the read has to follow the synchronisation.
  Json Stored() {
    Testing::Synchronize(device);
    return server.Read("users/" + uid + "/GiftData/g");
  }

  void Push(Sdk::PushPayload payload) {
    Backend::NotificationReceivedEvent event;
    event.payload = std::move(payload);
    device.Get<Backend::IEventService>().Raise(event);
  }

  std::string uid;
};

TEST_F(GiftDataTest, GiftsFollowTheServerAndLocalChangesAreStored) {
  const Json fromServer = {{"r", "coins"}, {"q", 500}, {"s", "Studio"}, {"m", "Hello"}, {"t", 1234}};
  server.Write("users/" + uid + "/GiftData/g", Json::array({fromServer}));
  device.RunUntil([&] { return Data().GiftCount() == 1; });
  // A copy, so that it can still be handed to Remove after the list has changed.
  const Gift first = Data().Gifts()[0];
  EXPECT_EQ(first.Reward(), (Backend::Reward{"coins", 500}));
  EXPECT_EQ(first.Source(), "Studio");
  EXPECT_EQ(first.Message(), "Hello");
  EXPECT_EQ(first.ReceivedTime(), 1234);

  Data().Add("", "", {"freeplay", 2});
  const Json stored = Stored();
  ASSERT_EQ(stored.size(), 2u);
  // Just the fields that the server sent are compared; the stored gift may hold others.
  for (const auto& [key, value] : fromServer.items()) EXPECT_EQ(stored[0][key], value) << key;
  EXPECT_EQ(stored[1]["r"], "freeplay");
  EXPECT_EQ(stored[1]["q"], 2);
  // Add is given no time, so the gift is stamped from the device's clock.
  EXPECT_EQ(stored[1]["t"], device.GetWorld().GetClock().UnixSeconds());

  Data().Remove(first);
  // The second removal finds nothing and must not take the other gift instead.
  Data().Remove(first);
  EXPECT_EQ(Stored().size(), 1u);
}

TEST_F(GiftDataTest, APushedGiftCodeWaitsAndAsksForTheDialog) {
  std::vector<ShowGiftDialogEvent::Function> shown;
  Object owner;
  device.Get<Backend::IEventService>().AddListener<ShowGiftDialogEvent>(
      &owner, [&](const ShowGiftDialogEvent& event) { shown.push_back(event.function); });

  // None of these three is a gift code: the first lacks a value, the second has another type and
  // the third has no type.
  Push({{"payload_type", "gift"}});
  Push({{"payload_type", "offer"}, {"payload_value", "SALE"}});
  Push({{"payload_value", "SALE"}});
  EXPECT_EQ(Data().CodeCount(), 0);
  EXPECT_TRUE(shown.empty());

  Push({{"payload_type", "gift"}, {"payload_value", "WELCOME"}});
  Push({{"payload_type", "gift"}, {"payload_value", "WELCOME"}});
  EXPECT_THAT(shown, ElementsAre(ShowGiftDialogEvent::Function::Redeem, ShowGiftDialogEvent::Function::Redeem));

  // Typed codes are checked for a copy; pushed ones are not.
  Data().Add("WELCOME");
  Data().Add("LUCKY7");
  EXPECT_THAT(Data().Codes(), ElementsAre("WELCOME", "WELCOME", "LUCKY7"));
  // One call takes out one copy, so the other "WELCOME" stays.
  Data().Remove("WELCOME");
  EXPECT_THAT(Data().Codes(), ElementsAre("WELCOME", "LUCKY7"));

  // A new sign-in empties the gifts, not the codes.
  Data().Add("", "", {"coins", 1});
  Data().Reset();
  EXPECT_EQ(Data().GiftCount(), 0);
  EXPECT_EQ(Data().CodeCount(), 2);
}

TEST_F(GiftDataTest, ARedeemedCodeBringsAGiftThatIsThenConsumed) {
  const auto redeem = [&](const std::string& code) {
    auto call = device.Get<Backend::AsyncCallFactory>().Create<RedeemCode>();
    call->code = code;
    // Null means that the call itself failed. A refusal by the server still completes, and shows
    // in `success` and `error`.
    return Finish(call->Execute())->State() == Backend::OperationState::Completed ? call : nullptr;
  };
  const auto consume = [&] {
    auto call = device.Get<Backend::AsyncCallFactory>().Create<ConsumeGift>();
    return Finish(call->Execute())->State() == Backend::OperationState::Completed ? call : nullptr;
  };

  const auto redeemed = redeem("WELCOME");
  ASSERT_TRUE(redeemed);
  EXPECT_TRUE(redeemed->success);
  // The gift arrives through the user's record and not in the call's answer, so it may come later
  // than the answer.
  device.RunUntil([&] { return Data().GiftCount() == 1; });
  const auto again = redeem("WELCOME");
  ASSERT_TRUE(again);
  EXPECT_FALSE(again->success);
  EXPECT_EQ(again->error, "You have already used this code.");

  const auto first = consume();
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->Consumed());
  EXPECT_EQ(first->gift->Reward().name, "coins");
  const auto none = consume();
  ASSERT_TRUE(none);
  EXPECT_FALSE(none->Consumed());
  EXPECT_EQ(none->error, "There is no gift to claim.");
}

}  // namespace
}  // namespace Orvane::Solitaire

/*
 * Follows analytics messages from an event or a direct call to the simulated SDK, which keeps what
 * it was sent. A message's parameters are fixed values or names that a data source computes, from
 * the event or from injected objects. The tests compare the parameters that reached the SDK as
 * JSON text, and show that a failure on the way is logged and not passed on to the sender.
 */
#include "backend/services/analytics/analytics_service.h"

#include <nlohmann/json.hpp>

#include "backend/foundation/events/event_service.h"
#include "backend/services/reward/reward.h"
#include "engine/core/types/serialization.h"
#include "sdk/faults.h"
#include "sdk/simulation/logged_analytics.h"
#include "tests/backend_support/services_test.h"
#include "tests/support/expected_log.h"

namespace Orvane::Backend {
namespace {

using enum AnalyticsValue::ValueType;
using Testing::ExpectedLog;

struct RewardFacts : AbstractDataSource {
  static void Describe(Type<RewardFacts>& type) {
    type.Base<AbstractDataSource>()
        .Inject(&RewardFacts::clock)
        .Attach(ParameterAttribute("Injected", &RewardFacts::Injected))
        .Attach(ParameterAttribute("Quantity", &RewardFacts::Quantity));
  }

  bool Injected() const { return static_cast<bool>(clock); }
  // The pointer is null when the message was not sent for a RewardGivenEvent. The empty optional
  // then becomes a JSON null, so the parameter is present without a value.
  std::optional<int> Quantity(const RewardGivenEvent* event) const {
    return event ? std::optional(event->reward.quantity) : std::nullopt;
  }

  Handle<Clock> clock;
};
ORVANE_TYPE(RewardFacts);

std::shared_ptr<AnalyticsMessage> MessageWith(std::vector<AnalyticsValue> parameters) {
  auto message = CreateAsset<AnalyticsMessage>();
  message->name = "reward";
  message->parameters = std::move(parameters);
  return message;
}

AnalyticsValue Computed(std::string name, std::string parameter) {
  return {.name = std::move(name), .valueType = Dynamic, .stringValue = std::move(parameter)};
}

void InstallAnalytics(Container& container) {
  // The first value names no type and is sent as a string. The last two are looked up by parameter
  // name in the data sources.
  const auto message = MessageWith({{.name = "a", .stringValue = "x"},
                                    {.name = "b", .valueType = Integer, .intValue = 3},
                                    Computed("c", "Quantity"),
                                    Computed("d", "Injected")});
  const auto config = CreateAsset<AnalyticsServiceConfig>();
  // The bound-message test raises its events without asking for the analytics service, so the
  // service has to exist from the start to hear them.
  config->SetLazyInstantiation(false);
  // The null entry stands for an unfilled slot in the list, which the service has to pass over.
  config->dataSources = {nullptr, CreateAsset<RewardFacts>()};
  config->eventBindings = {{{"RewardGivenEvent"}, message}, {{"GiveRewardEvent"}, message}};
  InstallService(container, config);
}

class AnalyticsServiceTest : public Testing::ServicesTest {
 protected:
  AnalyticsServiceTest() : ServicesTest(&InstallAnalytics) {}

  void Send(std::vector<AnalyticsValue> parameters) {
    device.Get<IAnalyticsService>().Send(*MessageWith(std::move(parameters)));
  }

  std::string Sent() {
    std::string all;
    for (const Json& event : device.Get<Sdk::LoggedAnalytics>().Events()) all += event.at("parameters").dump();
    return all;
  }
};

TEST_F(AnalyticsServiceTest, ABoundMessageReadsItsEventWhenThatIsOfTheRightClass) {
  device.Get<IEventService>().Raise(RewardGivenEvent({"coins", 7}, {}));
  // This event is bound to the same message but is of another class, so "c" is null. "d" does not
  // read the event and stays true.
  device.Get<IEventService>().Raise(GiveRewardEvent({"coins", 7}));
  EXPECT_EQ(Sent(), R"({"a":"x","b":3,"c":7,"d":true}{"a":"x","b":3,"c":null,"d":true})");
}

TEST_F(AnalyticsServiceTest, NoFailureReachesTheSender) {
  const ExpectedLog missing("Missing data source for analytics parameter: Nothing");
  // An unknown parameter name is logged and sent as null. "Quantity" is null as well, because a
  // direct Send has no event, and the message still goes out.
  Send({Computed("a", "Nothing"), Computed("b", "Quantity")});

  const ExpectedLog twice("Two parameters are named 'a'");
  // Two parameters of one name make the whole message fail, so it adds nothing to what was sent.
  Send({{.name = "a"}, {.name = "a"}});

  const ExpectedLog refused("could not send 'reward': Failed");
  // From here on the SDK refuses messages, so the final comparison finds the first message alone.
  device.Get<Sdk::Faults>().Set(Sdk::Fault::Analytics);
  Send({});
  EXPECT_EQ(Sent(), R"({"a":null,"b":null})");
}

TEST(AnalyticsServiceConfig, ContentMayNotOfferAParameterTwice) {
  AnalyticsServiceConfig config;
  // Two sources of one class offer both "Injected" and "Quantity" twice, which would leave the
  // choice of source open.
  config.dataSources = {CreateAsset<RewardFacts>(), CreateAsset<RewardFacts>()};
  EXPECT_THROW(config.CheckContent(), DataError);
}

}  // namespace
}  // namespace Orvane::Backend

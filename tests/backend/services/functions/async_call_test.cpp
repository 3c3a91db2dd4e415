#include "backend/services/functions/async_call.h"

#include <nlohmann/json.hpp>

#include "backend/services/functions/cloud_functions_service.h"
#include "backend/services/game_config/game_service.h"
#include "tests/backend_support/services_test.h"
#include "tests/support/expected_log.h"

namespace Orvane::Testing {
namespace {

using namespace Backend;

struct PayForLevel : AsyncCall<PayForLevel> {
  // The reply carries the coins under the short key "c", so {"c":1} sets `coins` to 1.
  static void Describe(Type<PayForLevel>& type) { type.Base<AsyncCall>().Field("coins", &PayForLevel::coins).Key("c"); }
  std::string GetCallURL() const override { return "play/level"; }
  void AddArguments(CallArguments& arguments) const override { arguments.Set("cost", cost); }

  int cost = 1;
  // No reply in these tests gives a negative number, so -1 means that nothing was filled in.
  int coins = -1;
};

class AsyncCallTest : public ServicesTest {
 protected:
  // The record lies under the user's id, so the sign-in has to come first; it also provides that
  // id.
  AsyncCallTest() { server.Write("users/" + SignIn() + "/PlayerData", {{"c", 1000}, {"f", 0}}); }

  std::shared_ptr<PayForLevel> NewCall() { return device.Get<AsyncCallFactory>().Create<PayForLevel>(); }
};

TEST_F(AsyncCallTest, ACallThatNobodyHoldsSendsItsArgumentsAndIsFilledByTheReply) {
  int coins = 0;
  // The call's only owner here is a temporary, so the running operation must keep it alive. Set
  // comes after Execute and still replaces the cost of 1 from AddArguments: 1000 - 300 = 700. The
  // next call pays the usual 1 and finds 699.
  Finish(NewCall()->Execute([&](PayForLevel& call) { coins = call.coins; })->Set("cost", 300));
  EXPECT_EQ(coins, 700);
  EXPECT_EQ(Finish(NewCall()->Execute())->Result()->Value()->coins, 699);
}

TEST_F(AsyncCallTest, AFailedCallDoesNotComplete) {
  const ExpectedLog anyError("");
  server.Stop();
  // The callback is for success alone, so reaching it fails the test.
  const auto operation = Finish(NewCall()->Execute([] { ADD_FAILURE(); }));
  EXPECT_EQ(operation->State(), OperationState::Failed);
}

TEST_F(AsyncCallTest, ACallWithoutAPreparedAnswerGoesToTheBackend) {
  int coins = 0;
  device.Get<IGameService>().Get<PayForLevel>().Then([&](const auto& call) { coins = call->coins; });
  // The answer comes later, through Then, so the device runs until it is there: 1000 less the cost
  // of 1.
  device.RunUntil([&] { return coins == 999; });
}

// For the replies that our backend never gives.
struct CannedFunctions : Object, Sdk::IFunctions {
  // Records the request as "name arguments" and returns a task that is already complete, so the
  // outcome depends on `reply` alone.
  Task<std::string> Call(const std::string& name, const Json& arguments) override {
    calls.push_back(name + ' ' + arguments.dump());
    Task<std::string> task(*loop);
    task.Complete(reply);
    return task;
  }
  static void Describe(Type<CannedFunctions>& type) { type.Inject(&CannedFunctions::loop); }

  Handle<MainLoop> loop;
  std::string reply;
  std::vector<std::string> calls;
};

class CannedReplyTest : public ServicesTest {
 protected:
  CannedReplyTest()
      : ServicesTest([](Container& container) {
          // The interface is resolved to the same object that the fixture holds as `functions`;
          // otherwise the replies set by a test would not reach the service. The binding applies
          // to CloudFunctionsService only.
          container.Bind<CannedFunctions>();
          container.Bind<Sdk::IFunctions>().For<CloudFunctionsService>().FromMethod(
              [](Container& source) { return source.Resolve<CannedFunctions>(); });
        }) {}

  CannedFunctions& functions = device.Get<CannedFunctions>();
};

TEST_F(CannedReplyTest, TheAnswerIsTakenOutOfItsEnvelope) {
  // A "result" that is not null wins over the outer object. With null the outer "r" is used,
  // giving 2. An empty "result" still counts as the envelope, so the outer 2 is ignored, the call
  // stays at -1 and the operation completes with a null value.
  for (const auto& [reply, coins] : {std::pair{R"({"result":{"r":{"c":1}},"r":{"c":2}})", 1},
                                     {R"({"result":null,"r":{"c":2}})", 2},
                                     {R"({"result":{},"r":{"c":2}})", -1},
                                     {"{}", -1}}) {
    functions.reply = reply;
    const auto call = device.Get<AsyncCallFactory>().Create<PayForLevel>();
    EXPECT_EQ(Finish(call->Execute())->Result()->Value(), coins < 0 ? nullptr : call) << reply;
    EXPECT_EQ(call->coins, coins) << reply;
  }
  // Fixes the order too: version and platform stand before the call's own arguments.
  EXPECT_EQ(functions.calls.at(0), R"(solitaire/play/level {"version":"1.0.0","platform":"android","cost":1})");
}

TEST_F(CannedReplyTest, AMalformedReplyFailsTheCall) {
  // Unlike "{}", which completes without a value, these are no JSON, or have the wrong kind of
  // value somewhere on the way to "c".
  for (const char* reply : {"", "<html>", "[]", R"({"result":7})", R"({"r":7})", R"({"r":{"c":"many"}})"}) {
    const ExpectedLog anyError("");
    functions.reply = reply;
    const auto operation = device.Get<AsyncCallFactory>().Create<PayForLevel>()->Execute();
    EXPECT_EQ(Finish(operation)->State(), OperationState::Failed) << reply;
  }
}

TEST_F(CannedReplyTest, PreparedAnswersAreFetchedOncePerSignIn) {
  // The answer is nested by the parts of the call's URL, "play/level", under "d".
  functions.reply = R"({"r":{"d":{"play":{"level":{"c":5}}}}})";
  int total = 0;
  for (std::size_t signIns = 1; signIns <= 2; ++signIns) {
    SignIn();
    for (int i = 0; i < 2; ++i) {
      device.Get<IGameService>().Get<PayForLevel>().Then([&](const auto& call) { total += call->coins; });
    }
    device.Run(0.5);
    // Two requests per sign-in share one fetch, and a new sign-in fetches again. Each of the four
    // requests adds 5, which makes 20.
    EXPECT_EQ(functions.calls.size(), signIns);
    device.Get<IAuthenticationService>().SignOut();
  }
  EXPECT_EQ(total, 20);
}

}  // namespace
}  // namespace Orvane::Testing

// The returning bonus's service: what the server's replies mean, whatever they leave out.
#include "game/features/retention_bonus/retention_bonus_service.h"

#include <map>
#include <optional>

#include <gmock/gmock.h>

#include "backend/foundation/async/operation_executor.h"
#include "backend/foundation/bridge/foundation_bindings.h"
#include "backend/services/functions/async_call.h"
#include "backend/services/local/local_storage.h"
#include "backend/services/storage/storage_service.h"
#include "engine/scene/world.h"
#include "tests/support/expected_log.h"

namespace Orvane::Solitaire {
namespace {

// Answers each function with a fixed text, or with nothing at all; an unknown one fails.
class ScriptedFunctions final : public Object, public Backend::IFunctionsService {
 public:
  static void Describe(Type<ScriptedFunctions>& type) {
    type.Implements<Backend::IFunctionsService>().Inject(&ScriptedFunctions::executor);
  }

  Backend::IPromise<std::optional<std::string>> Invoke(const std::string& name,
                                                       const Backend::CallArguments&) override {
    const auto found = replies.find(name);
    if (found == replies.end()) {
      return Backend::Promise<std::optional<std::string>>::Rejected(std::runtime_error("The call failed"));
    }
    return Backend::Promise<std::optional<std::string>>::Resolved(found->second);
  }

  std::map<std::string, std::optional<std::string>> replies;

 private:
  void Queue(Backend::IAsyncOperation<> operation) override { executor->Run(std::move(operation)); }

  Handle<Backend::IAsyncOperationExecutor> executor;
};

// Only the game's namespace is asked for.
class NamespaceOnly final : public Object, public Backend::IStorageService {
 public:
  const std::string& GameNamespace() const override { return name; }
  Backend::IAsyncOperation<> Delete(const std::string&) override { return nullptr; }
  std::shared_ptr<Backend::Future<std::string>> GenerateKey(const std::string&) override { return nullptr; }
  Backend::IPromise<> Flush() override { return Backend::Promise<>::Resolved(); }
  std::string Award(const std::string&, FunctionRef<void()>) override { return {}; }
  std::optional<bool> HoldsAward(const std::string&, const std::string&) const override { return {}; }
  void ForgetAward(const std::string&, const std::string&) override {}
  Backend::IAsyncOperation<> Download(const std::string&, const std::filesystem::path&, std::int64_t,
                                      const std::string&) override {
    return nullptr;
  }

 private:
  Backend::IPromise<std::string> LoadJson(const std::string&) override {
    return Backend::Promise<std::string>::Resolved("");
  }
  Backend::IAsyncOperation<> SaveJson(std::string, const std::string&) override { return nullptr; }
  Backend::IAsyncOperation<> PushJson(std::string, const std::string&) override { return nullptr; }
  Backend::IAsyncOperation<> RunWithUser(Backend::IAsyncOperation<> operation) override { return operation; }
  Backend::LocalStorage<>& LocalStorageOf(const TypeInfo&, const std::string&) override {
    throw std::logic_error("no local storage here");
  }

  std::string name = "solitaire";
};

class RetentionBonusServiceTest : public testing::Test {
 protected:
  RetentionBonusServiceTest() {
    Container& container = world.RootContainer();
    Backend::InstallFoundation(container);
    container.BindAll<ScriptedFunctions>();
    container.Bind<Backend::IStorageService>().FromInstance(std::make_shared<NamespaceOnly>());
    container.Bind<Backend::AsyncCallFactory>();
    container.Bind<Backend::LocalStorage<RetentionBonusCache>>().FromInstance(cache);
    container.Bind<RetentionBonusServiceConfig>().FromInstance(std::make_shared<RetentionBonusServiceConfig>());
    container.BindAll<RetentionBonusService>();
  }

  ScriptedFunctions& Functions() { return *world.RootContainer().Resolve<ScriptedFunctions>(); }
  IRetentionBonusService& Service() { return *world.RootContainer().Resolve<IRetentionBonusService>(); }

  // "given" or "failed", once the call has ended.
  std::vector<std::string> Collect() {
    std::vector<std::string> outcome;
    Service().CollectReward([&](const Backend::Reward& reward) { outcome.push_back("given " + reward.name); },
                            [&] { outcome.push_back("failed"); });
    for (int frame = 0; frame < 10 && outcome.empty(); ++frame) world.Step();
    return outcome;
  }

  World world;
  std::shared_ptr<Backend::LocalStorage<RetentionBonusCache>> cache =
      std::make_shared<Backend::LocalStorage<RetentionBonusCache>>();
};

TEST_F(RetentionBonusServiceTest, ACollectionWhoseReplyHoldsNoRewardHasGivenNothing) {
  const std::string collect = "solitaire/retentionbonus/collect";
  const std::pair<std::optional<std::string>, const char*> cases[] = {
      {R"({"r": {"n": "coins", "q": 250}})", "given coins"},
      {std::nullopt, "failed"},
      {"{}", "failed"},
  };
  for (const auto& [reply, expected] : cases) {
    Functions().replies[collect] = reply;
    EXPECT_THAT(Collect(), testing::ElementsAre(expected)) << reply.value_or("no body");
  }
  Functions().replies.erase(collect);
  const Testing::ExpectedLog failure("The call failed");
  EXPECT_THAT(Collect(), testing::ElementsAre("failed"));
}

}  // namespace
}  // namespace Orvane::Solitaire

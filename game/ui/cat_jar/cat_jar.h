// The cat jar: a row of jars, each with a price in coins and stars and rewards that the server decides. The player
// buys one; the price is spent here, with no call, and the rewards given in the same write, so that a game that dies
// meanwhile has made the whole exchange or none of it. The jar then moves to the middle and breaks, its rewards fly
// out one after the other, and the claim sends them home. The button is offered from a level on while the feature is
// switched on; the popup is made on its first showing, and every showing asks the server afresh. A failed call or jar
// load hides the game and spends nothing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backend/foundation/async/promise.h"
#include "backend/foundation/bridge/ov_behaviour.h"
#include "backend/services/asset/asset_reference.h"
#include "backend/services/functions/async_call.h"
#include "backend/services/reward/reward.h"
#include "engine/scene/call_list.h"
#include "engine/scene/component.h"

namespace Orvane {
class Animator;
class Button;
class Container;
class RectTransform;
class Text;
}  // namespace Orvane

namespace Orvane::Backend {
class IAssetService;
class IRewardService;
class IStorageService;
}  // namespace Orvane::Backend

namespace Orvane::Solitaire {

class GameFeatures;
class ILevelSelectionService;
class IPlayerService;
class ISceneService;

class GetCatJarMinigameValues final : public Backend::AsyncCall<GetCatJarMinigameValues> {
 public:
  struct Entry {
    static void Describe(Type<Entry>& type);

    const std::vector<Backend::Reward>& Rewards() const { return rewards; }
    int RewardCount() const { return static_cast<int>(rewards.size()); }
    int CoinCost() const { return coinCost; }
    int StarCost() const { return starCost; }

    std::vector<Backend::Reward> rewards;
    int coinCost = 0;
    int starCost = 0;
  };

  static void Describe(Type<GetCatJarMinigameValues>& type);
  std::string GetCallURL() const override { return "minigame/catJar/values"; }

  const std::vector<Entry>& Entries() const { return entries; }

 private:
  std::vector<Entry> entries;
};

// Content raises it, by name, from the button.
struct ShowCatJarMinigameEvent : Backend::IGameEvent {};

class CatJarButtonInstantiator final : public Component {
 public:
  static void Describe(Type<CatJarButtonInstantiator>& type);

 protected:
  void HandleStarted() override;

 private:
  Handle<Container> container;
  Handle<ILevelSelectionService> levelSelectionService;
  Handle<IPlayerService> playerService;
  Handle<Backend::IAssetService> assetService;
  Handle<GameFeatures> features;
  Backend::AssetReference buttonTemplateAsset;
  Handle<SceneObject> instanceParent;
  int instanceOrder = -1;
};

// One jar.
class CatJarController final : public Component {
 public:
  static void Describe(Type<CatJarController>& type);

  void Initialize(const std::string& cost, bool available);
  // Bound to the open button: once.
  void Open();
  void Hide();
  void BreakJar();

  Callback<> OnClick;

 private:
  Handle<Text> costText;
  Handle<Animator> animator;
  Handle<Button> openButton;
  float unavailableAlpha = 0.5f;
};

class CatJarMinigameView final : public Component {
 public:
  struct JarTemplates {
    static void Describe(Type<JarTemplates>& type);
    std::vector<Backend::AssetReference> templates;
  };

  static void Describe(Type<CatJarMinigameView>& type);

  Backend::IPromise<std::vector<Handle<CatJarController>>> CreateJars(int world);
  Backend::IPromise<> SelectJar(CatJarController& jar);
  void ShowRewards(const std::vector<Backend::Reward>& rewards);
  void Clear();
  void Prepare();
  void StartGame();
  void LockPlayerIn();
  void ReceiveRewards();
  // Where the revealed rewards stand, for their flight home.
  const SceneObject* RewardRow() const;

 private:
  Routine RevealRewards(std::vector<Backend::Reward> rewards, std::uint64_t game);
  void ShowReward(SceneObject& shown, const Backend::Reward& reward) const;

  Handle<Container> diContainer;
  Handle<Backend::IAssetService> assetService;
  Handle<Backend::IRewardService> rewardService;
  Handle<SceneObject> overlay;
  Handle<SceneObject> container;
  Handle<SceneObject> closeButton;
  Handle<SceneObject> claimButton;
  Handle<RectTransform> jarContainer;
  std::vector<JarTemplates> jarTemplates;
  Handle<RectTransform> rewardContainer;
  Handle<SceneObject> rewardTemplate;
  float arcHeight = 200;
  float arcDuration = 0.6f;
  CallList<> onRewardEmerged;

  std::vector<Handle<CatJarController>> jars;
  // Tells the routines of a game that was cleared to stop.
  std::uint64_t gameNumber = 0;
};

class CatJarMinigameController final : public Backend::OVBehaviour {
 public:
  static void Describe(Type<CatJarMinigameController>& type);

  void Show();
  // Bound to the claim button: sends home what the opened jar held, which was given with its price.
  void ClaimRewards();
  void CloseAfterSeconds(float seconds);
  void Hide();
  std::string GetCost(const GetCatJarMinigameValues::Entry& entry) const;
  bool CanAfford(const GetCatJarMinigameValues::Entry& entry) const;
  // Takes the jar's price and gives what it holds, in one write; false, with nothing taken, when it cannot be paid.
  bool Buy(const GetCatJarMinigameValues::Entry& entry);

 private:
  void Initialize(const GetCatJarMinigameValues& reply);
  void OnJarClick(CatJarController& jar, const GetCatJarMinigameValues::Entry& entry);
  Routine HideLater(float seconds, std::uint64_t game);

  Handle<Backend::AsyncCallFactory> callFactory;
  Handle<Backend::IRewardService> rewardService;
  Handle<IPlayerService> playerService;
  Handle<ILevelSelectionService> levelSelectionService;
  Handle<ISceneService> sceneService;
  Handle<Backend::IStorageService> storage;
  Handle<CatJarMinigameView> view;
  CallList<> onClaimRewards;
  std::string costFormat = "Cost:\n<sprite=0>{0:N0}\n<sprite=1>{1:N0}";

  std::vector<Backend::Reward> pendingRewards;
  std::vector<Handle<CatJarController>> jars;
  // Raised by each showing, so that what an older one started stops.
  std::uint64_t showing = 0;
  bool opened = false;
};

class CatJarMinigameInstantiator final : public Backend::OVBehaviour {
 public:
  static void Describe(Type<CatJarMinigameInstantiator>& type);

 protected:
  void HandleStarted() override;

 private:
  void OnShow();

  Handle<Container> diContainer;
  Handle<Backend::IAssetService> assetService;
  Backend::AssetReference templateAsset;
  Handle<SceneObject> instanceParent;
  Handle<SceneObject> overlay;

  Handle<CatJarMinigameController> instance;
  bool loading = false;
};

}  // namespace Orvane::Solitaire

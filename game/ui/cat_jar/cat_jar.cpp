/*
 * Runs the jar game from the button to the claim. CatJarMinigameInstantiator makes the popup on
 * the first ShowCatJarMinigameEvent and calls the controller's Show, which asks the server for the
 * entries and has the view load and lay out the jars. A click goes through the jar's OnClick to
 * Buy, then to the view's slide and reveal, and ClaimRewards ends the game. The popup can be
 * closed during the waits in between, so the controller numbers its showings and the view its
 * games, and late results compare the number they captured before they act.
 */
#include "game/ui/cat_jar/cat_jar.h"

#include <algorithm>

#include "backend/foundation/events/event_service.h"
#include "backend/services/asset/asset_service.h"
#include "backend/services/reward/reward_service.h"
#include "backend/services/storage/storage_service.h"
#include "engine/animation/animator.h"
#include "engine/core/container.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/shell/config/game_features.h"
#include "game/shell/player/player_data.h"
#include "game/shell/player/player_service.h"
#include "game/shell/rewards/reward_source.h"
#include "game/shell/scenes/level_selection_service.h"
#include "game/shell/scenes/scene_service.h"
#include "game/ui/wheel/wheel_calls.h"
#include "game/widgets/popups/load_template.h"
#include "game/widgets/utility/lerp_util.h"

namespace Orvane::Solitaire {

namespace {
// Seconds waited before each reward, the first included.
constexpr float kRewardPause = 0.5f;
constexpr float kJarMoveSeconds = 0.5f;
}  // namespace

void GetCatJarMinigameValues::Entry::Describe(Type<Entry>& type) {
  type.Field("rewards", &Entry::rewards).Key("r");
  type.Field("coinCost", &Entry::coinCost).Key("c");
  type.Field("starCost", &Entry::starCost).Key("s");
}

ORVANE_TYPE(GetCatJarMinigameValues);
void GetCatJarMinigameValues::Describe(Type<GetCatJarMinigameValues>& type) {
  type.Base<AsyncCall>();
  type.Field("entries", &GetCatJarMinigameValues::entries).Key("e");
}

ORVANE_TYPE(ShowCatJarMinigameEvent);

ORVANE_TYPE(CatJarButtonInstantiator);
void CatJarButtonInstantiator::Describe(Type<CatJarButtonInstantiator>& type) {
  type.Base<Component>()
      .Inject(&CatJarButtonInstantiator::container)
      .Inject(&CatJarButtonInstantiator::levelSelectionService)
      .Inject(&CatJarButtonInstantiator::playerService)
      .Inject(&CatJarButtonInstantiator::assetService)
      .Inject(&CatJarButtonInstantiator::features)
      .Field("buttonTemplateAsset", &CatJarButtonInstantiator::buttonTemplateAsset)
      .Field("instanceParent", &CatJarButtonInstantiator::instanceParent)
      .Field("instanceOrder", &CatJarButtonInstantiator::instanceOrder);
}

void CatJarButtonInstantiator::HandleStarted() {
  const int level = levelSelectionService->GetLevelNumber(playerService->GetPlayerData().MaxPlayed());
  // The minimum itself is enough: with a catJarMinimumLevel of 20, level 19 returns here and level
  // 20 goes on.
  if (!features->enableCatJarMinigame || level < features->catJarMinimumLevel) return;
  const std::string name = buttonTemplateAsset.Name();
  LoadTemplate(*assetService, buttonTemplateAsset)
      .Then(
          this,
          [this](const std::shared_ptr<Template>& loaded) {
            SceneObject& button = Instantiate(*container, loaded->Root(), instanceParent);
            // Left at -1, the default, the button keeps the place that Instantiate gave it among
            // its siblings.
            if (instanceOrder >= 0) button.SetSiblingIndex(instanceOrder);
          },
          [name](const std::exception_ptr&) { Log::Error("The cat jar's button {} did not load", name); });
}

ORVANE_TYPE(CatJarController);
void CatJarController::Describe(Type<CatJarController>& type) {
  type.Base<Component>()
      .Field("costText", &CatJarController::costText)
      .Field("animator", &CatJarController::animator)
      .Field("openButton", &CatJarController::openButton)
      .Field("unavailableAlpha", &CatJarController::unavailableAlpha)
      .Method("Open", &CatJarController::Open);
}

void CatJarController::Initialize(const std::string& cost, bool available) {
  if (costText) costText->SetText(cost);
  if (openButton) openButton->SetInteractable(available);
  // A jar that the player cannot pay for is paler, so that it does not look for sale.
  if (const auto group = Owner().GetComponent<CanvasGroup>()) group->SetAlpha(available ? 1 : unavailableAlpha);
  // Switched on last, so that a jar whose template is inactive appears with its price and state
  // already set.
  Owner().SetActive(true);
}

void CatJarController::Open() {
  if (openButton) openButton->SetInteractable(false);
  // Moved to a local first: OnClick is empty before the handler runs, so one jar cannot start its
  // purchase twice, and the handler lives, with the entry it captured, until the call returns.
  const Callback<> click = std::exchange(OnClick, {});
  click();
}

// SelectJar calls this on the jars that were not chosen. They lose their callback as well as their
// button, so none of them can still be bought while it fades from the game.
void CatJarController::Hide() {
  if (animator) animator->SetTrigger("Hide");
  if (openButton) openButton->SetInteractable(false);
  OnClick = {};
}

void CatJarController::BreakJar() {
  if (animator) animator->SetTrigger("Open");
}

void CatJarMinigameView::JarTemplates::Describe(Type<JarTemplates>& type) {
  type.Field("templates", &JarTemplates::templates);
}

ORVANE_TYPE(CatJarMinigameView);
void CatJarMinigameView::Describe(Type<CatJarMinigameView>& type) {
  type.Base<Component>()
      .Inject(&CatJarMinigameView::diContainer)
      .Inject(&CatJarMinigameView::assetService)
      .Inject(&CatJarMinigameView::rewardService)
      .Field("overlay", &CatJarMinigameView::overlay)
      .Field("container", &CatJarMinigameView::container)
      .Field("closeButton", &CatJarMinigameView::closeButton)
      .Field("claimButton", &CatJarMinigameView::claimButton)
      .Field("jarContainer", &CatJarMinigameView::jarContainer)
      .Field("jarTemplates", &CatJarMinigameView::jarTemplates)
      .Field("rewardContainer", &CatJarMinigameView::rewardContainer)
      .Field("rewardTemplate", &CatJarMinigameView::rewardTemplate)
      .Field("arcHeight", &CatJarMinigameView::arcHeight)
      .Field("arcDuration", &CatJarMinigameView::arcDuration)
      .Field("onRewardEmerged", &CatJarMinigameView::onRewardEmerged);
}

Backend::IPromise<std::vector<Handle<CatJarController>>> CatJarMinigameView::CreateJars(int world) {
  using Jars = std::vector<Handle<CatJarController>>;
  if (jarTemplates.empty()) return Backend::Promise<Jars>::Rejected(std::runtime_error("There are no cat jars"));
  // A world past the last set uses the last one: with 3 sets, world 7 gives index 2. The check
  // above matters here, since size() - 1 would wrap round on an empty list.
  const JarTemplates& set = jarTemplates[std::clamp<std::size_t>(world, 0, jarTemplates.size() - 1)];
  std::vector<Backend::IPromise<std::shared_ptr<Template>>> loads;
  for (const Backend::AssetReference& asset : set.templates) loads.push_back(LoadTemplate(*assetService, asset));
  // Remembered because Clear may run before the templates have loaded. The throw below then
  // rejects the promise, and no jars are put into a container that may already serve a later game.
  const std::uint64_t game = gameNumber;
  return Backend::Promise<std::shared_ptr<Template>>::All(loads).Then(
      this, [this, game](const std::vector<std::shared_ptr<Template>>& loaded) {
        if (game != gameNumber) throw std::runtime_error("The cat jar game was closed");
        const float width = jarContainer->LocalRect().Size().x;
        const std::size_t count = loaded.size();
        // Spreads the jars evenly from edge to edge around the centre: 3 jars in a width of 600
        // stand at -300, 0 and 300. With a single jar the divisor count - 1 would be 0, hence the
        // separate case.
        for (std::size_t i = 0; i < count; ++i) {
          CatJarController& jar =
              Instantiate(*diContainer, *loaded[i]->Root().GetComponent<CatJarController>(), &jarContainer->Owner());
          // A lone jar stands in the middle.
          const float x = count > 1 ? width * (static_cast<float>(i) / static_cast<float>(count - 1) - 0.5f) : 0;
          jar.Owner().GetComponent<RectTransform>()->SetAnchoredPosition({x, 0});
          jars.emplace_back(&jar);
        }
        return jars;
      });
}

// The other jars hide at once, while the chosen one slides to x = 0 and keeps its height. The
// promise resolves after BreakJar, which is the caller's sign to bring out the rewards.
Backend::IPromise<> CatJarMinigameView::SelectJar(CatJarController& jar) {
  for (const Handle<CatJarController>& other : jars) {
    if (other && other.Get() != &jar) other->Hide();
  }
  const Backend::Promise<> moved;
  const Handle<RectTransform> rect = jar.Owner().GetComponent<RectTransform>();
  const Handle<CatJarController> chosen(&jar);
  const float y = rect->AnchoredPosition().y;
  StartRoutine(LerpUtil::Value(GetWorld().GetClock(), rect->AnchoredPosition().x, 0, kJarMoveSeconds,
                               {this,
                                [rect, y](float x) {
                                  rect->SetAnchoredPosition({x, y});
                                }},
                               {this, [chosen, moved] {
                                  if (chosen) chosen->BreakJar();
                                  moved.Resolve();
                                }}));
  return moved;
}

void CatJarMinigameView::ShowRewards(const std::vector<Backend::Reward>& rewards) {
  StartRoutine(RevealRewards(rewards, gameNumber));
}

// A reward of a kind that no provider knows shows its plain quantity, with no icon.
void CatJarMinigameView::ShowReward(SceneObject& shown, const Backend::Reward& reward) const {
  const auto provider = rewardService->GetProvider(reward);
  // Inactive children are searched too, because RevealRewards fills the item before it switches it
  // on.
  if (Text* text = shown.GetComponentInChildren<Text>(Search::IncludeInactive).Get()) {
    text->SetText(provider ? Format(provider->FormatString(), reward.quantity) : FormatValue(reward.quantity, "N0"));
  }
  if (SceneObject* icon = shown.FindDescendant("Icon")) {
    const auto sprite = provider ? provider->GetRewardSprite(0) : nullptr;
    // Switched off when there is no sprite, so that whatever picture the template carries does not
    // show.
    icon->SetActive(static_cast<bool>(sprite));
    if (sprite) icon->GetComponent<Image>()->SetSprite(sprite);
  }
}

// Brings out one reward at a time. The rewards are taken by value because the routine runs on
// after ShowRewards has returned, when a reference to the caller's list could dangle.
Routine CatJarMinigameView::RevealRewards(std::vector<Backend::Reward> rewards, std::uint64_t game) {
  const float width = rewardContainer->LocalRect().Size().x;
  const float count = static_cast<float>(rewards.size());
  for (std::size_t k = 0; k < rewards.size(); ++k) {
    co_yield WaitForSeconds{kRewardPause};
    // Clear may have run during this pause or the flight before it; going on would put a reward of
    // the old game into the new one.
    if (game != gameNumber) co_return;
    // Divides the row into count + 1 equal gaps, which leaves a margin at both ends: 3 rewards in
    // a width of 400 land at -100, 0 and 100.
    const Vec2 target{width * ((static_cast<float>(k) + 1) / (count + 1) - 0.5f), 0};
    onRewardEmerged();
    SceneObject& shown = Instantiate(*diContainer, *rewardTemplate, &jarContainer->Owner());
    ShowReward(shown, rewards[k]);
    shown.SetActive(true);
    const Handle<RectTransform> rect = shown.GetComponent<RectTransform>();
    rect->SetAnchoredPosition({0, 0});
    // The flight's start is read after this change of parent, so that start and target are both
    // positions in the reward row.
    shown.SetParent(&rewardContainer->Owner());
    // Named first: g++ 12 destroys a capturing lambda made inside a co_yield twice, and with it the handle's count.
    const Callback<void(Vec2)> move{this, [rect](Vec2 at) {
                                      if (rect) rect->SetAnchoredPosition(at);
                                    }};
    co_yield LerpUtil::Parabola(GetWorld().GetClock(), rect->AnchoredPosition(), target, arcHeight, arcDuration, move);
  }
  // Asked once more because no further turn of the loop follows the last flight.
  if (game == gameNumber && claimButton) claimButton->SetActive(true);
}

void CatJarMinigameView::Clear() {
  // Raised before anything is destroyed, so that work still under way already counts as old. The
  // controller's Show and Hide both come through here.
  ++gameNumber;
  for (const Handle<SceneObject>& part : {container, overlay, closeButton, claimButton}) {
    if (part) part->SetActive(false);
  }
  jarContainer->Owner().DestroyChildren();
  rewardContainer->Owner().DestroyChildren();
  jars.clear();
}

void CatJarMinigameView::Prepare() { overlay->SetActive(true); }

void CatJarMinigameView::StartGame() {
  // The wait is over: its spinner would turn on behind the game, and the blur over it be made again each frame.
  overlay->SetActive(false);
  container->SetActive(true);
  closeButton->SetActive(true);
}

// Called once a jar is paid for. The button comes back with the next StartGame.
void CatJarMinigameView::LockPlayerIn() { closeButton->SetActive(false); }

void CatJarMinigameView::ReceiveRewards() { claimButton->SetActive(false); }

const SceneObject* CatJarMinigameView::RewardRow() const {
  return rewardContainer ? &rewardContainer->Owner() : nullptr;
}

ORVANE_TYPE(CatJarMinigameController);
void CatJarMinigameController::Describe(Type<CatJarMinigameController>& type) {
  type.Base<OVBehaviour>()
      .Inject(&CatJarMinigameController::callFactory)
      .Inject(&CatJarMinigameController::rewardService)
      .Inject(&CatJarMinigameController::playerService)
      .Inject(&CatJarMinigameController::levelSelectionService)
      .Inject(&CatJarMinigameController::sceneService)
      .Inject(&CatJarMinigameController::storage)
      .Field("view", &CatJarMinigameController::view)
      .Field("onClaimRewards", &CatJarMinigameController::onClaimRewards)
      .Field("costFormat", &CatJarMinigameController::costFormat)
      .Method("Show", &CatJarMinigameController::Show)
      .Method("ClaimRewards", &CatJarMinigameController::ClaimRewards)
      .Method("CloseAfterSeconds", &CatJarMinigameController::CloseAfterSeconds)
      .Method("Hide", &CatJarMinigameController::Hide);
}

void CatJarMinigameController::Show() {
  view->Clear();
  jars.clear();
  // Drops only what was left to show: Buy has already given these rewards.
  pendingRewards.clear();
  opened = false;
  view->Prepare();
  // A call still running from an earlier showing holds a lower number. When showing goes from 4 to
  // 5, the reply to 4 is ignored, and a failure of 4 does not close 5.
  const std::uint64_t game = ++showing;
  callFactory->Create<GetCatJarMinigameValues>()
      ->Execute({this,
                 [this, game](GetCatJarMinigameValues& reply) {
                   if (game == showing) Initialize(reply);
                 }})
      ->OnFail({this, [this, game] {
                  if (game == showing) Hide();
                }});
}

void CatJarMinigameController::Initialize(const GetCatJarMinigameValues& reply) {
  int world = playerService->GetPlayerData().MaxPlayed().world;
  // In the World scene the jars follow the world selected there; elsewhere they follow the
  // player's MaxPlayed.
  if (sceneService->CurrentScene() == "World") world = levelSelectionService->SelectedWorld();
  const std::uint64_t game = showing;
  // Copied into shared storage because the handler below runs when the templates have loaded, and
  // the reply may be gone by then.
  const auto entries = std::make_shared<std::vector<GetCatJarMinigameValues::Entry>>(reply.Entries());
  view->CreateJars(world).Then(
      this,
      [this, game, entries](const std::vector<Handle<CatJarController>>& created) {
        if (game != showing) return;
        jars = created;
        // Pairs jars and entries by index and stops at the shorter list: with 4 entries and 3 jars
        // the fourth entry is not offered.
        for (std::size_t i = 0; i < std::min(entries->size(), jars.size()); ++i) {
          const Handle<CatJarController> jar = jars[i];
          const GetCatJarMinigameValues::Entry entry = (*entries)[i];
          jar->Initialize(GetCost(entry), CanAfford(entry));
          jar->OnClick = {this, [this, jar, entry] {
                            if (jar) OnJarClick(*jar, entry);
                          }};
        }
        view->StartGame();
      },
      [this, game](const std::exception_ptr& error) {
        try {
          std::rethrow_exception(error);
        } catch (const std::exception& exception) {
          Log::Warning("The cat jars did not come: {}", exception.what());
        }
        // A showing that was closed while its jars loaded ends here too, through the throw in
        // CreateJars. Without the comparison it would hide the showing that replaced it.
        if (game == showing) Hide();
      });
}

std::string CatJarMinigameController::GetCost(const GetCatJarMinigameValues::Entry& entry) const {
  // Coins are argument 0 and stars argument 1, so a costFormat set in content has to number them
  // that way.
  return Format(costFormat, entry.CoinCost(), entry.StarCost());
}

// Asked when the jar is laid out, to set its look and button, and again in Buy, since the balance
// may have changed in between.
bool CatJarMinigameController::CanAfford(const GetCatJarMinigameValues::Entry& entry) const {
  return playerService->CanAfford(entry.CoinCost(), false, false) && playerService->CanAffordStars(entry.StarCost());
}

void CatJarMinigameController::OnJarClick(CatJarController& jar, const GetCatJarMinigameValues::Entry& entry) {
  // opened is set only after Buy succeeds, so a refused purchase leaves the other jars for sale,
  // while a paid one shuts out further clicks in this showing.
  if (opened || !Buy(entry)) return;
  opened = true;
  view->LockPlayerIn();
  const std::uint64_t game = showing;
  // Copied because the entry lives in the jar's callback, which Open drops when the click returns,
  // before the slide has ended.
  const std::vector<Backend::Reward> rewards = entry.Rewards();
  view->SelectJar(jar).Then(this, [this, game, rewards] {
    if (game != showing) return;
    pendingRewards = rewards;
    view->ShowRewards(rewards);
  });
}

// The price and the prizes in one write, so that a game that dies between the jar's opening and the claim has made
// the whole exchange or none of it. The jar's breaking and the claim only show what was exchanged.
bool CatJarMinigameController::Buy(const GetCatJarMinigameValues::Entry& entry) {
  // Asked before anything is spent: the coins go first below, so a lack of stars would otherwise
  // show only after the coins were taken.
  if (!CanAfford(entry)) return false;
  bool paid = false;
  // The lambda sets paid, so the result relies on Award running it before it returns.
  storage->Award({}, [&] {
    if (!playerService->SpendCoins(entry.CoinCost()) || !playerService->SpendStars(entry.StarCost())) return;
    paid = true;
    for (const Backend::Reward& reward : entry.Rewards()) rewardService->Apply(reward, RewardSource::CatJar);
  });
  return paid;
}

void CatJarMinigameController::ClaimRewards() {
  view->ReceiveRewards();
  // Emptied as it is read, so that a second press finds nothing and neither starts the flights nor
  // runs onClaimRewards again.
  const std::vector<Backend::Reward> rewards = std::exchange(pendingRewards, {});
  if (rewards.empty()) return;
  for (const Backend::Reward& reward : rewards) FlyRewardFrom(*eventService, reward, view->RewardRow());
  onClaimRewards();
}

// The showing is noted now and not when the time is up, so that a delay set for one showing cannot
// close the next.
void CatJarMinigameController::CloseAfterSeconds(float seconds) { StartRoutine(HideLater(seconds, showing)); }

Routine CatJarMinigameController::HideLater(float seconds, std::uint64_t game) {
  // Zero or less skips the wait.
  if (seconds > 0) co_yield WaitForSeconds{seconds};
  if (game == showing) Hide();
}

void CatJarMinigameController::Hide() {
  // Puts the call, load or delay of this showing out of date, so that its late result does not
  // fill the emptied view. opened and pendingRewards stay as they are until the next Show resets
  // them.
  ++showing;
  view->Clear();
  jars.clear();
}

ORVANE_TYPE(CatJarMinigameInstantiator);
void CatJarMinigameInstantiator::Describe(Type<CatJarMinigameInstantiator>& type) {
  type.Base<OVBehaviour>()
      .Inject(&CatJarMinigameInstantiator::diContainer)
      .Inject(&CatJarMinigameInstantiator::assetService)
      .Field("templateAsset", &CatJarMinigameInstantiator::templateAsset)
      .Field("instanceParent", &CatJarMinigameInstantiator::instanceParent)
      .Field("overlay", &CatJarMinigameInstantiator::overlay);
}

void CatJarMinigameInstantiator::HandleStarted() {
  eventService->AddListener<ShowCatJarMinigameEvent>(this, &CatJarMinigameInstantiator::OnShow);
}

void CatJarMinigameInstantiator::OnShow() {
  if (instance) return instance->Show();
  // One load at a time: a second press while it loads would make a second popup.
  if (std::exchange(loading, true)) return;
  if (overlay) overlay->SetActive(true);
  const std::string name = templateAsset.Name();
  LoadTemplate(*assetService, templateAsset)
      .Then(
          this,
          [this](const std::shared_ptr<Template>& loaded) {
            loading = false;
            // Without an instanceParent the popup goes under this component's own object.
            SceneObject& root = Instantiate(*diContainer, loaded->Root(), instanceParent ? instanceParent : &Owner());
            instance = root.GetComponent<CatJarMinigameController>();
            // Taken down before Show, whose Prepare puts up the view's own overlay for the wait
            // for the server.
            if (overlay) overlay->SetActive(false);
            if (instance) instance->Show();
          },
          [this, name](const std::exception_ptr&) {
            // Reset on failure as well, or no later press could try the load again.
            loading = false;
            Log::Error("The cat jar's popup {} did not load", name);
            if (overlay) overlay->SetActive(false);
          });
}

}  // namespace Orvane::Solitaire

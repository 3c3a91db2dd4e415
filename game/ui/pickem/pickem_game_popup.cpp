#include "game/ui/pickem/pickem_game_popup.h"

#include <algorithm>
#include <cmath>

#include "backend/foundation/events/event_service.h"
#include "backend/services/analytics/analytics_service.h"
#include "backend/services/asset/asset_service.h"
#include "backend/services/placements/popup_turn.h"
#include "engine/animation/animator.h"
#include "engine/content/content_library.h"
#include "engine/core/container.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/model/blockade_type.h"
#include "game/shell/events/level_end_events.h"
#include "game/shell/feedback/feedback_service.h"
#include "game/shell/rewards/minigame_data.h"
#include "game/ui/pickem/pickem_claims.h"
#include "game/ui/pickem/pickem_game.h"
#include "game/ui/pickem/pickem_game_container.h"
#include "game/ui/wheel/wheel_calls.h"
#include "game/widgets/popups/load_template.h"

namespace Orvane::Solitaire {

namespace {

// How long a game that is due may take to come, from its popup's pictures to its board, before the game goes on
// without it. Longer than a server call may stay silent, so that a call that fails says so first.
constexpr float kArrivalSeconds = 20;

struct Totals {
  int coins = 0;
  int stars = 0;
  int freePlays = 0;
};

Totals Sum(const std::vector<Backend::Reward>& prizes) {
  Totals totals;
  for (const Backend::Reward& prize : prizes) {
    if (prize.name == "coins") totals.coins += prize.quantity;
    if (prize.name == "stars") totals.stars += prize.quantity;
    if (prize.name == "freeplay") totals.freePlays += prize.quantity;
  }
  return totals;
}

void Write(const Handle<Text>& text, int value) {
  if (text) text->SetText(FormatValue(value, "N0"));
}

}  // namespace

ORVANE_TYPE(PickemGamePopup);
void PickemGamePopup::Describe(Type<PickemGamePopup>& type) {
  type.Base<OVBehaviour>()
      .Attach(GetStreakPickemReward.Declaration())
      .Inject(&PickemGamePopup::pickemClaims)
      .Inject(&PickemGamePopup::assetService)
      .Inject(&PickemGamePopup::diContainer)
      .Inject(&PickemGamePopup::feedbackService)
      .Inject(&PickemGamePopup::aspects)
      .Field("popupController", &PickemGamePopup::popupController)
      .Field("visible", &PickemGamePopup::visible)
      .Field("container", &PickemGamePopup::container)
      .Field("gameElements", &PickemGamePopup::gameElements)
      .Field("coinRewardText", &PickemGamePopup::coinRewardText)
      .Field("starRewardText", &PickemGamePopup::starRewardText)
      .Field("freePlayRewardText", &PickemGamePopup::freePlayRewardText)
      .Field("countUpDelay", &PickemGamePopup::countUpDelay)
      .Field("countUpTime", &PickemGamePopup::countUpTime)
      .Field("countUpOffset", &PickemGamePopup::countUpOffset)
      .Method("Close", &PickemGamePopup::Close)
      .Method("CompletePickem", &PickemGamePopup::CompletePickem)
      .Method("UnblockPlacements", &PickemGamePopup::UnblockPlacements)
      .Method("ForceShowContainer", &PickemGamePopup::ForceShowContainer);
}

// From the moment it is made, as its host may pass a show on before the popup's first frame.
void PickemGamePopup::HandleCreated() {
  eventService->AddListener<ShowPickemGameEvent>(this, &PickemGamePopup::Show);
  eventService->AddListener<CompletePickemGameEvent>(this, &PickemGamePopup::OnCompletePickem);
}

void PickemGamePopup::HandleDestroyed() {
  UnblockPlacements();
  OVBehaviour::HandleDestroyed();
}

// A board that does not come is a warning: the server may just be out of reach, and the game goes on without it.
void PickemGamePopup::OnInitializePickem(Backend::BlockadeToken held, bool owed) {
  if (token || phase != Phase::Idle) return;
  token = std::move(held);
  phase = Phase::Loading;
  // The prizes are given with the board; a claim whose answer is lost gives them later by itself.
  pickemClaims->Claim(owed).Then(
      this, [this](const std::vector<Backend::Reward>& rewards) { board = rewards; },
      [this](const std::exception_ptr&) {
        Log::Warning("ServerCallFailed: the pick'em board did not come");
        failed = true;
      });
  assetService->Load<PickemGameElements>(
      gameElements, {this, [this](const std::shared_ptr<PickemGameElements>& loaded) { elements = loaded; }},
      {this, [this] {
         Log::Warning("ServerCallFailed: the pick'em elements did not load");
         failed = true;
       }});
}

void PickemGamePopup::Show() {
  if (phase != Phase::Loading) return;
  if (board && elements && !failed) return SetUpGame();
  StartRoutine(ShowWhenReady());
  StartRoutine(GiveUpLater());
}

Routine PickemGamePopup::ShowWhenReady() {
  while (phase == Phase::Loading) {
    if (failed) {
      Fail();
      co_return;
    }
    if (board && elements) {
      SetUpGame();
      co_return;
    }
    co_yield NextFrame{};
  }
}

// A claim still under way gives its prizes when it is answered, shown or not.
Routine PickemGamePopup::GiveUpLater() {
  co_yield WaitForRealSeconds{kArrivalSeconds};
  if (phase != Phase::Loading) co_return;
  Log::Warning("The pick'em game did not come in time, and the game goes on without it");
  Fail();
}

// Nothing is shown, and whoever waits for the game goes on.
void PickemGamePopup::Fail() {
  phase = Phase::Failed;
  if (container) container->SetActive(false);
  if (visible) visible->SetActive(false);
  UnblockPlacements();
  phase = Phase::Completed;
  eventService->Raise(CompletePickemGameEvent());
}

void PickemGamePopup::SetUpGame() {
  phase = Phase::Board;
  container->DestroyChildren();
  selectedPrizes.clear();

  const std::vector<Backend::Reward> rewards = *board;
  const auto blocker =
      std::ranges::find_if(rewards, [](const Backend::Reward& reward) { return reward.name == "blocker"; });
  selectedPrizes.assign(rewards.begin(), blocker);

  const Totals totals = Sum(selectedPrizes);
  Write(coinRewardText, totals.coins);
  Write(starRewardText, totals.stars);
  Write(freePlayRewardText, totals.freePlays);

  PickemGameContainer& board = Instantiate(*diContainer, *elements->containerTemplate, container);
  board.Initialize({this, &PickemGamePopup::ShowRewardPopup});
  board.AddGenericItems(rewards, elements->itemTemplates);
  container->SetActive(true);
}

void PickemGamePopup::ShowRewardPopup() {
  if (phase != Phase::Board) return;
  phase = Phase::Rewards;
  popupController->SetTrigger("Collect");

  std::vector<Backend::Reward> boosted;
  for (const Backend::Reward& prize : selectedPrizes) {
    boosted.push_back(GetStreakPickemReward.Execute(
        aspects, [](Backend::Reward reward) { return reward; }, prize));
  }
  const Totals start = Sum(selectedPrizes);
  const Totals end = Sum(boosted);
  selectedPrizes = std::move(boosted);

  PickemRewardsEvent totals;
  totals.coins = end.coins;
  totals.stars = end.stars;
  totals.freePlays = end.freePlays;
  eventService->Raise(totals);

  if (start.coins != end.coins) StartRoutine(CountUp(coinRewardText, start.coins, end.coins, 0));
  if (start.stars != end.stars) StartRoutine(CountUp(starRewardText, start.stars, end.stars, countUpOffset));
  if (start.freePlays != end.freePlays) {
    StartRoutine(CountUp(freePlayRewardText, start.freePlays, end.freePlays, 2 * countUpOffset));
  }
}

Routine PickemGamePopup::CountUp(Handle<Text> text, int start, int end, float offset) {
  co_yield WaitForSeconds{offset + countUpDelay};
  for (float t = 0; t < countUpTime; t += DeltaTime()) {
    Write(text, start + static_cast<int>(std::trunc(t / countUpTime * static_cast<float>(end - start))));
    co_yield NextFrame{};
  }
  Write(text, end);
}

void PickemGamePopup::Close() {
  if (phase != Phase::Rewards) return;
  phase = Phase::Closed;
  // Given with the board: they only fly home.
  for (const Backend::Reward& prize : selectedPrizes) FlyRewardFrom(*eventService, prize, visible.Get());
  feedbackService->ForceAvailableFirstTime();
  popupController->SetTrigger("Close");
  UnblockPlacements();
}

void PickemGamePopup::CompletePickem() {
  if (phase != Phase::Closed) return;
  phase = Phase::Completed;
  eventService->Raise(CompletePickemGameEvent(true));
}

void PickemGamePopup::OnCompletePickem() {
  if (visible) visible->SetActive(false);
}

void PickemGamePopup::UnblockPlacements() {
  // Releasing the token lets the next placement run at once, so forget it first.
  const Backend::BlockadeToken held = std::exchange(token, {});
  held.Unblock();
}

void PickemGamePopup::ForceShowContainer() {
  if (phase == Phase::Completed) return;
  if (visible) visible->SetActive(true);
  if (popupController) popupController->SetTrigger("Open");
}

ORVANE_TYPE(PickemGameInstantiator);
void PickemGameInstantiator::Describe(Type<PickemGameInstantiator>& type) {
  type.Base<OVBehaviour>()
      .Inject(&PickemGameInstantiator::diContainer)
      .Inject(&PickemGameInstantiator::assetService)
      .Inject(&PickemGameInstantiator::blockade)
      .Inject(&PickemGameInstantiator::analyticsService)
      .Inject(&PickemGameInstantiator::pickemClaims)
      .Inject(&PickemGameInstantiator::minigames)
      .Field("templateAsset", &PickemGameInstantiator::templateAsset)
      .Field("startBonusGame", &PickemGameInstantiator::startBonusGame)
      .Field("showOnInitialize", &PickemGameInstantiator::showOnInitialize)
      .Field("playOwedGames", &PickemGameInstantiator::playOwedGames);
}

// From the moment it is made, as the post-level popup is: a request that it heard and this host missed would be
// waited for without end.
void PickemGameInstantiator::HandleCreated() {
  eventService->AddListener<InitializePickemGameEvent>(this, &PickemGameInstantiator::OnInitializePickem);
  eventService->AddListener<ShowPickemGameEvent>(this, &PickemGameInstantiator::OnShowPickem);
  // A game won in an earlier run and not played then: its board's prizes were never given.
  if (playOwedGames) {
    minigames->WhenConnected({this, [this] {
                                if (pickemClaims->Unplayed() > 0) OnInitializePickem(InitializePickemGameEvent(true));
                              }});
  }
}

void PickemGameInstantiator::HandleDestroyed() {
  const Backend::BlockadeToken held = std::exchange(token, {});
  held.Unblock();
  OVBehaviour::HandleDestroyed();
}

void PickemGameInstantiator::OnInitializePickem(const InitializePickemGameEvent& event) {
  if (std::exchange(requested, true)) return;
  owed = event.owed;
  // No popup that comes of its own accord begins while the game runs, even one of the turn that brought the game.
  token = blockade->Block(this, {BlockadeType::Placements, Backend::PopupTurnTarget::Game});
  LoadTemplate(*assetService, templateAsset)
      .Then(
          this,
          [this](const std::shared_ptr<Template>& loaded) {
            // Too late: the game went on without it, and its board was claimed then.
            if (completed) return;
            SceneObject& root = Instantiate(*diContainer, loaded->Root(), Owner());
            // A game is won seldom.
            GetWorld().Get<ContentLibrary>().LetGo(loaded);
            if (const auto popup = root.GetComponent<PickemGamePopup>()) return OnPopup(*popup);
            Log::Error("The pick'em template has no PickemGamePopup");
            OnTemplateFailed();
          },
          [this](const std::exception_ptr&) { OnTemplateFailed(); });
}

void PickemGameInstantiator::OnPopup(PickemGamePopup& popup) {
  instance = &popup;
  if (startBonusGame) analyticsService->Send(*startBonusGame);
  popup.OnInitializePickem(std::exchange(token, {}), owed);
  if (showOnInitialize) popup.ForceShowContainer();
  // A show that came before the popup is passed on.
  if (std::exchange(showPending, false)) {
    arriving.Stop();
    popup.ForceShowContainer();
    popup.Show();
  }
}

void PickemGameInstantiator::OnTemplateFailed() {
  templateFailed = true;
  const Backend::BlockadeToken held = std::exchange(token, {});
  held.Unblock();
  if (std::exchange(showPending, false)) OnShowPickem();
}

// Only for a game that has no popup: the popup answers for itself.
void PickemGameInstantiator::OnShowPickem() {
  if (instance || completed) return;
  if (requested && !templateFailed) {
    showPending = true;
    if (!arriving) arriving = StartRoutine(GoOnWithoutLater());
    return;
  }
  GoOnWithout();
}

Routine PickemGameInstantiator::GoOnWithoutLater() {
  co_yield WaitForRealSeconds{kArrivalSeconds};
  if (instance || completed) co_return;
  Log::Warning("The pick'em game's popup did not come in time, and the game goes on without it");
  GoOnWithout();
}

// The game that was earned is claimed all the same, so that its prizes are given once though its board is never seen.
void PickemGameInstantiator::GoOnWithout() {
  completed = true;
  showPending = false;
  const Backend::BlockadeToken held = std::exchange(token, {});
  held.Unblock();
  if (requested) pickemClaims->Claim(owed);
  eventService->Raise(CompletePickemGameEvent());
}

}  // namespace Orvane::Solitaire

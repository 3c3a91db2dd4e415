/*
 * Brings a level from its template to a running match. HandleStarted waits until loading is over,
 * and Setup then builds the model, the stock, the table's views, the match view and the
 * controller, in an order where each finds what it needs. The lookup table ties them together: it
 * is filled here and then handed to the match view. MatchStartingEvent closes the set-up, and a
 * later PlayIntroEvent deals the cards.
 */
#include "game/match/table/match_setup.h"

#include <fmt/format.h>

#include "backend/foundation/utility/blockade.h"
#include "engine/core/container.h"
#include "engine/core/log.h"
#include "engine/core/types/serialization.h"
#include "engine/graphics/screen.h"
#include "engine/scene/world.h"
#include "game/match/cards/card_view.h"
#include "game/match/cards/match_view_utility.h"
#include "game/match/table/match_view.h"
#include "game/match/table/stock_pile_view.h"
#include "game/match/track/moving_track.h"
#include "game/model/blockade_type.h"
#include "game/model/control/match_controller.h"
#include "game/model/events/level_flow_events.h"
#include "game/model/events/match_events.h"
#include "game/model/level/level_layout.h"
#include "game/model/level/modifier_configs.h"
#include "game/model/match/match_model.h"
#include "game/shell/config/game_features.h"
#include "game/shell/scenes/scene_names.h"

namespace Orvane::Solitaire {
namespace {

// Far enough for every card to start off the screen.
constexpr float kScatterDistance = 50;

// Throws rather than returning nothing, so the error names the card. Among views with the same
// identity the first one wins.
CardView& ViewWithIdentity(const CardViews& views, int identity) {
  const auto found = std::ranges::find(views, identity, [](const auto& view) { return view->Identity(); });
  if (found == views.end()) throw DataError(fmt::format("card {} of the layout has no view", identity));
  return **found;
}

}  // namespace

ORVANE_TYPE(MatchSetup);
void MatchSetup::Describe(Type<MatchSetup>& type) {
  type.Base<OVBehaviour>()
      .Inject(&MatchSetup::blockade)
      .Inject(&MatchSetup::container)
      .Inject(&MatchSetup::features)
      .Field("tablePileMods", &MatchSetup::tablePileMods)
      .Field("stockPileMods", &MatchSetup::stockPileMods)
      .Field("layout", &MatchSetup::layout);
}

// Makes the same match of cards and views as the deal, but without a model, and throws at the
// first card that has no view.
void MatchSetup::CheckContent() const {
  if (!layout) throw DataError("a level needs a layout");
  const CardViews views = Owner().GetComponentsInChildren<CardView>();
  for (const CardRecord& card : layout->cards) ViewWithIdentity(views, card.externalIdentity);
}

void MatchSetup::HandleStarted() {
  // Without the event service the level is never dealt.
  if (!eventService) return;
  // Loading is released by someone else, who must not be hit by a fault of this level.
  blockade->WhenNotBlocked(BlockadeType::Loading, {this, [this] {
                                                     // The release can come long after the start, when
                                                     // this component may no longer be running.
                                                     if (IsRunning()) Log::Guard(Owner().Path(), [this] { Setup(); });
                                                   }});
}

void MatchSetup::HandleDestroyed() {
  // The controller works on the model, so it goes first.
  controller.reset();
  model.reset();
  OVBehaviour::HandleDestroyed();
}

void MatchSetup::Setup() {
  model = container->Create<MatchModel>();
  model->Initialize(*layout, tablePileMods.get(), stockPileMods.get(), features->deckType);
  // Has to exist before InitializeView, because the match view searches its children for the
  // StockPileView. The same goes for the table pile that PopulateLookupTable adds.
  Owner().AddChild("StockPile").AddComponent<StockPileView>(container.Get()).Initialize(*model, lookupTable);
  PopulateLookupTable();
  InitializeView();
  controller = container->Create<MatchController>();
  controller->Initialize(*model, {this, &MatchSetup::HandleTurnBack});
  // Comes after the piles have been added, so that the layer reaches them too.
  MatchViewUtility::SetObjectLayerRecursively(Owner(), kMainFocusLayer);

  // The tutorial's cards lie ready from the start.
  if (GetWorld().SceneName() != kTutorialScene) SetupForIntro();
  eventService->AddListener<PlayIntroEvent>(this, &MatchSetup::PlayIntro);
  eventService->AddListener<MatchEndEvent>(this, [](const MatchEndEvent& end) {
    Log::Info("The match is {}, with {} in the stock", end.failed ? "lost" : "won", end.stockpileCount);
  });
  // Raised last, when model, views and controller are ready: listeners such as StockCounter use
  // the model from this moment on.
  eventService->Raise(MatchStartingEvent(*model));
}

void MatchSetup::HandleTurnBack() {
  if (view) view->UpdateObservables();
  // What the player did last, should something go wrong; and the moment the table takes the next tap.
  Log::Info("Move {}: {} on the table, {} in the stock", ++moves, model->TablePile().size(), model->StockPile().size());
}

void MatchSetup::PopulateLookupTable() {
  const CardViews views = Owner().GetComponentsInChildren<CardView>();
  SceneObject& tablePile = Owner().AddChild(MatchView::kTablePile);
  // Walks over a copy of the model's pile.
  for (CardModel* card : CardList(model->TablePile())) {
    CardView& cardView = ViewWithIdentity(views, card->externalIdentity);
    cardView.Owner().SetParent(&tablePile);
    cardView.Initialize(*card);
    lookupTable.Add(cardView);
  }
}

void MatchSetup::InitializeView() {
  // The sorting orders have to be final before SetOrigin, since a card returns to its origin's
  // order after a power. SetOrigin in turn has to run before SetupForIntro scatters the cards, or
  // the intro would deal them to places off the screen.
  MatchViewUtility::CalibrateMatchSortingOrder(lookupTable.Views());
  for (const auto& card : lookupTable.Views()) card->SetOrigin();
  view = Owner().GetComponent<MatchView>();
  view->Initialize(lookupTable);
}

void MatchSetup::SetupForIntro() {
  if (const auto track = Owner().GetComponent<IMovingTrack>()) return track->SetupForIntro();
  // The cards wait out of sight, in a wide window too.
  const Screen& screen = GetWorld().Get<Screen>();
  // A window twice as wide in proportion to the frame doubles the distance, from 50 to 100.
  const float distance = kScatterDistance * screen.Size().x / screen.Frame().Size().x;
  for (const CardModel* card : model->TablePile()) {
    SceneObject& object = lookupTable.At(*card).Owner();
    // Each card gets a direction of its own. The turn is about z, so the card's depth stays as it
    // was.
    const Quat direction = FromEuler({0, 0, GetWorld().GetRandom().Range(0.f, 360.f)});
    object.SetPosition(object.Position() + direction * Vec3(0, distance, 0));
  }
}

// Reads the pile when the event comes, so a card that has left the table by then isn't dealt.
void MatchSetup::PlayIntro() { view->PlayIntro(model->TablePile()); }

}  // namespace Orvane::Solitaire

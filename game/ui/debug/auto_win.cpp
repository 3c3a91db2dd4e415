#include "game/ui/debug/auto_win.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/match/cards/card_view.h"
#include "game/model/events/match_events.h"
#include "game/model/match/match_model.h"
#include "game/model/modifiers/card_modifier_factory.h"
#include "game/model/modifiers/kinds/wild_card_modifier.h"

namespace Orvane::Solitaire::DebugTools {
namespace {

constexpr std::string_view kMatchContainerName = "MatchContainer";

}  // namespace

ORVANE_TYPE(AutoWin);
void AutoWin::Describe(Type<AutoWin>& type) { type.Base<OVBehaviour>().Method("Win", &AutoWin::Win); }

void AutoWin::HandleStarted() { eventService->AddListener<ModelEndOfPlayEvent>(this, &AutoWin::OnEndOfPlay); }

void AutoWin::OnEndOfPlay(const ModelEndOfPlayEvent& event) { match = &event.match; }

void AutoWin::Win() {
  if (playing) return;
  // The model ends a play inside this raise, so a level that had none yet is known after it.
  eventService->Raise(ModelAutoWinEvent());
  if (match) playing = StartRoutine(PlayToTheEnd());
}

Routine AutoWin::PlayToTheEnd() {
  while (match && !match->MatchComplete()) {
    if (match->ValidNodes().empty()) co_return;
    match->PlayCard(*match->ValidNodes().front());
    co_yield NextFrame{};
  }
  if (match) eventService->Raise(CompleteAutoWinEvent());
}

ORVANE_TYPE(SetAllCardsWild);
void SetAllCardsWild::Describe(Type<SetAllCardsWild>& type) {
  type.Base<OVBehaviour>()
      .Inject(&SetAllCardsWild::modFactory)
      .Field("matchContainer", &SetAllCardsWild::matchContainer)
      .Method("SetAllCardsToWild", &SetAllCardsWild::SetAllCardsToWild);
}

void SetAllCardsWild::SetAllCardsToWild() {
  // A panel made from a template cannot point into the scene that it is added to, so it may find the cards by name.
  if (!matchContainer) matchContainer = GetWorld().FindObject(kMatchContainerName);
  if (!matchContainer) return;
  for (const Handle<CardView>& view : matchContainer->GetComponentsInChildren<CardView>()) {
    CardModel* card = view->Model();
    if (!card) continue;
    const std::shared_ptr<BaseCardModifier> wild = modFactory->Create(WildCardModifier::kKey, *card);
    if (!wild) continue;
    card->RemoveAllModifiers();
    card->AddModifier(wild);
    wild->Apply(*view);
  }
  eventService->Raise(ForceStartOfPlayEvent());
}

}  // namespace Orvane::Solitaire::DebugTools

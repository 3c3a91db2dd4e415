/*
 * Runs once on creation: it makes sure the player has a tournament, loads a template, and hands
 * its two parts to their places in the scene. Enrolment and loading both answer through callbacks
 * tied to this component, so the views appear some time after HandleCreated returns.
 */
#include "game/features/tournaments/tournament_instantiator.h"

#include "backend/services/asset/asset_service.h"
#include "engine/core/container.h"
#include "engine/core/log.h"
#include "engine/scene/instantiate.h"
#include "game/features/tournaments/tournament_indicator_view.h"
#include "game/features/tournaments/tournament_panel_view.h"
#include "game/features/tournaments/tournament_service.h"
#include "game/widgets/popups/load_template.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(TournamentInstantiator);
void TournamentInstantiator::Describe(Type<TournamentInstantiator>& type) {
  type.Base<Component>()
      .Inject(&TournamentInstantiator::container)
      .Inject(&TournamentInstantiator::assetService)
      .Inject(&TournamentInstantiator::tournamentService)
      .Field("templateAsset", &TournamentInstantiator::templateAsset)
      .Field("indicatorParent", &TournamentInstantiator::indicatorParent)
      .Field("panelParent", &TournamentInstantiator::panelParent);
}

// A player already in a tournament gets the view without enrolling. One who is in none and cannot
// enrol gets no view, and nothing here tries again later.
void TournamentInstantiator::HandleCreated() {
  if (tournamentService->IsInTournament()) return CreateView();
  if (!tournamentService->CanEnroll()) return;
  tournamentService->Enroll().Then(this, [this](bool enrolled) {
    if (enrolled) CreateView();
  });
}

void TournamentInstantiator::CreateView() {
  const auto loaded = [this](const std::shared_ptr<Template>& view) {
    SceneObject& instance = Instantiate(*container, view->Root(), Owner());
    // Inactive objects are searched too, so a part that the template keeps switched off is still
    // found.
    const auto indicator = instance.GetComponentInChildren<TournamentIndicatorView>(Search::IncludeInactive);
    const auto panel = instance.GetComponentInChildren<TournamentPanelView>(Search::IncludeInactive);
    if (indicator) indicator->Owner().SetParent(indicatorParent ? indicatorParent.Get() : &Owner(), Keep::LocalPose);
    if (panel) panel->Owner().SetParent(panelParent ? panelParent.Get() : &Owner(), Keep::LocalPose);
    // The copy of the template is only a carrier. Both parts must have left it by now, or they
    // would be destroyed with it.
    instance.Destroy();
  };
  const auto failed = [](const std::exception_ptr&) { Log::Error("Failed to load tournament view asset"); };
  LoadTemplate(*assetService, templateAsset).Then(this, loaded, failed);
}

}  // namespace Orvane::Solitaire

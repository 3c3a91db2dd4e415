/*
 * Hands the match template of the selected mode, together with this component's own object, to
 * LoadAndInstantiate(), whose operation it returns.
 */
#include "game/match/classic/classic_match_instantiator.h"

#include "engine/scene/scene_object.h"
#include "game/match/classic/selected_mode.h"

namespace Orvane::Solitaire::Klondike {

ORVANE_TYPE(ClassicMatchInstantiator);
void ClassicMatchInstantiator::Describe(Type<ClassicMatchInstantiator>& type) {
  // PerformInstantiation() dereferences the service, so injection must come first.
  type.Base<BlockadeInstantiator>().Inject(&ClassicMatchInstantiator::classicModesService);
}

Backend::IAsyncOperation<> ClassicMatchInstantiator::PerformInstantiation() {
  return LoadAndInstantiate(SelectedMode(*classicModesService).matchTemplateAsset, &Owner());
}

}  // namespace Orvane::Solitaire::Klondike

/*
 * Looks up a classic mode by its id and keeps a pointer to it for later readers.
 */
#include "game/shell/scenes/classic_modes_service.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(ClassicModesServiceConfig);

ORVANE_TYPE(ClassicModesService);
void ClassicModesService::Describe(Type<ClassicModesService>& type) {
  type.Implements<IClassicModesService>().Inject(&ClassicModesService::config);
}

void ClassicModesService::SelectMode(const std::string& id) {
  const auto found = std::ranges::find(config->modes, id, &ClassicModesConfig::Mode::id);
  if (found == config->modes.end()) throw std::out_of_range("No classic mode has the id " + id);
  // Points into the config's own list; an unknown id throws above and leaves the earlier choice.
  mode = &*found;
}

}  // namespace Orvane::Solitaire

/*
 * Registers the fields of the classic modes and checks that no two modes share an id.
 */
#include "game/shell/config/classic_modes_config.h"

#include <set>

#include "engine/core/types/type.h"
#include "game/shell/config/ladder.h"

namespace Orvane::Solitaire {

void ClassicModesConfig::Mode::Describe(Type<Mode>& type) {
  type.Field("id", &Mode::id)
      .Field("name", &Mode::name)
      .Field("description", &Mode::description)
      .Field("logoAsset", &Mode::logoAsset)
      .Field("cost", &Mode::cost)
      .Field("entryFee", &Mode::entryFee)
      .Field("reward", &Mode::reward)
      .Field("matchTemplateAsset", &Mode::matchTemplateAsset);
}

ORVANE_TYPE(ClassicModesConfig);
void ClassicModesConfig::Describe(Type<ClassicModesConfig>& type) {
  type.Base<Asset>()
      .Field("minimumLevel", &ClassicModesConfig::minimumLevel)
      .Field("modes", &ClassicModesConfig::modes);
}

void ClassicModesConfig::CheckContent() const {
  // insert() returns false in second for an id already in the set, so with the ids a, b, a the
  // third mode throws and names a. The check stops at the first duplicate.
  std::set<std::string> ids;
  for (const Mode& mode : modes) RequireContent(ids.insert(mode.id).second, "modes", "two have the id " + mode.id);
}

}  // namespace Orvane::Solitaire

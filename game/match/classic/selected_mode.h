// What the screens of the classic games need of a mode.
#pragma once

#include "game/shell/scenes/classic_modes_service.h"

namespace Orvane {
class Image;
}

namespace Orvane::Backend {
class IAssetService;
}

namespace Orvane::Solitaire::Klondike {

// Throws std::logic_error when none has been chosen.
const ClassicModesConfig::Mode& SelectedMode(const IClassicModesService& service);

// Puts the mode's logo on the images when it arrives. A failure is logged, and leaves them as they are.
void LoadLogo(Backend::IAssetService& assets, const ClassicModesConfig::Mode& mode, std::vector<Handle<Image>> images);

}  // namespace Orvane::Solitaire::Klondike

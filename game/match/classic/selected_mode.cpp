/*
 * Gives the classic screens access to the chosen mode and loads its logo onto their images.
 */
#include "game/match/classic/selected_mode.h"

#include "backend/services/asset/asset_service.h"
#include "engine/core/log.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/image.h"

namespace Orvane::Solitaire::Klondike {

const ClassicModesConfig::Mode& SelectedMode(const IClassicModesService& service) {
  if (!service.Mode()) throw std::logic_error("no classic game has been chosen");
  return *service.Mode();
}

void LoadLogo(Backend::IAssetService& assets, const ClassicModesConfig::Mode& mode, std::vector<Handle<Image>> images) {
  // The callback owns the handles, as the logo may arrive after LoadLogo has returned. Each is
  // tested then, because an image may be gone by that time.
  const auto show = [images = std::move(images)](const std::shared_ptr<Sprite>& logo) {
    for (const Handle<Image>& image : images) {
      if (image) image->sprite = logo;
    }
  };
  assets.Load<Sprite>(mode.logoAsset, show,
                      [name = mode.logoAsset.Name()] { Log::Error("Failed to load asset `{}`", name); });
}

}  // namespace Orvane::Solitaire::Klondike

/*
 * Dresses two doors in the chosen world's sprite and scales them to cover the screen. Initialize
 * requests the sprites ahead of need, SetMaterial picks one, and DressDoors is run by both the
 * choice and each arrival, so it does not matter which comes first.
 */
#include "game/shell/loading/loading_screen.h"

#include "backend/services/asset/asset_service.h"
#include "engine/core/types/type.h"
#include "engine/graphics/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"

namespace Orvane::Solitaire {

void LoadingScreen::WorldLoadingDoorConfig::Describe(Type<WorldLoadingDoorConfig>& type) {
  type.Field("material", &WorldLoadingDoorConfig::material)
      .Field("mirrorRightDoor", &WorldLoadingDoorConfig::mirrorRightDoor);
}

ORVANE_TYPE(LoadingScreen);
void LoadingScreen::Describe(Type<LoadingScreen>& type) {
  type.Base<SplashScreen>()
      .Inject(&LoadingScreen::Initialize)
      .Field("leftDoor", &LoadingScreen::leftDoor)
      .Field("rightDoor", &LoadingScreen::rightDoor)
      .Field("containerTransform", &LoadingScreen::containerTransform)
      .Field("initialAspectRatio", &LoadingScreen::initialAspectRatio)
      .Field("configs", &LoadingScreen::configs);
}

void LoadingScreen::OnShow() {
  SplashScreen::OnShow();
  // Comes after the base has run the callback, so that work queued there can count from the first
  // reading.
  StartLoadingProgress();
}

void LoadingScreen::SetMaterial(int index) {
  if (index < 0 || index >= std::ssize(configs)) return;
  chosen = static_cast<std::size_t>(index);
  DressDoors();
}

void LoadingScreen::Initialize(Backend::IAssetService& assetService) {
  materials.resize(configs.size());
  // The first look is taken from the left door itself and its material is never loaded, but the
  // first config must exist: at throws without it, and its mirror flag is used.
  materials.at(0) = leftDoor->sprite;
  for (std::size_t index = 1; index < configs.size(); ++index) {
    const auto keep = [this, index](const std::shared_ptr<Sprite>& material) {
      materials[index] = material;
      // An arrival that is not the chosen one only puts the present look on again.
      DressDoors();
    };
    assetService.Load<Sprite>(configs[index].material, {this, keep});
  }
}

void LoadingScreen::DressDoors() {
  // Still loading: the doors stay as they are, and the sprite's arrival calls this again.
  if (!materials[chosen]) return;
  leftDoor->sprite = rightDoor->sprite = materials[chosen];
  rightDoor->flipX = configs[chosen].mirrorRightDoor;
}

// The doors grow evenly, so that their round emblem stays round.
void LoadingScreen::CoverScreen() {
  const Vec2 screen = GetWorld().Get<Screen>().Size();
  const float widening = screen.x / screen.y / initialAspectRatio;
  // The scale never falls below 1. With an initial ratio of 1.5, a 2000 by 1000 screen gives 1.33,
  // and a 1000 by 1000 one gives 0.67, turned over to 1.5.
  const float scale = std::max(widening, 1 / widening);
  containerTransform->SetLocalScale({scale, scale, 1});
}

}  // namespace Orvane::Solitaire

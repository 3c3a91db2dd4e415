// The loading screen that closes as two doors, in the look of the world that is being entered.
#pragma once

#include <memory>
#include <vector>

#include "backend/services/asset/asset_reference.h"
#include "game/shell/loading/splash_screen.h"

namespace Orvane {
class Image;
class Sprite;
}  // namespace Orvane

namespace Orvane::Backend {
class IAssetService;
}

namespace Orvane::Solitaire {

class LoadingScreen final : public SplashScreen {
 public:
  struct WorldLoadingDoorConfig {
    static void Describe(Type<WorldLoadingDoorConfig>& type);

    Backend::AssetReference material;
    bool mirrorRightDoor = false;
  };

  static void Describe(Type<LoadingScreen>& type);

  void OnShow() override;
  // 0 is the look that the doors came with, and k + 1 that of world k. They keep their look until the new one has
  // loaded, and for an index that has none.
  void SetMaterial(int index);

 protected:
  void HandleEnabled() override { CoverScreen(); }
  void HandleLateUpdate() override { CoverScreen(); }

 private:
  void Initialize(Backend::IAssetService& assetService);
  void DressDoors();
  void CoverScreen();

  Handle<Image> leftDoor;
  Handle<Image> rightDoor;
  Handle<SceneObject> containerTransform;
  float initialAspectRatio = 1;
  std::vector<WorldLoadingDoorConfig> configs;

  // One for each config; null until it has loaded.
  std::vector<std::shared_ptr<Sprite>> materials;
  std::size_t chosen = 0;
};

}  // namespace Orvane::Solitaire

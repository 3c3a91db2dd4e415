// The small parts round the table of a classic game.
#pragma once

#include "backend/foundation/bridge/ov_behaviour.h"

namespace Orvane {
class Image;
}

namespace Orvane::Backend {
class IAssetService;
}

namespace Orvane::Solitaire {
class IClassicModesService;
}

namespace Orvane::Solitaire::Klondike {

// Shows its own object while the rest of the game can be played automatically.
class KlondikeAutoCompleteButtonView final : public Backend::OVBehaviour {
 public:
  static void Describe(Type<KlondikeAutoCompleteButtonView>& type);
  void AutoComplete();

 private:
  void HandleStarted() override;
};

class RulesButton final : public Backend::OVBehaviour {
 public:
  static void Describe(Type<RulesButton>& type);
  void DisplayRules();
};

// Opens the rules panel, which closes itself.
class RulesPopup final : public Backend::OVBehaviour {
 public:
  static void Describe(Type<RulesPopup>& type);

 private:
  void HandleCreated() override;

  Handle<SceneObject> container;
};

// Shows the logo of the game that is being played.
class ClassicBackgroundLogoView final : public Component {
 public:
  static void Describe(Type<ClassicBackgroundLogoView>& type);

 private:
  void HandleCreated() override;

  Handle<IClassicModesService> classicModesService;
  Handle<Backend::IAssetService> assetService;
  Handle<Image> logoImage;
};

}  // namespace Orvane::Solitaire::Klondike

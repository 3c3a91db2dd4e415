// Offers one power during a level. A tap switches it on or off; the player pays only when it is used on a card, with
// an item of its kind or else with coins. It can be pressed while it has a card to act on and no other power is on.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "backend/foundation/bridge/ov_behaviour.h"
#include "engine/ui/image.h"

namespace Orvane {
class Button;
class Text;
}  // namespace Orvane

namespace Orvane::Backend {
class IBlockade;
}

namespace Orvane::Solitaire {

class AbstractBasePowerDefinition;
class CardModel;
class IPlayerService;
class SoundPlayer;
struct ModelStartOfPlayEvent;
struct PowerButtonToggledEvent;

class PowerButton final : public Backend::OVBehaviour {
 public:
  struct IconColors {
    static void Describe(Type<IconColors>& type);

    Color activeIconColor;
    Color inactiveIconColor;
  };

  static void Describe(Type<PowerButton>& type);

  // Before the level is dealt.
  void Initialize(std::shared_ptr<AbstractBasePowerDefinition> power);
  void Toggle();
  // Free of charge; does nothing when it is off.
  void SwitchOff();

 private:
  void UsePower(CardModel& card);
  void ReleaseTable();
  bool ChargePlayer();
  bool PlayerHasFee() const;
  int ItemCount() const;
  // Nothing while the player holds an item.
  std::int64_t GetPrice() const;

  void OnModelStartOfPlay(const ModelStartOfPlayEvent& event);
  void OnPowerButtonToggled(const PowerButtonToggledEvent& event);
  void SetInteractable(bool interactable);
  void SetTextFields();

  void HandleDestroyed() override;

  Handle<IPlayerService> playerService;
  Handle<Backend::IBlockade> blockade;

  Handle<Button> button;
  Handle<Image> powerIcon;
  IconColors iconColors;
  // Shown while the button can be pressed.
  Handle<SceneObject> activeParticle;
  Handle<Text> costText;
  std::string coinCostTextFormat = "{0}";
  std::string itemCostFormat = "{0}";
  Handle<SoundPlayer> soundPlayer;

  std::shared_ptr<AbstractBasePowerDefinition> definition;
  bool activated = false;
  // With coins.
  int timesUsed = 0;
};

}  // namespace Orvane::Solitaire

// A card of a classic game on screen. It follows its card's flags through the action queue, so it turns over, and
// starts or stops taking touches, in step with the flights. Its object also has an Animator and a SortingGroup.
#pragma once

#include <memory>

#include "backend/foundation/bridge/ov_behaviour.h"
#include "engine/core/math.h"

namespace Orvane {
class BoxCollider;
class SpriteRenderer;
}  // namespace Orvane

namespace Orvane::Backend {
class IAssetService;
}

namespace Orvane::Solitaire {
class CardSetupData;
class ILevelSelectionService;
class SoundConfig;
class SoundReference;
}  // namespace Orvane::Solitaire

namespace Orvane::Solitaire::Klondike {

class Card;

class CardView final : public Backend::OVBehaviour {
 public:
  static void Describe(Type<CardView>& type);

  void Initialize(Card& card);
  Card& Model() const { return *model; }

  int GetSortingOrder() const;
  void SetSortingOrder(int order);
  void SetSelected(bool selected);
  void PlayPickUpSound() const;
  void PlayRefusalSound() const;
  void ShowShadow(bool shown);
  // Looks covered while it lies face up on the table and cannot be played. A card's flags may change before it has
  // left its pile, so its new pile asks again once it has landed.
  void UpdateCovered();
  // Turns it up now, ahead of the queue.
  void Flip() { Turn(true); }

  // Flights that are queued or under way, counted by the pile views.
  int pendingFlights = 0;

 private:
  void Paint();
  void UpdateObservables();
  void Turn(bool up);
  // The turning clip calls this when the card is edge-on.
  void ShowSide();

  Handle<ILevelSelectionService> levelSelectionService;
  Handle<Backend::IAssetService> assetService;
  Handle<SoundConfig> sounds;

  std::shared_ptr<CardSetupData> cardSetupData;
  Handle<SpriteRenderer> front, back, suitPip, rankPip, shadow;
  Handle<BoxCollider> touchCollider;
  std::shared_ptr<SoundReference> flipSound;
  std::shared_ptr<SoundReference> pickUpSound;
  std::shared_ptr<SoundReference> refusalSound;
  float selectedScale = 1;
  // Shown while the card is selected, and while it is playable. Both are optional.
  Handle<SceneObject> selectedMark, playableMark;
  // The tint of a face that lies on the table but cannot be played, as a card under others: it looks covered.
  Color coveredColor;

  Handle<Card> model;
  bool faceUp = false;
};

}  // namespace Orvane::Solitaire::Klondike

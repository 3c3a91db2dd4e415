// A still picture that a modifier has put on a card: its rank, its suit, a key.
#pragma once

#include "engine/scene/component.h"
#include "game/match/cards/card_setup_data.h"
#include "game/model/surface/card_picture.h"
#include "game/model/surface/overlays.h"

namespace Orvane::Solitaire {

// What a picture is made of.
struct PictureArt {
  static PictureArt Of(const CardPicture& picture, const CardSetupData& data);

  std::string name;
  CardSetupData::Sprites layers;
  float alpha = 1;
  // Shows on whichever side is up, instead of on the face alone.
  bool onBothSides = false;
  // These replace the card's own, where they are set.
  std::shared_ptr<Sprite> front, back;
};

class PictureOverlay : public Component, public ICardOverlay {
 public:
  // Each layer is a copy of `layerTemplate`.
  static PictureOverlay& Create(const PictureArt& art, const SpriteRenderer& layerTemplate, SceneObject& parent);

  void SetSortingOrder(int sortingOrder) override;
  void Remove() override;

 private:
  std::vector<Handle<SpriteRenderer>> layers;
};

}  // namespace Orvane::Solitaire

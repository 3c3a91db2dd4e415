// The art of the cards, and the templates of what modifiers put on them. Lists are indexed by an enumeration's value,
// so those by suit or rank start with an empty slot.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backend/services/asset/asset_reference.h"
#include "engine/core/asset.h"
#include "game/model/cards/card_attributes.h"

namespace Orvane {
class SceneObject;
class Sprite;
class SpriteRenderer;
}  // namespace Orvane

namespace Orvane::Solitaire {

class CardView;

class CardSetupData final : public Asset {
 public:
  // From one layer of overlapping cards to the next. A card's overlays sort in between.
  static constexpr int kCardLayerInterval = 30;
  static constexpr int kStockPileLayerStart = 100;

  using Sprites = std::vector<std::shared_ptr<Sprite>>;

  struct WorldCardArt {
    static void Describe(Type<WorldCardArt>& type);

    std::string worldName;
    Backend::AssetReference cardBack;
  };

  static void Describe(Type<CardSetupData>& type);

  // The number in the suit's colour, or the suit's court figure. Throws std::out_of_range when a list is too short.
  const std::shared_ptr<Sprite>& RankSprite(CardAttributes card) const;
  const std::shared_ptr<Sprite>& FrontOf(CardSuit suit) const;

  Handle<SpriteRenderer> defaultCardSpriteTemplate;
  Handle<CardView> cardViewTemplate;
  // By the world's index.
  std::vector<WorldCardArt> worldCardArt;

  std::shared_ptr<Sprite> cardFrontDefault, cardFrontBlack, cardFrontRed;
  Sprites suits, invertedSuits;
  Sprites ranksBlack, ranksRed;
  Sprites jacks, queens, kings;
  // By the identity that pairs a key with its lock.
  Sprites lockIcons, keyIcons;
  Sprites wildIcons;
  // For 5, 10 and 15 seconds.
  Sprites extraTimeIcons;
  std::shared_ptr<Sprite> powerCardIcon, extraCardsIcon, highlight;

  // The root of each has a component that implements the modifier's interface from overlays.h.
  Handle<SceneObject> bombIcon, clusterBombTemplate;
  Handle<SceneObject> keylessLockIcon, frostView;
  Handle<SceneObject> cardEaterIcon, cardEaterRandomVariant;
  Handle<SceneObject> cardGenerator, frostGenerator, frostGeneratorGeneratorVariant;
  Handle<SceneObject> spinnerIcon;
};

}  // namespace Orvane::Solitaire

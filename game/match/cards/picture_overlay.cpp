/*
 * Picks the sprites for a picture and puts them on a card. PictureArt::Of() maps each kind of
 * picture to a name, layers and optional replacements for the card's own sides; Create() then
 * builds a child object with one renderer per layer. Create() reads only the name, the layers and
 * the alpha, so front, back and onBothSides are left to whoever holds the art.
 */
#include "game/match/cards/picture_overlay.h"

#include "engine/core/types/type.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/instantiate.h"

namespace Orvane::Solitaire {
namespace {

// Has an overload for each kind of picture, because std::visit compiles only when every
// alternative is accepted.
struct ArtChooser {
  template <class Index>
  static const std::shared_ptr<Sprite>& At(const CardSetupData::Sprites& sprites, Index index) {
    // The enumerator or identity is itself the index, so the sprites must be stored in that same
    // order.
    return sprites.at(static_cast<std::size_t>(index));
  }
  static PictureArt WholeCard(std::string name, const std::shared_ptr<Sprite>& sprite) {
    // The sprite lies on the face and also replaces the back, so either side shows it.
    return {.name = std::move(name), .layers = {sprite}, .back = sprite};
  }

  PictureArt operator()(RankPicture rank) const { return {"Rank", {data.RankSprite(rank.card)}}; }
  PictureArt operator()(SuitPicture suit) const {
    return {.name = "Suit",
            .layers = {At(data.suits, suit.suit), At(data.invertedSuits, suit.suit)},
            .front = data.FrontOf(suit.suit)};
  }
  PictureArt operator()(WildPicture wild) const { return WholeCard("Wild", At(data.wildIcons, wild.color)); }
  PictureArt operator()(PowerPicture) const { return WholeCard("Power", data.powerCardIcon); }
  PictureArt operator()(ExtraCardsPicture) const { return WholeCard("ExtraCards", data.extraCardsIcon); }
  PictureArt operator()(ExtraTimePicture time) const {
    // Counts in steps of FIVE, from one: FIVE itself gives step 1 and icon 0, twice as much gives
    // step 2 and icon 1.
    const int step = static_cast<int>(time.increment) / static_cast<int>(ExtraTimeIncrements::FIVE);
    return WholeCard("ExtraTime", At(data.extraTimeIcons, step - 1));
  }
  PictureArt operator()(KeyPicture key) const { return {"Key", {At(data.keyIcons, key.identity)}}; }
  PictureArt operator()(LockPicture lock) const { return {"Lock", {At(data.lockIcons, lock.identity)}}; }
  // A rim of light round the card, which leaves its face as bright as it is.
  PictureArt operator()(HighlightPicture) const { return {"Highlight", {data.highlight}}; }
  PictureArt operator()(FTUEHighlightPicture) const {
    return {.name = "FTUEHighlight", .layers = {data.highlight}, .onBothSides = true};
  }

  const CardSetupData& data;
};

}  // namespace

PictureArt PictureArt::Of(const CardPicture& picture, const CardSetupData& data) {
  return std::visit(ArtChooser{data}, picture);
}

ORVANE_TYPE(PictureOverlay);

PictureOverlay& PictureOverlay::Create(const PictureArt& art, const SpriteRenderer& layerTemplate,
                                       SceneObject& parent) {
  auto& overlay = parent.AddChild(art.name).AddComponent<PictureOverlay>();
  for (const auto& sprite : art.layers) {
    SpriteRenderer& layer = Instantiate(layerTemplate, overlay.Owner());
    layer.sprite = sprite;
    layer.SetAlpha(art.alpha);
    overlay.layers.emplace_back(&layer);
  }
  return overlay;
}

void PictureOverlay::SetSortingOrder(int sortingOrder) {
  // Layers share one order, so it does not rank them among themselves.
  for (const auto& layer : layers) layer->sortingOrder = sortingOrder;
}

void PictureOverlay::Remove() {
  // Hidden first, so that the picture is out of sight at once, whenever the destruction takes
  // effect.
  Owner().SetActive(false);
  Owner().Destroy();
}

}  // namespace Orvane::Solitaire

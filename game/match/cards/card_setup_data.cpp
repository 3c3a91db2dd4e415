/*
 * Registers the card art as fields of an asset and picks sprites for a card's rank and front. Both
 * lookups go by suit: court figures have a list per rank with a slot per suit, while the other
 * ranks share one list per colour with a slot per rank.
 */
#include "game/match/cards/card_setup_data.h"

#include "engine/core/types/type.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "game/match/cards/card_view.h"

namespace Orvane::Solitaire {

void CardSetupData::WorldCardArt::Describe(Type<WorldCardArt>& type) {
  type.Field("worldName", &WorldCardArt::worldName).Field("cardBack", &WorldCardArt::cardBack);
}

ORVANE_TYPE(CardSetupData);
void CardSetupData::Describe(Type<CardSetupData>& type) {
  type.Base<Asset>()
      .Field("defaultCardSpriteTemplate", &CardSetupData::defaultCardSpriteTemplate)
      .Field("cardViewTemplate", &CardSetupData::cardViewTemplate)
      .Field("worldCardArt", &CardSetupData::worldCardArt)
      .Field("cardFrontDefault", &CardSetupData::cardFrontDefault)
      .Field("cardFrontBlack", &CardSetupData::cardFrontBlack)
      .Field("cardFrontRed", &CardSetupData::cardFrontRed)
      .Field("suits", &CardSetupData::suits)
      .Field("invertedSuits", &CardSetupData::invertedSuits)
      .Field("ranksBlack", &CardSetupData::ranksBlack)
      .Field("ranksRed", &CardSetupData::ranksRed)
      .Field("jacks", &CardSetupData::jacks)
      .Field("queens", &CardSetupData::queens)
      .Field("kings", &CardSetupData::kings)
      .Field("lockIcons", &CardSetupData::lockIcons)
      .Field("keyIcons", &CardSetupData::keyIcons)
      .Field("wildIcons", &CardSetupData::wildIcons)
      .Field("extraTimeIcons", &CardSetupData::extraTimeIcons)
      .Field("powerCardIcon", &CardSetupData::powerCardIcon)
      .Field("extraCardsIcon", &CardSetupData::extraCardsIcon)
      .Field("highlight", &CardSetupData::highlight)
      .Field("bombIcon", &CardSetupData::bombIcon)
      .Field("clusterBombTemplate", &CardSetupData::clusterBombTemplate)
      .Field("keylessLockIcon", &CardSetupData::keylessLockIcon)
      .Field("frostView", &CardSetupData::frostView)
      .Field("cardEaterIcon", &CardSetupData::cardEaterIcon)
      .Field("cardEaterRandomVariant", &CardSetupData::cardEaterRandomVariant)
      .Field("cardGenerator", &CardSetupData::cardGenerator)
      .Field("frostGenerator", &CardSetupData::frostGenerator)
      .Field("frostGeneratorGeneratorVariant", &CardSetupData::frostGeneratorGeneratorVariant)
      .Field("spinnerIcon", &CardSetupData::spinnerIcon);
}

// The result refers to a slot in this asset's lists, so it holds only while the asset lives and
// that list is not resized. The slot itself may contain a null sprite, which at() does not catch.
const std::shared_ptr<Sprite>& CardSetupData::RankSprite(CardAttributes card) const {
  const auto suit = static_cast<std::size_t>(card.suit);
  switch (card.rank) {
    case CardRank::Jack:
      return jacks.at(suit);
    case CardRank::Queen:
      return queens.at(suit);
    case CardRank::King:
      return kings.at(suit);
    default:
      // Every rank but the three court ones ends here, with its own value as the index. A red card
      // of rank value 7 takes ranksRed.at(7), the eighth entry, because slot 0 stays empty.
      return (ColorOf(card.suit) == CardColor::Red ? ranksRed : ranksBlack).at(static_cast<std::size_t>(card.rank));
  }
}

const std::shared_ptr<Sprite>& CardSetupData::FrontOf(CardSuit suit) const {
  // A suit that does not count as red gets the black front. cardFrontDefault is never chosen here;
  // a card view shows it until a picture brings another.
  return ColorOf(suit) == CardColor::Red ? cardFrontRed : cardFrontBlack;
}

}  // namespace Orvane::Solitaire

// Eats the card at the back of the stock; the variant destroys a random one. When the stock is empty it eats the table,
// and the level is lost.
#pragma once

#include "game/model/modifiers/counters/portal_card_modifier.h"

namespace Orvane::Solitaire {

class CardEaterCardModifier final : public PortalCardModifier {
 public:
  static constexpr std::string_view kKey = "CardEater";
  static void Describe(Type<CardEaterCardModifier>& type);

  TurnOrder Priority() const override { return TurnOrder::CardEater; }

 private:
  Scene Strike(MatchModel& match) override;
  PortalLook Look() const override { return useVariant ? PortalLook::CardEaterVariant : PortalLook::CardEater; }
  std::string_view OverlayName() const override { return "CardEaterView"; }

  CardModel& GetCardToEat(const CardList& stock) const;
  void ShowEaten(CardModel& eaten, const MatchModel& match);
};

}  // namespace Orvane::Solitaire

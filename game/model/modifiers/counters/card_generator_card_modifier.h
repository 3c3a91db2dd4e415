// Lays a new card on a place that the player has cleared, but never on its own card or over a gap.
#pragma once

#include "game/model/modifiers/counters/portal_card_modifier.h"

namespace Orvane::Solitaire {

class CardGeneratorCardModifier final : public PortalCardModifier {
 public:
  static constexpr std::string_view kKey = "Card Generator";
  static void Describe(Type<CardGeneratorCardModifier>& type);

  TurnOrder Priority() const override { return TurnOrder::CardGenerator; }

 private:
  Scene Strike(MatchModel& match) override;
  PortalLook Look() const override { return PortalLook::CardGenerator; }
  std::string_view OverlayName() const override { return "CardGeneratorView"; }

  bool CanRefill(const CardModel& place) const;
};

}  // namespace Orvane::Solitaire

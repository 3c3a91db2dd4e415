// Frosts a random uncovered card, or thickens its frost. The variant plants an ordinary frost generator on a plain
// card instead.
#pragma once

#include "game/model/modifiers/counters/portal_card_modifier.h"

namespace Orvane::Solitaire {

class CardModifierFactory;
struct SpawnedModifiers;

class FrostGeneratorCardModifier final : public PortalCardModifier, public INonfreezable {
 public:
  static constexpr std::string_view kKey = "Frost Generator";
  static void Describe(Type<FrostGeneratorCardModifier>& type);

  TurnOrder Priority() const override { return TurnOrder::FrostGenerator; }

 private:
  Scene Strike(MatchModel& match) override;
  PortalLook Look() const override {
    return useVariant ? PortalLook::FrostGeneratorVariant : PortalLook::FrostGenerator;
  }
  std::string_view OverlayName() const override { return "FrostGeneratorView"; }

  bool Eligible(const CardModel& card) const;
  SpawnedModifiers SpawnOn(CardModel& target);

  Handle<CardModifierFactory> modFactory;
};

}  // namespace Orvane::Solitaire

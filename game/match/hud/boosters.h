// The four boosters of a level.
#pragma once

#include "engine/scene/call_list.h"
#include "game/match/hud/match_purchase_button.h"

namespace Orvane::Solitaire {

// More cards for the stock, offered from the moment that it runs out. The price follows the level's entry fee.
class PurchaseCards final : public MatchPurchaseButton {
 public:
  static void Describe(Type<PurchaseCards>& type);

  PurchaseCards() : MatchPurchaseButton(0) {}

 private:
  int GetCost() const override;
  void Purchase() override;
  void HandleStarted() override;
  void OnMatchStart() override;

  // Also when a bonus card gives them.
  CallList<> onExtraCards;
  int entryFee = 0;
};

// The others are offered from this level on, unless content says otherwise.
inline constexpr int kDefaultBoosterLevel = 40;

class PurchaseWild final : public MatchPurchaseButton {
 public:
  static void Describe(Type<PurchaseWild>& type);

  PurchaseWild() : MatchPurchaseButton(kDefaultBoosterLevel) {}

 private:
  int GetCost() const override;
  void Purchase() override;
  void CompleteStorePurchase() override;
};

// A card that destroys some of the table's.
class PurchasePowerCard final : public MatchPurchaseButton {
 public:
  static void Describe(Type<PurchasePowerCard>& type);

  PurchasePowerCard() : MatchPurchaseButton(kDefaultBoosterLevel) {}

 private:
  int GetCost() const override;
  void Purchase() override;
  void HandleStarted() override;

  int minCardsToDestroy = 0;
  int maxCardsToDestroy = 0;
  // For any power card, bought or dealt.
  CallList<> onPlayPowerCard;
};

// Sets the top of the discard pile aside. The button is gone for as long as that card waits.
class ReserveCard final : public MatchPurchaseButton {
 public:
  static void Describe(Type<ReserveCard>& type);

  ReserveCard() : MatchPurchaseButton(kDefaultBoosterLevel) {}

 private:
  int GetCost() const override;
  void Purchase() override;
  bool CanUse(const MatchModel& match) const override;
  void HandleStarted() override;
};

}  // namespace Orvane::Solitaire

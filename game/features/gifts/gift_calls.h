// The server's side of gifts. A redeemed code becomes a gift in GiftData, which reaches the game through the cloud
// database before the reply; consuming takes the first gift off the list and returns it, for the game to pay.
#pragma once

#include <optional>
#include <string>

#include "backend/services/functions/async_call.h"
#include "game/features/gifts/gift_data.h"

namespace Orvane::Solitaire {

class RedeemCode final : public Backend::AsyncCall<RedeemCode> {
 public:
  static void Describe(Type<RedeemCode>& type);
  std::string GetCallURL() const override { return "redeem"; }

  // The player's text, sent as it stands: the server takes it only as a value.
  std::string code;
  bool success = false;
  // Why not, for the player.
  std::string error;

 private:
  void AddArguments(Backend::CallArguments& arguments) const override;
};

class ConsumeGift final : public Backend::AsyncCall<ConsumeGift> {
 public:
  static void Describe(Type<ConsumeGift>& type);
  std::string GetCallURL() const override { return "gift/consume/" + std::to_string(GiftIndex); }

  // Gifts are claimed first to last.
  static constexpr int GiftIndex = 0;

  // Taken only with a gift: a reply that says yes and holds none has given nothing.
  bool Consumed() const { return success && gift.has_value(); }

  bool success = false;
  std::string error;
  std::optional<Gift> gift;
};

}  // namespace Orvane::Solitaire

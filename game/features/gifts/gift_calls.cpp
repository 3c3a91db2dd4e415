/*
 * Binds the two gift calls to the wire: each reply is read from one-letter keys, and a redemption
 * sends its code as the argument "c".
 */
#include "game/features/gifts/gift_calls.h"

#include "backend/services/functions/functions_service.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(RedeemCode);
void RedeemCode::Describe(Type<RedeemCode>& type) {
  type.Base<AsyncCall>();
  type.Field("success", &RedeemCode::success).Key("s");
  type.Field("error", &RedeemCode::error).Key("e");
}

void RedeemCode::AddArguments(Backend::CallArguments& arguments) const { arguments.Set("c", code); }

ORVANE_TYPE(ConsumeGift);
void ConsumeGift::Describe(Type<ConsumeGift>& type) {
  type.Base<AsyncCall>();
  type.Field("success", &ConsumeGift::success).Key("s");
  type.Field("error", &ConsumeGift::error).Key("e");
  // While this stays empty, Consumed() is false even when "s" says yes.
  type.Field("gift", &ConsumeGift::gift).Key("r");
}

}  // namespace Orvane::Solitaire

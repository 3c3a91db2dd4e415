/*
 * Registers both modifiers under their keys and draws the rank picture.
 */
#include "game/model/modifiers/kinds/rank_and_suit.h"

#include "engine/core/types/type.h"
#include "game/model/cards/card_model.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(RankCardModifier);
void RankCardModifier::Describe(Type<RankCardModifier>& type) {
  type.Base<BaseCardModifier>().Attach(CardModifierAttribute{kKey});
}

// Passes the attributes of the whole card, so the picture can depend on more than the rank stored
// here.
void RankCardModifier::SetRankGraphic() { ShowPicture(RankPicture{Card().Attributes()}); }

ORVANE_TYPE(SuitCardModifier);
void SuitCardModifier::Describe(Type<SuitCardModifier>& type) {
  type.Base<BaseCardModifier>().Attach(CardModifierAttribute{kKey});
}

}  // namespace Orvane::Solitaire

/*
 * Describes the fields of a placement record to the type system and builds such a record from the
 * positional form. ToPlacement() copies the first parameter into each field that can be a kind's
 * main value and takes the variant flag and the further integers from the rest.
 */
#include "game/model/modifiers/placement_modifier.h"

#include "engine/core/types/type.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(PlacementModifier);
void PlacementModifier::Describe(Type<PlacementModifier>& type) {
  type.Field("modifierAttributeKey", &PlacementModifier::modifierAttributeKey)
      .Field("identity", &PlacementModifier::identity)
      .Field("playsToClear", &PlacementModifier::playsToClear)
      .Field("count", &PlacementModifier::count)
      .Field("rank", &PlacementModifier::rank)
      .Field("suit", &PlacementModifier::suit)
      .Field("color", &PlacementModifier::color)
      .Field("extraTime", &PlacementModifier::extraTime)
      .Field("useVariant", &PlacementModifier::useVariant)
      .Field("integerArgs", &PlacementModifier::integerArgs);
}

PlacementModifier ModifierModel::ToPlacement() const {
  // The other fields keep their defaults, so a lock without parameters gets one layer, not zero.
  if (parameters.empty()) return {.modifierAttributeKey = key};
  // No kind reads more than one of the fields that the main value can stand for.
  const int value = parameters.front();
  // Parameters 4, 1, 2 put 4 in each main field, set useVariant because 1 is not zero, and leave
  // 1, 2 in integerArgs.
  return {.modifierAttributeKey = key,
          .identity = value,
          .playsToClear = value,
          .count = value,
          .rank = static_cast<CardRank>(value),
          .suit = static_cast<CardSuit>(value),
          .color = static_cast<CardColor>(value),
          .extraTime = static_cast<ExtraTimeIncrements>(value),
          .useVariant = parameters.size() > 1 && parameters[1] != 0,
          .integerArgs = {parameters.begin() + 1, parameters.end()}};
}

}  // namespace Orvane::Solitaire

// Drawing order and layers of the cards of a match.
#pragma once

#include <string>

#include "game/match/cards/card_lookup_table.h"

namespace Orvane {
class SceneObject;
}

namespace Orvane::Solitaire::MatchViewUtility {

// Draws each card one layer above the highest of those that it lies on. The cards must not cover each other in a cycle.
void CalibrateMatchSortingOrder(const CardViews& cards);

void SetObjectLayerRecursively(SceneObject& parent, const std::string& layerName);

}  // namespace Orvane::Solitaire::MatchViewUtility

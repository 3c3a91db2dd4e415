#include "game/match/cards/match_view_utility.h"

#include <unordered_set>

#include "engine/scene/scene_object.h"
#include "game/match/cards/card_setup_data.h"
#include "game/match/cards/card_view.h"
#include "game/model/cards/card_model.h"

namespace Orvane::Solitaire::MatchViewUtility {

void CalibrateMatchSortingOrder(const CardViews& cards) {
  std::unordered_set<const CardModel*> layer;
  for (const auto& card : cards) {
    if (card->Model()->children.empty()) layer.insert(card->Model());
  }
  // A card is met again in each layer that it lies on, so it ends above the longest chain beneath it.
  for (int order = 0; !layer.empty(); order += CardSetupData::kCardLayerInterval) {
    std::unordered_set<const CardModel*> above;
    for (const auto& card : cards) {
      if (!layer.contains(card->Model())) continue;
      card->SetSortingOrder(order);
      above.insert(card->Model()->parents.begin(), card->Model()->parents.end());
    }
    layer = std::move(above);
  }
}

void SetObjectLayerRecursively(SceneObject& parent, const std::string& layerName) {
  parent.Visit(Search::IncludeInactive, [&](SceneObject& object) { object.SetLayer(layerName); });
}

}  // namespace Orvane::Solitaire::MatchViewUtility

// Keeps exactly one view for each card of a match. The views belong to the scene, and only ever change piles.
#pragma once

#include <unordered_map>

#include "engine/core/object.h"

namespace Orvane {
class Container;
class SceneObject;
}  // namespace Orvane

namespace Orvane::Solitaire::Klondike {

class Card;
class CardView;

class CardViewFactory : public Object {
 public:
  static void Describe(Type<CardViewFactory>& type);

  // Throws for a card that has no view.
  CardView& Get(const Card& card) const { return *existing.at(&card); }
  CardView& GetOrCreate(Card& card, SceneObject& parent);

 private:
  Handle<Container> container;
  Handle<CardView> cardViewTemplate;
  std::unordered_map<const Card*, Handle<CardView>> existing;
};

}  // namespace Orvane::Solitaire::Klondike

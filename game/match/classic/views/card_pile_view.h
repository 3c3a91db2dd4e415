// A pile of a classic game on screen: a fan of card views, over a collider that stands for the pile when it is empty.
//
// Its list of cards follows the model at once. The cards themselves catch up as their flights come up in the action
// queue, which may be several moves later, and they hold BlockadeType::MatchAction while they fly.
#pragma once

#include <optional>
#include <vector>

#include "backend/foundation/bridge/ov_behaviour.h"
#include "engine/core/math.h"
#include "game/model/classic/card_pile.h"

namespace Orvane::Backend {
class IBlockade;
}

namespace Orvane::Solitaire::Klondike {

class AbstractMatchModel;
class CardView;
class CardViewFactory;
struct MoveCardsEvent;

class CardPileView : public Backend::OVBehaviour {
 public:
  // Added to a card's sorting order while it is dragged or flown, to lift it over even Spider's pile of 104.
  static constexpr int kAirborneOrder = 4000;

  static void Describe(Type<CardPileView>& type);

  CardPile& Model() const { return *model; }
  const std::vector<Handle<CardView>>& Cards() const { return cards; }
  // The card with all that lie on it; empty for a card that is elsewhere.
  std::vector<Handle<CardView>> GetStack(const CardView& lowest) const;
  // Where the fan lies in the world once all its cards have landed.
  Rect GetBounds() const;

  // Gives the card the position and sorting order of its place in this pile.
  void PutInPlace(CardView& card) const;

  // A pile with a loosest offset fans out up to that, and tighter as it grows, so that its last card stays within
  // `length` of its first, in the pile's own units; never tighter than its card offset.
  bool Fans() const { return loosestOffset != Vec3(0); }
  void SetFanRoom(float length);
  // From the first to the last of so many cards, at the tightest.
  float TightReach(int count) const;

  // As the cards are drawn: their art is 144 x 200, at 40 to the world unit.
  static constexpr Vec2 kCardSize{3.6f, 5};

 protected:
  void HandleStarted() override;
  virtual void OnMoveCards(const MoveCardsEvent& event);

  Handle<CardViewFactory> cardViewFactory;

 private:
  struct Arrival {
    Handle<CardView> card;
    // As the move left it. Later moves may have taken the card away again before it flies.
    int index;
  };

  void Initialize(AbstractMatchModel& matchModel);
  void Receive(CardRun moved);
  // Places every card that is not waiting for a flight.
  void Realign() const;
  Routine FlyIn(std::vector<Arrival> arrivals);
  void Land(CardView& card, int index) const;

  std::optional<int> IndexOf(const CardView& card) const;
  Vec3 GetCardLocation(int index) const;
  Vec3 Offset() const;
  int SortingOrderAt(int index) const;

  Handle<Backend::IBlockade> blockade;
  CardPileType type = CardPileType::Stock;
  int identifier = 0;
  // The sorting order of the bottom card.
  int sortOrderOffset = 0;
  // From each card to the next.
  Vec3 cardOffset{0};
  Vec3 loosestOffset{0};
  float fanRoom = 0;

  Handle<CardPile> model;
  std::vector<Handle<CardView>> cards;
};

}  // namespace Orvane::Solitaire::Klondike

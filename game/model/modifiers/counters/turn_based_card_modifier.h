// A counter on a card. Each play or draw made while the card is face up takes one off it, and at zero the kind does
// what it does. The arbiter decides when. Playing the card takes the counter away, and cannot be undone.
#pragma once

#include <vector>

#include "game/model/modifiers/base_card_modifier.h"
#include "game/model/modifiers/capabilities.h"

namespace Orvane {
class Random;
}

namespace Orvane::Solitaire {

class TurnBasedModifierArbiter;
struct MVCCardActionEvent;

// The order in which the kinds count within one play.
enum class TurnOrder { Bomb = 1, CardEater, ClusterBomb, Spinner, CardGenerator, FrostGenerator };

class TurnBasedCardModifier : public BaseCardModifier,
                              public IModelPlayCard,
                              public IModelOnCardPlayed,
                              public IFreezable,
                              public IIncrementable {
 public:
  // What the player is to see, in order. Counters of one kind go through theirs side by side, so one that has nothing
  // to show at some point leaves that step empty.
  using Steps = std::vector<Callback<>>;

  static void Describe(Type<TurnBasedCardModifier>& type);

  int PlaysToClear() const { return playsToClear; }
  int InitialPlaysToClear() const { return initialPlaysToClear; }
  virtual TurnOrder Priority() const = 0;

  // Counts the play, if it counts for this card, and changes the match at once.
  Steps DoModelEndOfPlay(MatchModel& match);

  bool IsPassive() const override { return false; }
  void OnRemove() override;
  ModelActionResult PlayCard(MatchModel& match) override;
  void OnCardPlayed() override;

  bool IsFrozen() const override { return isFrozen; }
  void Freeze() override;
  void UnFreeze() override { isFrozen = false; }

  void IncrementModel() override { ++playsToClear; }
  void IncrementView() override { UpdateView(); }

 protected:
  virtual Steps OnZeroCounter(MatchModel& match) = 0;
  // Called only while there is an overlay.
  virtual void ShowCounter() = 0;
  virtual std::string_view OverlayName() const = 0;

  void ReadPlacementModifier(const PlacementModifier& placement) override;
  void UpdateView();
  // A step that raises the event.
  Callback<> Announce(MVCCardActionEvent event);

  Handle<Random> random;
  int playsToClear = 0;
  int initialPlaysToClear = 0;

 private:
  void OnAttached() override;
  int SortingOrderOffset() const override { return 10; }

  void OnCardAction(const MVCCardActionEvent& event);
  void OnStartOfPlay();
  void OnRevert();
  void Reset();

  Handle<TurnBasedModifierArbiter> arbiter;
  // A card has been played or drawn since the last count. Keys, lock hits and power cards do not prime.
  bool primed = false;
  // At the start of this play; so the play that uncovers a card does not count for it.
  bool wasShown = false;
  bool isFrozen = false;
};

}  // namespace Orvane::Solitaire

// The fixed frame through which a MatchViewMovingTrack moves the table. Its trigger edges put the cards that pass them
// in and out of play and stop the table, and it keeps the cards for which the track waits. It is made before the level,
// and shows nothing until a track asks for it.
#pragma once

#include <vector>

#include "backend/foundation/bridge/ov_behaviour.h"
#include "game/match/track/moving_track.h"
#include "game/model/cards/card_list.h"

namespace Orvane {
class BoxCollider;
class Text;
}  // namespace Orvane

namespace Orvane::Solitaire {

class MatchViewMovingTrack;
struct ActivateMovingTrackCageEvent;

class MovingTrackCage : public Backend::OVBehaviour, public IMovingTrackCage {
 public:
  static void Describe(Type<MovingTrackCage>& type);

  // The first text below it counts the phases.
  void SetEffectsAnimator(Animator& fxAnimator) override;
  // Of a scrolling track.
  void OnEndIntro();
  void SetPhaseBlockingCards(const CardList& cards, int phaseCount);

  // Whether a blocking card is still unsolved.
  bool IsBlocked() const;
  void ClearBlockingCards() { blockingCards.clear(); }

  // For the edges to call. They pass over a collider that is not a card's.
  // Only an unsolved table card that is in play stops the track. Not for the edges of an intro or a drop, which hold
  // the input until they arrive.
  void StopTrack(Handle<BoxCollider> collision);
  void SetCardActive(Handle<BoxCollider> collision);
  void SetCardInactive(Handle<BoxCollider> collision);
  // Without stopping the track. A card further left on the table than any before takes the place of all others.
  void SetCardAsBlocking(Handle<BoxCollider> collision);

 protected:
  void HandleCreated() override;

 private:
  void OnActivate(const ActivateMovingTrackCageEvent& event);
  void AddBlockingCard(CardModel& card);
  void TriggerBoth(const std::string& trigger);

  Handle<SceneObject> setupIntroEdges, activePlayEdges, phasicEdges;
  Handle<Animator> linesAnimator;

  Handle<Animator> effectsAnimator;
  Handle<Text> phaseCountText;
  Handle<MatchViewMovingTrack> track;
  std::vector<Handle<CardModel>> blockingCards;
  float lastBlockingCardXPos = 0;
};

}  // namespace Orvane::Solitaire

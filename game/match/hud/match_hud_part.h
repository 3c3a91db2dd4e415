// The base of the HUD's parts that sell something. It follows the scene's match, so that nothing is charged for
// before the deal or after the match is decided.
#pragma once

#include "backend/foundation/bridge/ov_behaviour.h"

namespace Orvane::Solitaire {

class MatchModel;

class MatchHudPart : public Backend::OVBehaviour {
 public:
  static void Describe(Type<MatchHudPart>& type);

 protected:
  // Null unless the match has started and is still undecided.
  const MatchModel* OpenMatch() const;

  virtual void OnMatchStart() {}
  virtual void OnMatchEnd() {}

  // An override calls this too.
  void HandleCreated() override;

 private:
  Handle<MatchModel> match;
};

}  // namespace Orvane::Solitaire

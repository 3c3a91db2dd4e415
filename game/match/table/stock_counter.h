// Tells how many cards are left in the stock of the running match. Its badge is hidden while there are none.
#pragma once

#include "backend/foundation/bridge/ov_behaviour.h"

namespace Orvane {
class Text;
}

namespace Orvane::Solitaire {

class MatchModel;

class StockCounter : public Backend::OVBehaviour {
 public:
  static void Describe(Type<StockCounter>& type);

 protected:
  void HandleCreated() override;
  void HandleLateUpdate() override;

 private:
  Handle<SceneObject> badge;
  Handle<Text> label;
  Handle<MatchModel> match;
};

}  // namespace Orvane::Solitaire

#include "backend/foundation/utility/blockade.h"
#include "engine/core/types/type.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "game/model/blockade_type.h"

namespace Orvane::Solitaire {

// Lets no touch reach the CanvasGroup beside it while BlockadeType::Input is held, for controls whose actions do not
// ask the blockade themselves.
class InputGate final : public Component {
 public:
  static void Describe(Type<InputGate>& type) { type.Base<Component>().Inject(&InputGate::blockade); }

 protected:
  void HandleLateUpdate() override {
    Owner().GetComponent<CanvasGroup>()->blocksRaycasts = !blockade->IsBlocked(BlockadeType::Input);
  }

 private:
  Handle<Backend::IBlockade> blockade;
};

ORVANE_TYPE(InputGate);

}  // namespace Orvane::Solitaire

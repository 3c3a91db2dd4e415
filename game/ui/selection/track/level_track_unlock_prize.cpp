#include "backend/foundation/events/event_service.h"
#include "engine/core/types/type.h"
#include "game/model/events/level_flow_events.h"
#include "game/shell/scenes/level_selection_service.h"
#include "game/ui/results/level_track_config.h"

namespace Orvane::Solitaire {

// The prize of a world's last level: the way into the next one, which is already selected by then.
class LevelTrackUnlockPrize final : public AbstractLevelTrackPrize {
 public:
  static void Describe(Type<LevelTrackUnlockPrize>& type) {
    type.Base<AbstractLevelTrackPrize>()
        .Inject(&LevelTrackUnlockPrize::eventService)
        .Inject(&LevelTrackUnlockPrize::levelSelectionService);
  }

  // Never settles, because the level leaves through the portal instead.
  Backend::IPromise<> AwardPrize() override {
    eventService->Raise(PostLevelUnlockWorldEvent(levelSelectionService->GetSelectedWorld()));
    return Backend::Promise<>();
  }

 private:
  Handle<Backend::IEventService> eventService;
  Handle<ILevelSelectionService> levelSelectionService;
};

ORVANE_TYPE(LevelTrackUnlockPrize);

}  // namespace Orvane::Solitaire

/*
 * Makes a prize's popup ahead of time and shows it when the prize is awarded. PreparePrize leaves
 * a promise in `prepared` that tells whether the popup was made, and AwardPrize chains on it
 * before raising the event that the concrete prize supplies. The popup's callback settles the
 * promise that AwardPrize returned.
 */
#include "game/ui/selection/track/level_track_popup_prizes.h"

#include "backend/foundation/events/event_service.h"
#include "backend/services/asset/asset_service.h"
#include "engine/content/content_library.h"
#include "engine/core/container.h"
#include "engine/core/log.h"
#include "engine/core/types/type.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "game/shell/rewards/minigame_data.h"
#include "game/ui/prize_cards/prize_cards_controller.h"
#include "game/ui/wheel/wheel_calls.h"
#include "game/widgets/popups/load_template.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(LevelTrackPopupPrize);
void LevelTrackPopupPrize::Describe(Type<LevelTrackPopupPrize>& type) {
  type.Base<AbstractLevelTrackPrize>()
      .Inject(&LevelTrackPopupPrize::container)
      .Inject(&LevelTrackPopupPrize::eventService)
      .Inject(&LevelTrackPopupPrize::assetService)
      .Field("templateAsset", &LevelTrackPopupPrize::templateAsset);
}

void LevelTrackPopupPrize::PreparePrize(RectTransform& owner) {
  const Backend::Promise<bool> made;
  // Stored before loading begins, so an award that comes meanwhile finds a promise to wait for.
  // The copies that the callbacks hold settle this same promise.
  prepared = made;
  const Handle<SceneObject> parent = &owner.Owner();
  const auto loaded = [this, parent, made](const std::shared_ptr<Template>& popup) {
    // The owner may be gone by the time the template arrives. Nothing is made then, but the
    // promise must still settle, or an award waiting on it would hang.
    if (!parent) return made.Resolve(false);
    Instantiate(*container, popup->Root(), {parent});
    // A prize is won seldom, and its popup is large.
    container->Resolve<World>()->Get<ContentLibrary>().LetGo(popup);
    made.Resolve(true);
  };
  const auto failed = [this, made](const std::exception_ptr&) {
    Log::Error("Failed to load asset `{}`", templateAsset.Name());
    // Settles with false instead of passing the error on, so AwardPrize has a single path for a
    // popup that isn't there.
    made.Resolve(false);
  };
  LoadTemplate(*assetService, templateAsset).Then(this, loaded, failed);
}

Backend::IPromise<> LevelTrackPopupPrize::AwardPrize() {
  const Backend::Promise<> awarded;
  const auto show = [this, awarded](bool made) {
    // No popup would answer the event, so the award is settled here instead of waiting for a
    // callback.
    if (!made) return awarded.Resolve();
    RaiseShowEvent([awarded] { awarded.Resolve(); });
  };
  if (prepared) {
    prepared.Then(this, show);
  } else {
    // Nothing was prepared, so the event is raised at once, for a popup that exists by other
    // means.
    show(true);
  }
  return awarded;
}

ORVANE_TYPE(LevelTrackWheelPrize);
void LevelTrackWheelPrize::Describe(Type<LevelTrackWheelPrize>& type) { type.Base<LevelTrackPopupPrize>(); }

std::optional<LevelPrizeGame> LevelTrackWheelPrize::Game() const { return LevelPrizeGame::LuckyWheel; }

void LevelTrackWheelPrize::RaiseShowEvent(Callback<> done) {
  // The event takes over the callback; whoever shows the wheel has to call it, or the award stays
  // open.
  eventService->Raise(ShowLuckyWheelEvent(std::move(done)));
}

ORVANE_TYPE(LevelTrackGiftPrize);
void LevelTrackGiftPrize::Describe(Type<LevelTrackGiftPrize>& type) {
  type.Base<LevelTrackPopupPrize>().Field("owed", &LevelTrackGiftPrize::owed);
}

std::optional<LevelPrizeGame> LevelTrackGiftPrize::Game() const {
  // Agrees with the flag sent in RaiseShowEvent: a prize that only plays waiting deals names no
  // game of its own.
  if (owed) return std::nullopt;
  return LevelPrizeGame::PrizeCards;
}

void LevelTrackGiftPrize::RaiseShowEvent(Callback<> done) {
  eventService->Raise(ShowPrizeCardsEvent(std::move(done), owed));
}

}  // namespace Orvane::Solitaire

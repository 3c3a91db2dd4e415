// Lets content name the shell's events.
#include "engine/core/types/type.h"
#include "game/shell/events/app_events.h"
#include "game/shell/events/economy_events.h"
#include "game/shell/events/level_end_events.h"
#include "game/shell/events/progress_events.h"

namespace Orvane::Solitaire {

// None of the events in this list declares a Describe of its own. One that content should be able
// to name needs its own line here, as a base's line would not cover it.
ORVANE_TYPE(SceneLoadedEvent);
ORVANE_TYPE(AnimationComplete);
ORVANE_TYPE(CheckConnectivityEvent);
ORVANE_TYPE(ShowModalDialogEvent);
ORVANE_TYPE(SignOutEvent);

ORVANE_TYPE(RewardFlightEvent);
// CurrencyEvent, the base of these four, is not listed: it does not say whether something was
// gained or spent.
ORVANE_TYPE(GainSoftCurrencyEvent);
ORVANE_TYPE(SpendSoftCurrencyEvent);
ORVANE_TYPE(GainPremiumCurrencyEvent);
ORVANE_TYPE(SpendPremiumCurrencyEvent);
ORVANE_TYPE(StoreItemClickEvent);
ORVANE_TYPE(StoreTransactionEvent);
// AdvertisementEvent is likewise only the shared base of these four.
ORVANE_TYPE(AdOfferedEvent);
ORVANE_TYPE(AdStartedEvent);
ORVANE_TYPE(AdSkippedEvent);
ORVANE_TYPE(AdCompletedEvent);

ORVANE_TYPE(LevelStartedEvent);
ORVANE_TYPE(LevelQuitEvent);
ORVANE_TYPE(AchievedLevelEvent);
ORVANE_TYPE(ClassicModeUnlockedEvent);
ORVANE_TYPE(ClassicGameStartedEvent);
ORVANE_TYPE(ClassicGameCompletedEvent);
ORVANE_TYPE(ClassicGameQuitEvent);
// TutorialEvent, the base that carries the id, is left out too.
ORVANE_TYPE(TutorialStartedEvent);
ORVANE_TYPE(TutorialSkippedEvent);
ORVANE_TYPE(TutorialCompletedEvent);
ORVANE_TYPE(TutorialStepEvent);

ORVANE_TYPE(InitializePickemGameEvent);
ORVANE_TYPE(CompletePickemGameEvent);
ORVANE_TYPE(CompleteRateUsEvent);

}  // namespace Orvane::Solitaire

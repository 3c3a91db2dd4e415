// Lets content name the events of the rules.
#include "engine/core/types/type.h"
#include "game/model/events/card_events.h"
#include "game/model/events/level_flow_events.h"
#include "game/model/events/match_events.h"
#include "game/model/events/power_events.h"
#include "game/model/events/purchase_events.h"
#include "game/model/events/undo_events.h"

namespace Orvane::Solitaire {

// LockHit, NewStockCards and SpawnedModifiers have no line here, since they travel as arguments
// inside this event and are not events themselves.
ORVANE_TYPE(MVCCardActionEvent);
ORVANE_TYPE(MatchStockPileDepletedEvent);
ORVANE_TYPE(StockCardsCreatedEvent);
// Derives from StockCardsCreatedEvent, yet needs its own line to have a name of its own.
ORVANE_TYPE(SpecialStockCardsCreatedEvent);
ORVANE_TYPE(DiscardCardCreatedEvent);
ORVANE_TYPE(LayerDiscardPileEvent);
ORVANE_TYPE(TableCardGeneratedEvent);
ORVANE_TYPE(ReserveCardPlayedEvent);
ORVANE_TYPE(PlayPowerCardEvent);
ORVANE_TYPE(PawPowerDestroyEvent);

ORVANE_TYPE(PlayIntroEvent);
ORVANE_TYPE(LevelAnimationComplete);
ORVANE_TYPE(PostLevelUnlockWorldEvent);
ORVANE_TYPE(ShowClassicModesEvent);
ORVANE_TYPE(InGameMessageEvent);

// The next three share the base AbstractMatchEvent, which has no line because it only carries the
// match for them.
ORVANE_TYPE(MatchStartingEvent);
ORVANE_TYPE(ModelStartOfPlayEvent);
ORVANE_TYPE(ModelEndOfPlayEvent);
ORVANE_TYPE(ForceStartOfPlayEvent);
ORVANE_TYPE(MovingTrackEndMovingEvent);
ORVANE_TYPE(ViewEndOfPlayEvent);
ORVANE_TYPE(MatchAction);
ORVANE_TYPE(PlayerTouchedCard);
ORVANE_TYPE(SetStreakModelEvent);
ORVANE_TYPE(TransformShakeEvent);
ORVANE_TYPE(ActivateFTUEHighlightEvent);
ORVANE_TYPE(TimedLevelEvent);
ORVANE_TYPE(PauseTimedLevelEvent);
// Belongs between the next two kinds of event in time: it answers LevelCompletedEvent, and
// MatchEndEvent then carries its seconds.
ORVANE_TYPE(TimedLevelCompleteEvent);
ORVANE_TYPE(LevelCompletedEvent);
ORVANE_TYPE(LevelFailedEvent);
ORVANE_TYPE(MatchEndEvent);
// These three live in a nested namespace, so the names need their qualifier here.
ORVANE_TYPE(DebugTools::ModelAutoWinEvent);
ORVANE_TYPE(DebugTools::ViewAutoWinEvent);
ORVANE_TYPE(DebugTools::CompleteAutoWinEvent);

ORVANE_TYPE(PowerHighlightEvent);
ORVANE_TYPE(PowerDeactivatedEvent);
ORVANE_TYPE(TableClearedByPowerEvent);
ORVANE_TYPE(PowerButtonToggledEvent);
ORVANE_TYPE(ShowPowerFoldoutEvent);

// As with the match events, the common base AbstractPurchaseEvent, which holds the price, is left
// out.
ORVANE_TYPE(PurchaseCardsEvent);
ORVANE_TYPE(PurchaseWildEvent);
ORVANE_TYPE(PurchasePowerCardEvent);
ORVANE_TYPE(ReserveCardEvent);
ORVANE_TYPE(PurchaseRevertEvent);
ORVANE_TYPE(PurchasePowersEvent);
ORVANE_TYPE(PurchaseCoinsEvent);
ORVANE_TYPE(MatchPurchaseEvent);
ORVANE_TYPE(OutOfCoinsEvent);
ORVANE_TYPE(InventoryAddedEvent);
ORVANE_TYPE(MatchRewardEvent);

// An entry that carries no card empties the UndoHistory instead of adding to it.
ORVANE_TYPE(RegisterRevertEntry);
ORVANE_TYPE(RevertLastEntryEvent);
ORVANE_TYPE(LastEntryRevertedEvent);

}  // namespace Orvane::Solitaire

/*
 * Holds a callback until both targets are free, then blocks the screen and runs it; Take and each
 * wake-up go through TryToTake, which starts again from the first check.
 */
#include "backend/services/placements/popup_turn.h"

namespace Orvane::Backend {

void PopupTurn::Take(Handle<IBlockade> to, const Object* by, Callback<> show) {
  blockade = std::move(to);
  owner = by;
  pending = std::move(show);
  // A wait that runs already keeps its place.
  if (!wait) TryToTake();
}

void PopupTurn::Release() {
  wait.reset();
  pending = {};
  token.Unblock();
  token = {};
}

void PopupTurn::TryToTake() {
  if (!token && blockade->IsBlocked(PopupTurnTarget::Screen)) return WaitFor(PopupTurnTarget::Screen);
  if (blockade->IsBlocked(PopupTurnTarget::Game)) return WaitFor(PopupTurnTarget::Game);
  wait.reset();
  if (!token) token = blockade->Block(owner, PopupTurnTarget::Screen);
  // Emptied before the call, so that a callback that calls Take again does not have its new
  // request wiped.
  const Callback<> show = std::exchange(pending, {});
  show();
}

void PopupTurn::WaitFor(BlockadeTarget target) {
  wait = std::make_shared<int>();
  blockade->OnUnblockOnce(target, [this, alive = std::weak_ptr(wait)] {
    if (alive.lock()) TryToTake();
  });
}

}  // namespace Orvane::Backend

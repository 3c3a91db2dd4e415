#include "backend/services/placements/popup_turn.h"

#include <algorithm>

namespace Orvane::Backend {

void PopupTurn::Take(Handle<IBlockade> to, const Object* by, Callback<> show, std::vector<BlockadeTarget> alsoFree) {
  if (token) return show();
  blockade = std::move(to);
  owner = by;
  pending = std::move(show);
  targets = std::move(alsoFree);
  targets.insert(targets.begin(), PopupTurnTarget::Screen);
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
  const auto taken =
      std::ranges::find_if(targets, [this](BlockadeTarget target) { return blockade->IsBlocked(target); });
  if (taken != targets.end()) return WaitFor(*taken);
  wait.reset();
  token = blockade->Block(owner, PopupTurnTarget::Screen);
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

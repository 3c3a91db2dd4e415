// A hold on the blockade that ends with its scope. As a local of a routine, it also ends when the routine is stopped.
#pragma once

#include "backend/foundation/utility/blockade.h"
#include "engine/core/log.h"

namespace Orvane::Backend {

class ScopedBlock {
 public:
  ScopedBlock(IBlockade& blockade, const Object* owner, BlockadeTarget target) : token(blockade.Block(owner, target)) {}
  ScopedBlock(const ScopedBlock&) = delete;
  ScopedBlock& operator=(const ScopedBlock&) = delete;
  ~ScopedBlock() {
    Log::Guard("Unblocking", [this] { token.Unblock(); });
  }

 private:
  BlockadeToken token;
};

}  // namespace Orvane::Backend

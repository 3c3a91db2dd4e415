// What undoing a move costs.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/asset.h"

namespace Orvane::Solitaire {

class RevertConfig final : public Asset, public IContentCheck {
 public:
  static void Describe(Type<RevertConfig>& type);

  std::int64_t GetCost(int timesPurchased) const;
  void CheckContent() const override;

  // Costs of 100 and 200 ask 100 for the first purchase, and 200 for the second and every later
  // one.
  std::vector<std::int64_t> cost;
};

}  // namespace Orvane::Solitaire

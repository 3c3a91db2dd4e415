// Frost is a keyless lock that any card can be thrown at. From when it appears until its last layer is seen to break,
// the counters on its card stand still.
#pragma once

#include "game/model/modifiers/kinds/keyless_lock_card_modifier.h"

namespace Orvane::Solitaire {

class FrostCardModifier final : public KeylessLockCardModifier, public IIncrementable {
 public:
  static constexpr std::string_view kKey = "Frost";
  static void Describe(Type<FrostCardModifier>& type);

  bool PlayableWithoutMatchCondition(const CardList&) const override { return true; }
  void OnRemove() override;

  void IncrementModel() override;
  void IncrementView() override;

 private:
  void OnApply() override;
  void FreezeFreezables();
};

}  // namespace Orvane::Solitaire

// A keyed lock cannot be played; it covers what lies under it until the key of its identity is. The key can be played
// whenever that lock is uncovered, and both then leave the table. A key that has no lock left leaves by itself.
#pragma once

#include "game/model/modifiers/base_card_modifier.h"
#include "game/model/modifiers/capabilities.h"

namespace Orvane::Solitaire {

struct ModelEndOfPlayEvent;

class LockCardModifier final : public BaseCardModifier, public INonfreezable {
 public:
  static constexpr std::string_view kKey = "Keyed Lock";
  static void Describe(Type<LockCardModifier>& type);

  int Identity() const { return identity; }

  bool BlocksRankAndSuit() const override { return true; }

  // The key has landed.
  void Unlock();
  // Announces that a power has cleared the card.
  void RemoveSelf();

 private:
  void ReadPlacementModifier(const PlacementModifier& placement) override { identity = placement.identity; }
  void OnApply() override { ShowPicture(LockPicture{identity}); }

  int identity = 0;
};

class KeyCardModifier final : public BaseCardModifier, public IModelPlayCard, public INonfreezable {
 public:
  static constexpr std::string_view kKey = "Key";
  static void Describe(Type<KeyCardModifier>& type);

  int Identity() const { return identity; }
  // The first lock among the cards that this key opens, or null.
  LockCardModifier* FindLock(const CardList& cards) const;

  bool BlocksRankAndSuit() const override { return true; }
  bool PlayableWithoutMatchCondition(const CardList& shownCards) const override { return FindLock(shownCards); }
  ModelActionResult PlayCard(MatchModel& match) override;

 private:
  void OnAttached() override;
  void ReadPlacementModifier(const PlacementModifier& placement) override { identity = placement.identity; }
  void OnApply() override { ShowPicture(KeyPicture{identity}); }

  void CheckAutoClear(const ModelEndOfPlayEvent& event);

  int identity = 0;
};

}  // namespace Orvane::Solitaire

// A card view that shows nothing.
#pragma once

#include "game/model/surface/card_surface.h"

namespace Orvane::Solitaire {

// Lets modifiers run their usual calls with no art behind them. The card is held by reference, so
// it must outlive the view, and Model is never null here.
class BlankCardView : public Object, public ICardView {
 public:
  explicit BlankCardView(CardModel& card) : card(card) {}

  CardModel* Model() const override { return &card; }

  // Null, because Overlay inherits ICardOverlay four times over and its address would not convert
  // to that base without ambiguity.
  Handle<ICardOverlay> AddPicture(const CardPicture&) override { return nullptr; }
  Handle<IBombOverlay> AddBomb(BombLook) override { return &overlay; }
  Handle<ILockOverlay> AddLock(LockLook) override { return &overlay; }
  Handle<IPortalOverlay> AddPortal(PortalLook) override { return &overlay; }
  Handle<ISpinnerOverlay> AddSpinner() override { return &overlay; }

  void RefreshSortingOrder() override {}
  void Shake() override {}
  void Hide() override {}

 private:
  // One object plays all four roles. A single override of SetSortingOrder or Remove serves every
  // base, while the two SetProgress overloads answer the bomb and the portal.
  struct Overlay : Object, IBombOverlay, ILockOverlay, IPortalOverlay, ISpinnerOverlay {
    void SetSortingOrder(int) override {}
    void Remove() override {}
    void SetProgress(int, int) override {}
    void Explode() override {}
    void Spawn() override {}
    void SetPlaysToClear(int) override {}
    void SetHitWithWild(bool) override {}
    void OnShow() override {}
    void OnIntro() override {}
    void SetProgress(int) override {}
    void SetPortalState(bool) override {}
    void SetTarget(CardModel&) override {}
    void SetCounter(int) override {}
    void Spin(int) override {}
  };

  CardModel& card;
  Overlay overlay;
};

}  // namespace Orvane::Solitaire

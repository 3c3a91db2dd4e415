// Glows that change no rule of play.
#pragma once

#include "game/model/modifiers/base_card_modifier.h"

namespace Orvane::Solitaire {

class HighlightCardModifier : public BaseCardModifier {
 public:
  static constexpr std::string_view kKey = "Highlight";
  static void Describe(Type<HighlightCardModifier>& type);

 private:
  void OnApply() override { ShowPicture(HighlightPicture{}); }
  int SortingOrderOffset() const override { return 6; }
};

// Of the cards that carry it, only the one last named by an ActivateFTUEHighlightEvent glows and takes touches.
class FTUEHighlightCardModifier final : public HighlightCardModifier {
 public:
  static constexpr std::string_view kKey = "FTUEHighlight";
  static void Describe(Type<FTUEHighlightCardModifier>& type);

 private:
  void OnAttached() override;
  void OnApply() override { ShowPicture(FTUEHighlightPicture{}); }
  void SetActive(bool active);
};

}  // namespace Orvane::Solitaire

// A list of texts, one of which may be selected: a tap on an item selects it, and a second tap on the same item soon
// after is a double click, which calls `onDoubleClick` with the item's index and leaves the selection as it is. With
// nothing listening to double clicks, the second tap does nothing. Each item wears its element style: plain, hovered
// while the pointer rests on it, and "on" while it is the selected one.
//
//   SelectionList: {items: [Lobby, Top bar], elementStyle: styles/list_item, onDoubleClick: {call: ...}}
//   ColumnLayout: {stretch: true, fitHeight: true}
//
// The list keeps its items as children of its own object, one row for each, named after its text; a layout on the
// object (or the content of a scroll list) places them. A list drawn anew in every frame, which hands back the
// selection to its caller, would need a pass of its own in every frame and a second way of drawing; rows that stay and
// change their look serve the same purpose with the controls and layouts that the rest of the UI uses. The selection
// is therefore announced by `onSelectionChanged` rather than returned. A tap, not a bare press, selects, so that a
// drag through the list scrolls it without choosing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/math.h"
#include "engine/scene/call_list.h"
#include "engine/ui/controls/control.h"

namespace Orvane {

class Sprite;
class TextStyle;

// The look of a selection list's items, in each of their states.
class ListItemStyle : public Asset {
 public:
  struct State {
    static void Describe(Type<State>& type);

    // Without a sprite, the background is a plain colour.
    std::shared_ptr<Sprite> background;
    Color color{0, 0, 0, 0};
    Color textColor;
  };

  static void Describe(Type<ListItemStyle>& type);

  // The selected item wears `on`, also while it is hovered.
  const State& For(bool isHovered, bool isOn) const { return isOn ? on : isHovered ? hover : normal; }

  std::shared_ptr<TextStyle> text;
  // In layout pixels; zero for the text style's.
  float textSize = 0;
  float height = 56;
  // On the left and the right of the text.
  float padding = 16;
  State normal;
  State hover;
  State on;
};

class SelectionList : public Control {
 public:
  using DoubleClickCallback = CallList<int>;

  // The longest wait between the two taps of a double click.
  static constexpr double kDoubleClickSeconds = 0.5;

  static void Describe(Type<SelectionList>& type);

  const std::vector<std::string>& Items() const { return items; }
  // Keeps the selection when it is still an item, and otherwise clears it.
  void SetItems(std::vector<std::string> texts);
  // -1 when none is.
  int Selected() const { return selected; }
  // Announces a change; -1, or any index beyond the items, clears the selection.
  void SetSelected(int index);
  int Hovered() const { return hovered; }

  void OnPointerClick(const PointerEvent& event) override;

  // Without one, items wear the plain look of a default style.
  std::shared_ptr<ListItemStyle> elementStyle;
  CallList<int> onSelectionChanged;
  DoubleClickCallback onDoubleClick;

 protected:
  void HandleCreated() override;
  void HandleUpdate() override;
  void Show() override;

 private:
  void Build();
  const ListItemStyle& Style() const;
  // The item at that screen point, or -1.
  int ItemAt(Vec2 screenPoint) const;
  bool HasDoubleClickCallback() const { return !onDoubleClick.Calls().empty() || !onDoubleClick.Empty(); }

  std::vector<std::string> items;
  int selected = -1;
  int hovered = -1;
  std::vector<Handle<SceneObject>> rows;

  // The item that the last tap fell on, when, and how many taps in a row it has had.
  int lastTapped = -1;
  double lastTapTime = 0;
  int taps = 0;
};

}  // namespace Orvane

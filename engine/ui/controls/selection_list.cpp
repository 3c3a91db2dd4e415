/*
 * Shows texts as rows of child objects and keeps one selected index. Build makes the rows anew
 * from the items, while Show repaints the rows that are there after a change of items, selection
 * or hover. Taps and hover find their row through ItemAt, which asks the event system what lies on
 * top at a point.
 */
#include "engine/ui/controls/selection_list.h"

#include "engine/graphics/sprite.h"
#include "engine/graphics/text/text_style.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Orvane {

void ListItemStyle::State::Describe(Type<State>& type) {
  type.Field("background", &State::background).Field("color", &State::color).Field("textColor", &State::textColor);
}

ORVANE_TYPE(ListItemStyle);
void ListItemStyle::Describe(Type<ListItemStyle>& type) {
  type.Base<Asset>()
      .Field("text", &ListItemStyle::text)
      .Field("textSize", &ListItemStyle::textSize)
      .Field("height", &ListItemStyle::height)
      .Field("padding", &ListItemStyle::padding)
      .Field("normal", &ListItemStyle::normal)
      .Field("hover", &ListItemStyle::hover)
      .Field("on", &ListItemStyle::on);
}

ORVANE_TYPE(SelectionList);
void SelectionList::Describe(Type<SelectionList>& type) {
  type.Base<Control>()
      .Field("items", &SelectionList::items)
      .Field("selected", &SelectionList::selected)
      .Field("elementStyle", &SelectionList::elementStyle)
      .Field("onSelectionChanged", &SelectionList::onSelectionChanged)
      .Field("onDoubleClick", &SelectionList::onDoubleClick)
      .Method("SetSelected", &SelectionList::SetSelected);
}

void SelectionList::SetItems(std::vector<std::string> texts) {
  items = std::move(texts);
  Build();
  // The selection is an index, so it stays in its place even if another text is there now. One
  // beyond the new items becomes -1, and that is announced.
  SetSelected(selected);
}

void SelectionList::SetSelected(int index) {
  if (index < 0 || index >= std::ssize(items)) index = -1;
  const int before = std::exchange(selected, index);
  Show();
  // The rows are repainted before the callbacks run, and choosing the selected item again
  // announces nothing.
  if (selected != before) onSelectionChanged(selected);
}

void SelectionList::OnPointerClick(const PointerEvent& event) {
  const int index = ItemAt(event.position);
  if (!IsUsable() || index < 0) return;
  const double now = GetWorld().GetClock().RealTime();
  // The wait runs from the previous tap, not the first: taps on one item at 0, 0.4 and 0.8 seconds
  // count 1, 2 and 3, and the third does nothing.
  taps = index == lastTapped && now - lastTapTime <= kDoubleClickSeconds ? taps + 1 : 1;
  lastTapped = index;
  lastTapTime = now;
  // Selects at once rather than waiting for a second tap, so a double click on another item
  // selects it first.
  if (taps == 1) {
    AnnounceClick();
    SetSelected(index);
  } else if (taps == 2 && HasDoubleClickCallback()) {
    AnnounceClick();
    // Last: the callback may destroy the list.
    onDoubleClick(index);
  }
}

void SelectionList::HandleCreated() { Build(); }

void SelectionList::HandleUpdate() {
  const Vec2 pointer = GetWorld().Get<Input>().PointerPosition();
  // The cheap test first: most frames the pointer is elsewhere.
  const bool over = pointer.x >= 0 && RectTransform::Of(Owner()).ScreenRect().Contains(pointer);
  const int now = over ? ItemAt(pointer) : -1;
  if (std::exchange(hovered, now) != now) Show();
}

void SelectionList::Show() {
  const ListItemStyle& style = Style();
  for (int index = 0; index < std::ssize(rows); ++index) {
    if (!rows[index]) continue;
    const ListItemStyle::State& look = style.For(index == hovered, index == selected);
    const Handle<Image> background = rows[index]->GetComponent<Image>();
    background->SetSprite(look.background);
    background->color = look.color;
    background->stateTint = Interactable() ? Color{} : Color{0.6f, 0.6f, 0.6f, 1};
    rows[index]->GetComponentInChildren<Text>()->fillColor = look.textColor;
  }
}

// Text style, text size, height and padding are applied here and not in Show, so a new
// elementStyle brings existing rows just its backgrounds and colours until they are rebuilt.
void SelectionList::Build() {
  for (const Handle<SceneObject>& row : rows) {
    if (row) row->Destroy();
  }
  rows.clear();
  const ListItemStyle& style = Style();
  for (const std::string& item : items) {
    SceneObject& row = Owner().AddChild(item);
    RectTransform::Of(row).SetSize({RectTransform::Of(Owner()).Size().x, style.height});
    row.AddComponent<Image>();

    SceneObject& label = row.AddChild("Label");
    RectTransform& area = RectTransform::Of(label);
    area.SetAnchors({0, 0}, {1, 1});
    // Relative to the stretched anchors: a row 300 wide with a padding of 16 leaves 300 - 32 = 268
    // for the text.
    area.SetSizeDelta({-2 * style.padding, 0});
    Text& text = label.AddComponent<Text>();
    text.style = style.text;
    text.size = style.textSize;
    text.align = TextAlign::Left;
    text.wrap = false;
    text.richText = false;
    text.SetText(item);
    rows.emplace_back(&row);
  }
  // The old index belonged to the old rows; the next update finds the row under the pointer again.
  hovered = -1;
  Show();
}

const ListItemStyle& SelectionList::Style() const {
  static const ListItemStyle plain;
  return elementStyle ? *elementStyle : plain;
}

int SelectionList::ItemAt(Vec2 screenPoint) const {
  const SceneObject* under = GetWorld().Get<EventSystem>().ObjectAt(screenPoint);
  if (!under) return -1;
  for (int index = 0; index < std::ssize(rows); ++index) {
    // The topmost graphic may be the row's label rather than the row itself.
    if (rows[index] && under->IsAtOrBelow(*rows[index])) return index;
  }
  return -1;
}

}  // namespace Orvane

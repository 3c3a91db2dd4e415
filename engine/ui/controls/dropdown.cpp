/*
 * Keeps a chosen index within the options and shows its text in the caption. Open fills the list
 * with copies of the item, and Close removes them again; both need list and item to be set. A
 * choice goes through SetValue, as calls from code do.
 */
#include "engine/ui/controls/dropdown.h"

#include <algorithm>

#include "engine/scene/instantiate.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/text.h"

namespace Orvane {

ORVANE_TYPE(Dropdown);
void Dropdown::Describe(Type<Dropdown>& type) {
  type.Base<Control>()
      .Field("value", &Dropdown::value)
      .Field("options", &Dropdown::options)
      .Field("caption", &Dropdown::caption)
      .Field("list", &Dropdown::list)
      .Field("item", &Dropdown::item)
      .Field("onValueChanged", &Dropdown::onValueChanged)
      .Method("SetValue", &Dropdown::SetValue);
}

void Dropdown::SetValue(int index) {
  // The outer max comes last, so an empty list gives 0, not -1. With three options, 7 becomes 2.
  const int before = std::exchange(value, std::max(std::min(index, static_cast<int>(options.size()) - 1), 0));
  Show();
  if (value != before) onValueChanged(value);
}

void Dropdown::SetOptions(std::vector<std::string> texts) {
  options = std::move(texts);
  // Fits the old index to the new options and refreshes the caption even if the index stays. Going
  // from five options to two with 4 chosen gives 1 and raises onValueChanged.
  SetValue(value);
}

void Dropdown::OnPointerClick(const PointerEvent&) {
  if (!IsUsable()) return;
  AnnounceClick();
  list->ActiveSelf() ? Close() : Open();
}

void Dropdown::Show() {
  if (caption) caption->SetText(value >= 0 && value < std::ssize(options) ? options[value] : "");
}

void Dropdown::HandleUpdate() {
  if (!list->ActiveSelf()) return;
  const SceneObject* selected = GetWorld().Get<EventSystem>().Selected();
  // The list must lie at or below this object, or selecting a choice would count as a press
  // elsewhere.
  if (!selected || !selected->IsAtOrBelow(Owner())) Close();
}

void Dropdown::Open() {
  for (int index = 0; index < std::ssize(options); ++index) {
    Button& choice = Instantiate(*item, *list);
    choice.Owner().SetName(options[index]);
    choice.Owner().SetActive(true);
    choice.Owner().GetComponentInChildren<Text>()->SetText(options[index]);
    choice.onClick += {this, [this, index] {
                         // Closing comes first, so handlers of onValueChanged find the list
                         // closed.
                         Close();
                         SetValue(index);
                       }};
  }
  list->SetActive(true);
}

void Dropdown::Close() {
  list->SetActive(false);
  for (const auto& choice : list->Children()) {
    // Spares only the item; anything else directly under the list is destroyed with the choices.
    if (choice.get() != &item->Owner()) choice->Destroy();
  }
}

}  // namespace Orvane

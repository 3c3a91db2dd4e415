// A choice of one among a few texts. A click opens the list, with a copy of the item for each option; a choice or a
// press elsewhere closes it.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/call_list.h"
#include "engine/ui/controls/control.h"

namespace Orvane {

class Button;
class Text;

class Dropdown : public Control {
 public:
  static void Describe(Type<Dropdown>& type);

  // The index of the chosen option.
  int Value() const { return value; }
  void SetValue(int index);
  const std::vector<std::string>& Options() const { return options; }
  void SetOptions(std::vector<std::string> texts);

  void OnPointerClick(const PointerEvent& event) override;

  CallList<int> onValueChanged;

 protected:
  void Show() override;
  void HandleUpdate() override;

 private:
  void Open();
  void Close();

  int value = 0;
  std::vector<std::string> options;
  Handle<Text> caption;
  // Inactive while closed.
  Handle<SceneObject> list;
  // An inactive child of the list, with a Text at or below it.
  Handle<Button> item;
};

}  // namespace Orvane

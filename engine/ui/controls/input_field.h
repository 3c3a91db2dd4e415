// One line of text that the player edits while the field is selected: caret keys, select-all and the clipboard. Enter
// ends the edit and Tab moves to the next field. A password shows as dots and is never copied out.
#pragma once

#include <cstdint>
#include <string>

#include "engine/input/input.h"
#include "engine/scene/call_list.h"
#include "engine/ui/controls/control.h"

namespace Orvane {

class RectTransform;
class Text;

class InputField : public Control {
 public:
  static void Describe(Type<InputField>& type);

  const std::string& GetText() const { return text; }
  void SetText(const std::string& newText);
  void Focus();

  void OnPointerDown(const PointerEvent& event) override;
  void OnSelect() override;
  void OnDeselect() override;

  // Raised on every change, also one made by code.
  CallList<std::string> onValueChanged;
  // When the field loses the focus.
  CallList<std::string> onEndEdit;
  // On Enter, after onEndEdit.
  CallList<std::string> onSubmit;

 protected:
  void Show() override;
  void HandleUpdate() override;
  void HandleDisabled() override;

 private:
  void Apply(const std::string& typed);
  void Apply(Key key);
  void Replace(int from, int to, std::u32string characters);
  void MoveCaret(int to);
  void FocusNext();
  void DropFocus();
  int Length() const;
  void PlaceCaret();

  std::string text;
  bool password = false;
  // 0 for no limit.
  int characterLimit = 0;
  // Left-aligned in its parent, within which it slides to keep the caret in view.
  Handle<Text> label;
  Handle<SceneObject> placeholder;
  // Children of the label, anchored at its left edge.
  Handle<RectTransform> caret;
  Handle<RectTransform> highlight;

  bool focused = false;
  std::int64_t focusFrame = 0;
  bool allSelected = false;
  int caretIndex = 0;
  double caretMoveTime = 0;
};

}  // namespace Orvane

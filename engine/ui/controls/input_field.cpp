/*
 * Edits one line of text from the frame's keystrokes while it has the focus. Typing, deleting,
 * pasting and SetText all go through Replace, which then calls MoveCaret, Show and PlaceCaret, so
 * label and caret follow the text. The text is stored as UTF-8, but positions and lengths count
 * code points. Gaining and losing the focus also switches the Input system's wantsText.
 */
#include "engine/ui/controls/input_field.h"

#include <algorithm>
#include <cmath>

#include "engine/application/application.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Orvane {
namespace {

// A full cycle: the caret shows for the first 0.53 seconds and is hidden for the rest.
constexpr double kBlinkSeconds = 1.06;

// Covers line breaks and tabs too, so a pasted "a", line break, "b" becomes "ab".
bool IsControlCharacter(char32_t character) { return character < U' ' || character == U'\x7f'; }

}  // namespace

ORVANE_TYPE(InputField);
void InputField::Describe(Type<InputField>& type) {
  type.Base<Control>()
      .Field("text", &InputField::text)
      .Field("password", &InputField::password)
      .Field("characterLimit", &InputField::characterLimit)
      .Field("label", &InputField::label)
      .Field("placeholder", &InputField::placeholder)
      .Field("caret", &InputField::caret)
      .Field("highlight", &InputField::highlight)
      .Field("onValueChanged", &InputField::onValueChanged)
      .Field("onEndEdit", &InputField::onEndEdit)
      .Field("onSubmit", &InputField::onSubmit)
      .Method("SetText", &InputField::SetText)
      .Method("Focus", &InputField::Focus);
}

void InputField::SetText(const std::string& newText) { Replace(0, Length(), DecodeUtf8(newText)); }

void InputField::Focus() {
  GetWorld().Get<EventSystem>().Select(&Owner());
  // Takes the focus even if Select did not lead to OnSelect; if it did, the focused check makes
  // this call do nothing.
  OnSelect();
}

void InputField::OnPointerDown(const PointerEvent& event) {
  Focus();
  // An unusable field has not taken the focus, so its caret stays put.
  if (!focused || !label) return;
  if (const auto point = RectTransform::Of(label->Owner()).ScreenToLocal(event.position)) {
    MoveCaret(label->CaretNearest(*point));
  }
}

void InputField::OnSelect() {
  if (focused || !IsUsable()) return;
  focused = GetWorld().Get<Input>().wantsText = true;
  focusFrame = GetWorld().GetClock().Frame();
  MoveCaret(Length());
}

void InputField::OnDeselect() {
  if (!focused) return;
  // The focus goes first, so a handler of onEndEdit finds the field no longer editing.
  DropFocus();
  onEndEdit(text);
}

void InputField::Show() {
  if (placeholder) placeholder->SetActive(text.empty());
  if (!label) return;
  label->richText = false;
  // One bullet per code point keeps caret positions valid for the hidden text.
  label->SetText(password ? EncodeUtf8(std::u32string(Length(), U'•')) : text);
  PlaceCaret();
}

void InputField::HandleUpdate() {
  if (!focused) return;
  if (!IsUsable()) return OnDeselect();
  // The Tab that brought the focus here is not for this field.
  if (focusFrame == GetWorld().GetClock().Frame()) return;
  for (const Keystroke& keystroke : GetWorld().Get<Input>().Keystrokes()) {
    // Tab, Enter or Escape may drop the focus midway; the keystrokes after it are then ignored.
    if (focused) std::visit([this](const auto& stroke) { Apply(stroke); }, keystroke);
  }
  PlaceCaret();
}

void InputField::HandleDisabled() {
  Control::HandleDisabled();
  // Unlike OnDeselect, this does not raise onEndEdit.
  if (focused) DropFocus();
}

void InputField::Apply(const std::string& typed) {
  // While allSelected is set the caret stands at the end, so 0 to caretIndex is the whole text.
  Replace(allSelected ? 0 : caretIndex, caretIndex, DecodeUtf8(typed));
}

void InputField::Apply(Key key) {
  const Application& application = GetWorld().Get<Application>();
  switch (key) {
    case Key::Backspace:
      return Replace(allSelected ? 0 : std::max(caretIndex - 1, 0), caretIndex, {});
    case Key::Delete:
      // One past the end is allowed, since erase stops at the end of the string.
      return Replace(allSelected ? 0 : caretIndex, caretIndex + 1, {});
    case Key::Left:
      return MoveCaret(allSelected ? 0 : caretIndex - 1);
    case Key::Right:
      return MoveCaret(caretIndex + 1);
    case Key::Home:
      return MoveCaret(0);
    case Key::End:
      return MoveCaret(Length());
    case Key::SelectAll:
      MoveCaret(Length());
      allSelected = !text.empty();
      return;
    case Key::Copy:
    case Key::Cut:
      if (!allSelected || password) return;
      application.setClipboard(text);
      if (key == Key::Cut) SetText({});
      return;
    case Key::Paste:
      return Apply(application.clipboard());
    case Key::Tab:
      return FocusNext();
    case Key::Enter:
    case Key::Escape:
      GetWorld().Get<EventSystem>().Select(nullptr);
      if (key == Key::Enter) onSubmit(text);
      return;
  }
}

// Replaces the code points from "from" up to "to"; "from" must not lie beyond the text. Control
// characters go before the limit is applied, so they use up no room. With a limit of 5, pasting
// "xyz" after "abcd" gives "abcdx". Handlers of onValueChanged run last, when label and caret are
// up to date.
void InputField::Replace(int from, int to, std::u32string characters) {
  std::u32string edited = DecodeUtf8(text).erase(from, to - from);
  std::erase_if(characters, IsControlCharacter);
  if (characterLimit > 0) characters = characters.substr(0, std::max(characterLimit - int(edited.size()), 0));
  const std::string before = std::exchange(text, EncodeUtf8(edited.insert(from, characters)));
  MoveCaret(from + static_cast<int>(characters.size()));
  if (text != before) onValueChanged(text);
}

void InputField::MoveCaret(int to) {
  caretIndex = std::clamp(to, 0, Length());
  allSelected = false;
  // Restarts the blink, so the caret is visible right after each move.
  caretMoveTime = GetWorld().GetClock().RealTime();
  Show();
}

void InputField::FocusNext() {
  auto fields = GetWorld().FindComponents<InputField>();
  std::erase_if(fields, [](const Handle<InputField>& field) { return !field->IsUsable(); });
  const auto own = std::find(fields.begin(), fields.end(), this);
  // Wraps round: from the last of three fields, (2 + 1) % 3 leads to the first.
  if (own != fields.end()) fields[(own - fields.begin() + 1) % fields.size()]->Focus();
}

void InputField::DropFocus() {
  focused = GetWorld().Get<Input>().wantsText = false;
  // With the focus already gone, this also slides the text back to its beginning.
  MoveCaret(0);
}

int InputField::Length() const { return static_cast<int>(DecodeUtf8(text).size()); }

void InputField::PlaceCaret() {
  if (!label || !caret) return;
  const bool blinkedOn = std::fmod(GetWorld().GetClock().RealTime() - caretMoveTime, kBlinkSeconds) < kBlinkSeconds / 2;
  caret->Owner().SetActive(focused && !allSelected && blinkedOn);
  if (highlight) highlight->Owner().SetActive(allSelected);

  RectTransform& line = RectTransform::Of(label->Owner());
  const float x = focused ? label->CaretPosition(caretIndex).x - line.LocalRect().min.x : 0;
  const float room = std::max(line.ParentRect().Size().x - caret->Size().x, 0.f);
  const float longestSlide = focused ? std::max(label->PreferredSize().x - room, 0.f) : 0;
  // The slide is how far the label is shifted left, changed just enough to keep the caret visible.
  // With a room of 198, a text 300 wide and the caret at its end, it goes from 0 to 102; moving
  // the caret to 50 then makes it 50. The limit longestSlide avoids a gap after the text when it
  // gets shorter.
  const float slide = std::min(std::clamp(-line.AnchoredPosition().x, x - room, x), longestSlide);
  line.SetAnchoredPosition({-std::max(slide, 0.f), line.AnchoredPosition().y});
  caret->SetAnchoredPosition({x, caret->AnchoredPosition().y});
  // The highlight shows only while all is selected, when x is the end of the text.
  if (highlight) highlight->SetSize({x, highlight->Size().y});
}

}  // namespace Orvane

/*
 * Drives buttons, scroll views, sliders, scrollbars, text fields and selection lists through
 * simulated pointer and key input. The fixture's Press, Move and Release each queue one event and
 * run a frame, so the controls have answered by the time a test looks; tests that need several
 * events in one frame call input directly and step afterwards. Callbacks record clicks, values and
 * selections in the fixture or in locals, and the expectations compare those records.
 */
#include "engine/application/application.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/selection_list.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout_groups.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/canvas_fixture.h"

namespace Orvane {
namespace {

class ControlsTest : public Testing::CanvasFixture {
 protected:
  // Clicks of all buttons made here add up in one counter, so a test with several phases reads
  // their total.
  Button& AddButton(SceneObject& parent) {
    auto& button = Add<Button>(Box(parent, {0, 0}, {200, 100}), R"({"pressedScale": 0.5})");
    button.onClick += [this] { ++clicks; };
    return button;
  }

  // 1000 pixels of content behind a viewport of 400.
  ScrollView& AddList() {
    SceneObject& viewport = Box(canvas, {0, 0}, {400, 400});
    auto& list = Add<ScrollView>(viewport);
    // The content spans y -800 to 200 and the viewport -200 to 200, so the list starts at its top
    // with 600 pixels left to scroll.
    Link(list, "content", RectTransform::Of(Box(viewport, {0, -300}, {400, 1000})));
    return list;
  }

  int clicks = 0;
};

TEST_F(ControlsTest, ATapWithinOneFrameClicksAndOtherFingersAreIgnored) {
  AddButton(canvas);
  // No frame runs between these four events, so press and release reach the button together.
  // Finger 2 touches the screen's corner while finger 1 is down and must not end its press.
  input.PressPointer(kLayoutSize / 2.f, 1);
  input.PressPointer({0, 0}, 2);
  input.ReleasePointer({0, 0}, 2);
  input.ReleasePointer(kLayoutSize / 2.f, 1);
  Step(2);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AButtonGivesWayAndStillTakesATapOnItsEdge) {
  const SceneObject& button = AddButton(canvas).Owner();
  // The button reaches x = 100 at rest but 50 when pressed at half scale. The pointer at 95 is
  // then outside what is drawn, and the release must still count as a click.
  Press({95, 0});
  EXPECT_EQ(button.LocalScale().x, 0.5f);
  Release();
  EXPECT_EQ(button.LocalScale().x, 1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, NoClickWhenThePointerLeavesOrTheButtonIsOffOrCovered) {
  Button& button = AddButton(canvas);
  Press({0, 0});
  Move({500, 0});
  Release();

  button.SetInteractable(false);
  Tap({0, 0});
  // Each switch is turned back on before the next case, so that a later tap cannot fail to click
  // for an earlier reason.
  button.SetInteractable(true);

  auto& group = canvas.AddComponent<CanvasGroup>();
  group.interactable = false;
  Tap({0, 0});
  group.interactable = true;

  Press({0, 0});
  // The box is added after the button and so lies over it: the press began on the button, but the
  // release lands on the box.
  Box(canvas, {0, 0}, {900, 900});
  Release();
  EXPECT_EQ(clicks, 0);
}

TEST_F(ControlsTest, APressOutsideClearsTheSelectionInTheSameFrame) {
  Button& button = AddButton(canvas);
  const auto& events = world.Get<EventSystem>();
  Tap({0, 0});
  EXPECT_EQ(events.Selected(), &button.Owner());
  EXPECT_TRUE(events.IsPointerOverUi());
  Press({500, 0});
  EXPECT_EQ(events.Selected(), nullptr);
  EXPECT_FALSE(events.IsPointerOverUi());
}

TEST_F(ControlsTest, ADragThroughAButtonScrollsTheListAndAFlickGlidesToTheEnd) {
  ScrollView& list = AddList();
  AddButton(list.Owner());
  Press({0, 0});
  Move({0, 60});
  // Holding still before the release lets the drag's speed die away, so the list stays where it
  // was dropped: 60 of 600 pixels from the top, which is 1 - 0.1 = 0.9.
  Step(20);
  Release();
  Step(20);
  EXPECT_NEAR(list.VerticalPosition(), 0.9f, 0.001f);

  Press({0, 0});
  // Released while still moving, the list glides on until the content's bottom meets the
  // viewport's: -300 + 600 = 300. Both drags began on the button, yet neither counts as a click.
  for (const float y : {40, 80, 120}) Move({0, y});
  Release();
  Step(120);
  EXPECT_NEAR(list.Content()->AnchoredPosition().y, 300, 0.01f);
  EXPECT_EQ(clicks, 0);
}

TEST_F(ControlsTest, ASliderFollowsThePointerAndClampsToItsRange) {
  auto& slider = Add<Slider>(Box(canvas, {0, 0}, {400, 40}), R"({"maxValue": 8, "wholeNumbers": true})");
  std::vector<float> heard;
  slider.onValueChanged += [&](float value) { heard.push_back(value); };
  // The pointer is 110 pixels along a track of 400, which is 2.2 of 8 and rounds to 2.
  Press({-90, 0});
  Move({900, 300});
  Release();
  // Clamped to 8, the value it already has, so nothing is announced. Lowering the maximum to 5
  // does change the value and is heard.
  slider.SetValue(99);
  slider.SetMaxValue(5);
  EXPECT_THAT(heard, testing::ElementsAre(2, 8, 5));
}

TEST_F(ControlsTest, AScrollbarKeepsItsGripOnTheHandle) {
  auto& bar = Add<Scrollbar>(Box(canvas, {0, 0}, {40, 400}), R"({"direction": "Down", "size": 0.5})");
  // At value 0 the handle fills the upper half, y 0 to 200. Taking hold of it near its top must
  // not move it; 100 pixels down is then half of the 200 that it can travel.
  Press({0, 190});
  EXPECT_EQ(bar.Value(), 0);
  Move({0, 90});
  EXPECT_NEAR(bar.Value(), 0.5f, 0.001f);
}

TEST_F(ControlsTest, AFieldEditsWholeCharactersWithinItsLimitAndKeepsAPasswordToItself) {
  std::string clipboard = "1\n2345";
  auto& application = world.Get<Application>();
  application.clipboard = [&] { return clipboard; };
  application.setClipboard = [&](const std::string& text) { clipboard = text; };
  auto& field = Add<InputField>(Box(canvas, {0, 0}, {400, 80}), R"({"characterLimit": 5, "password": true})");

  Tap({0, 0});
  input.TypeText("aéö");
  // Left and Backspace take out the é and leave "aö" with the caret between. The paste drops the
  // line break and has room for three more characters, hence "a123ö". Copying from a password
  // field leaves the clipboard alone.
  for (const Key key : {Key::Left, Key::Backspace, Key::Paste, Key::SelectAll, Key::Copy}) input.PressKey(key);
  Step();
  EXPECT_EQ(field.GetText(), "a123ö");
  EXPECT_EQ(clipboard, "1\n2345");

  // The text is still selected, so "x" replaces all of it. Enter ends the editing, and what is
  // typed after it in the same frame is dropped.
  input.TypeText("x");
  input.PressKey(Key::Enter);
  input.TypeText("too late");
  Step();
  EXPECT_EQ(field.GetText(), "x");
  EXPECT_FALSE(input.wantsText);
}

// Three rows of 56 in a column of their height: their centres lie at 56, 0 and -56.
class SelectionListTest : public Testing::CanvasFixture {
 protected:
  SelectionListTest() {
    SceneObject& object = canvas.AddChild("List");
    RectTransform::Of(object).SetSize({400, 168});
    Add<ColumnLayout>(object, R"({"stretch": true})");
    list = &Add<SelectionList>(object, R"({"items": ["Lobby", "Top bar", "Hub"]})");
    list->onSelectionChanged += [this](int index) { selections.push_back(index); };
    // Gives the layout a frame to place the rows before a test taps them.
    Step();
  }

  static Vec2 Row(int index) { return {0, 56.f - 56.f * index}; }
  // Kept out of the constructor because one test needs a list without this callback.
  void ListenToDoubleClicks() {
    list->onDoubleClick += [this](int index) { doubleClicks.push_back(index); };
  }

  SelectionList* list = nullptr;
  std::vector<int> selections;
  std::vector<int> doubleClicks;
};

TEST_F(SelectionListTest, ATapSelectsTheItemUnderItAndAnnouncesOnlyAChange) {
  EXPECT_EQ(list->Selected(), -1);
  Tap(Row(1));
  // world.Step takes seconds where the fixture's Step takes frames, so a whole second parts these
  // taps.
  world.Step(1);
  Tap(Row(1));
  world.Step(1);
  Tap(Row(2));
  world.Step(1);
  // Above the list, whose top edge is at y = 84, so the selection stays.
  Tap({0, 120});
  EXPECT_EQ(list->Selected(), 2);
  EXPECT_THAT(selections, testing::ElementsAre(1, 2));

  list->SetItems({"Lobby"});
  EXPECT_EQ(list->Selected(), -1) << "the selected item is gone";
  EXPECT_EQ(list->Owner().ChildCount(), 1 + 3) << "three rows go at the end of the frame";
  Step();
  EXPECT_EQ(list->Owner().ChildCount(), 1);
}

TEST_F(SelectionListTest, ADoubleClickCallsBackWithTheItemAndLeavesTheSelection) {
  ListenToDoubleClicks();
  Tap(Row(0));
  Tap(Row(0));
  EXPECT_THAT(doubleClicks, testing::ElementsAre(0));
  EXPECT_THAT(selections, testing::ElementsAre(0));

  // A third quick tap is neither; a tap that comes late, or on another item, starts afresh.
  Tap(Row(0));
  // Waits out the double-click time, so the next tap cannot pair with an earlier one.
  world.Step(SelectionList::kDoubleClickSeconds + 0.1);
  Tap(Row(0));
  Tap(Row(1));
  EXPECT_THAT(doubleClicks, testing::ElementsAre(0));
  EXPECT_THAT(selections, testing::ElementsAre(0, 1));
  // Pairs with the tap on the same row just before it. That one had already made the selection, so
  // only the double click is new.
  Tap(Row(1));
  EXPECT_THAT(doubleClicks, testing::ElementsAre(0, 1));
  EXPECT_EQ(list->Selected(), 1);
}

TEST_F(SelectionListTest, WithoutACallbackTheSecondTapDoesNothing) {
  Tap(Row(2));
  Tap(Row(2));
  EXPECT_THAT(selections, testing::ElementsAre(2));
  EXPECT_EQ(list->Selected(), 2);
}

TEST_F(SelectionListTest, EachItemWearsTheLookOfItsState) {
  auto style = std::make_shared<ListItemStyle>();
  style->normal.color = {0, 0, 0, 0};
  style->hover.color = {0, 0, 1, 1};
  style->on.color = {0, 1, 0, 1};
  style->on.textColor = {1, 1, 0, 1};
  list->elementStyle = style;
  list->SetSelected(0);
  Move(Row(1));
  EXPECT_EQ(list->Hovered(), 1);
  const auto look = [&](int index) { return list->Owner().Child(index).GetComponent<Image>()->color; };
  const auto text = [&](int index) { return *list->Owner().Child(index).GetComponentInChildren<Text>()->fillColor; };
  EXPECT_EQ(look(0), style->on.color);
  EXPECT_EQ(text(0), style->on.textColor);
  EXPECT_EQ(look(1), style->hover.color);
  EXPECT_EQ(look(2), style->normal.color);

  Move(Row(0));
  EXPECT_EQ(look(0), style->on.color) << "the selected item stays on while hovered";
  EXPECT_EQ(look(1), style->normal.color);
  // The list ends at x = 200, so no row is hovered here.
  Move({300, 0});
  EXPECT_EQ(list->Hovered(), -1);
}

TEST_F(SelectionListTest, AListThatIsOffTakesNoTap) {
  ListenToDoubleClicks();
  list->SetInteractable(false);
  Tap(Row(0));
  Tap(Row(0));
  EXPECT_THAT(selections, testing::IsEmpty());
  EXPECT_THAT(doubleClicks, testing::IsEmpty());
}

}  // namespace
}  // namespace Orvane

/*
 * Checks what the YAML format means by building small files and looking at the objects that the
 * library then loads. The tests go from overrides, parameters and paths to references between
 * bundles, the lifetime of templates, scenes and generated assets. Most write their files, call
 * BuildAndOpen and load by the file's path without its extension.
 */
#include "tests/tools/content_build/content_fixture.h"

namespace Orvane::ContentBuild {
namespace {

using testing::ElementsAre;
using testing::Pair;
using FormatTest = ContentTest;

std::vector<std::string> ChildNames(const SceneObject& parent) {
  std::vector<std::string> names;
  for (const auto& child : parent.Children()) names.push_back(child->Name());
  return names;
}

// Both lookups are dereferenced unchecked, so the path must exist and the object there must have a
// Widget.
Widget& WidgetAt(const SceneObject& root, std::string_view path) { return *root.Find(path)->GetComponent<Widget>(); }

TEST_F(FormatTest, OverridesMergeMapsAndReplaceLists) {
  Write("base.yaml", R"(
name: Base
position: [1, 2]
Widget: {text: kept, numbers: [1, 2, 3], tuning: {lives: 3, prices: {undo: 1, wild: 2, hint: 3}}}
Widget#spare: {}
children:
  A: {children: {Deep: {Widget: {text: old}}}}
  B:
  C: {Widget: {}}
)");
  // Touches each part of the base in another way: maps merge key by key, a list is replaced whole,
  // !remove drops an entry, and !replace starts it afresh. The Widget under "components" is the
  // same one that the base writes at the top level.
  Write("popups/my_popup.yaml", R"(
use: base
rotation: 90
Widget#spare: !remove
components:
  Widget: {numbers: [9], tuning: {prices: {wild: 5, hint: !remove }}}
children:
  A/Deep: {Widget: {text: new}}
  B: !remove
  C: !replace {active: false}
  D: {before: A}
  A#twin: {after: D}
)");
  BuildAndOpen();

  const SceneObject& root = Library().LoadTemplate("popups/my_popup");
  // The base's own name is not inherited; the name comes from the file, my_popup.
  EXPECT_EQ(root.Name(), "MyPopup");
  EXPECT_EQ(root.LocalPosition(), Vec3(1, 2, 0));
  EXPECT_NEAR(root.LocalEulerAngles().z, 90, 0.01);
  ASSERT_EQ(root.Components().size(), 1);
  const Widget& widget = *root.GetComponent<Widget>();
  EXPECT_EQ(widget.text, "kept");
  EXPECT_THAT(widget.numbers, ElementsAre(9));
  EXPECT_EQ(widget.tuning->lives, 3);
  // From undo 1, wild 2, hint 3: undo is kept, wild becomes 5 and hint is removed.
  EXPECT_THAT(widget.tuning->prices, ElementsAre(Pair("undo", 1), Pair("wild", 5)));
  // The base gives A, B, C. B goes, D is put before A, and the twin, also named A, comes after D,
  // which leaves the base's A at index 2.
  EXPECT_THAT(ChildNames(root), ElementsAre("D", "A", "A", "C"));
  EXPECT_EQ(WidgetAt(root.Child(2), "Deep").text, "new");
  EXPECT_FALSE(root.Find("C")->ActiveSelf());
  // The base gave C a Widget; !replace kept nothing of it.
  EXPECT_TRUE(root.Find("C")->Components().empty());
}

TEST_F(FormatTest, ParametersConstantsAnchorsAndRows) {
  Write("constants.yaml", "lucky: [7, 7]");
  // The default of a parameter may itself be a constant. In the text, the braces end the name
  // before the "s", "$$" gives one dollar sign, and "$1" stays as written.
  Write("label.yaml", "params: {word: none, numbers: $lucky}\nWidget: {text: '${word}s $$a $1', numbers: $numbers}");
  Write("cat_label.yaml", "abstract: true\nuse: label\nwith: {word: cat}");
  // A list under "each" makes one child per entry and a number makes that many, with names counted
  // from 1. An entry is laid over what the child says itself: Row2 replaces both the word and the
  // scale, while Row1 keeps "cat" and 2 and only adds its numbers.
  Write("table.yaml", R"(
anchors: {row: &row {use: cat_label, scale: 2}}
children:
  Plain: {use: label}
  Row:
    <<: *row
    each: [{with: {numbers: [1]}}, {with: {word: dog}, scale: 3}]
  Pip: {each: 2}
)");
  BuildAndOpen();

  const SceneObject& root = Library().LoadTemplate("table");
  EXPECT_THAT(ChildNames(root), ElementsAre("Plain", "Row1", "Row2", "Pip1", "Pip2"));
  EXPECT_EQ(WidgetAt(root, "Plain").text, "nones $a $1");
  EXPECT_THAT(WidgetAt(root, "Plain").numbers, ElementsAre(7, 7));
  EXPECT_EQ(WidgetAt(root, "Row1").text, "cats $a $1");
  EXPECT_THAT(WidgetAt(root, "Row1").numbers, ElementsAre(1));
  EXPECT_EQ(WidgetAt(root, "Row2").text, "dogs $a $1");
  EXPECT_EQ(root.Find("Row1")->LocalScale(), Vec3(2));
  EXPECT_EQ(root.Find("Row2")->LocalScale(), Vec3(3));
  // An abstract file can be used by others but is not an asset itself.
  EXPECT_FALSE(Library().Contains("cat_label"));
}

TEST_F(FormatTest, APathCountsFromTheFileThatWroteIt) {
  // In this file "/" is the button itself, wherever it is used, and "Label" is its own child. As
  // the value of text, the same word is just a text.
  Write("button.yaml", R"(
params: {also: {call: Widget.Press}}
Widget: {object: /, text: Label, onPress: [{target: Label, call: Widget.Press}, $also]}
children:
  Label: {Widget: {other: ..}}
)");
  // What this file writes counts from the menu, even where it is handed to a button: "/" under One
  // is the menu's root, and the Label passed to Two is the menu's Label.
  Write("menu.yaml", R"(
Widget: {}
Widget#second: {}
children:
  Label: {Widget: {other: "/:Widget#second", onPress: {call: Widget.Press}}}
  One: {use: button, Widget: {other: /}}
  Two: {use: button, with: {also: {target: Label, call: Widget.Press}}}
)");
  BuildAndOpen();

  const SceneObject& menu = Library().LoadTemplate("menu");
  const auto target = [&](std::string_view path, int call) {
    return WidgetAt(menu, path).onPress.Calls().at(call).target;
  };
  EXPECT_EQ(WidgetAt(menu, "One").object, menu.Find("One"));
  EXPECT_EQ(WidgetAt(menu, "One").other, menu.GetComponent<Widget>());
  EXPECT_EQ(WidgetAt(menu, "One").text, "Label");
  EXPECT_EQ(WidgetAt(menu, "One/Label").other, &WidgetAt(menu, "One"));
  EXPECT_EQ(WidgetAt(menu, "Label").other.Get(), menu.Components().at(1).get());
  // A call without a target goes to the root of the file that wrote it, not to the object that
  // holds the call.
  EXPECT_EQ(target("Label", 0), menu.Components().at(0).get());
  // The default of "also" was written in button.yaml, so its root is One.
  EXPECT_EQ(target("One", 1), &WidgetAt(menu, "One"));
  EXPECT_EQ(target("Two", 0), &WidgetAt(menu, "Two/Label"));
  // Call 0 was written in the button and finds Two/Label; this one came from the menu and finds
  // the Label there.
  EXPECT_EQ(target("Two", 1), &WidgetAt(menu, "Label"));
}

TEST_F(FormatTest, ReferencesCrossBundlesLoadOnceAndMayFormCircles) {
  Write("config/easy.yaml", "type: Tuning\nassetName: Easy\nlives: 5\nnext: levels/hard\nwidget: '@views/card'");
  // Takes over easy's content, then points back to it, which closes the circle. The asset name is
  // not taken over, so it falls back to the last part of the path.
  Write("levels/hard.yaml", "use: config/easy\nlives: 2\nnext: config/easy");
  Write("views/card.yaml",
        "Widget: {tuning: config/easy}\nchildren: {Own: {Widget: {tuning: {use: levels/hard, lives: 9}}}}");
  BuildAndOpen();

  const auto easy = Library().Load<Tuning>("config/easy");
  EXPECT_EQ(easy->AssetName(), "Easy");
  EXPECT_EQ(easy->next->AssetName(), "hard");
  EXPECT_EQ(easy->next->lives, 2);
  EXPECT_EQ(easy->next->next, easy);
  // The handle leads into the very template that the library hands out, not into a second copy.
  EXPECT_EQ(&easy->widget->Owner(), &Library().LoadTemplate("views/card"));
  EXPECT_EQ(easy->widget->tuning, easy);
  // A tuning written in place is an asset of its own, so its 9 lives leave those of levels/hard at
  // 2.
  EXPECT_EQ(WidgetAt(easy->widget->Owner(), "Own").tuning->lives, 9);
  EXPECT_THROW(Library().Load<Template>("config/easy"), ContentError);

  // Shared pointers in a circle keep each other alive, and easy is still held here. The other can
  // expire only if the end of the world also cuts the links within the assets.
  const std::weak_ptr<Tuning> hard = easy->next;
  world.reset();
  EXPECT_TRUE(hard.expired());
}

TEST_F(FormatTest, ATemplateLetGoByItsRootIsReadAnewAndGoesOnceNothingHoldsIt) {
  Write("views/card.yaml", "Widget: {text: card}\nchildren: {Face: {Widget: {text: face}}}");
  BuildAndOpen();

  const Handle<SceneObject> first = &Library().LoadTemplate("views/card");
  // Only a template's own root lets it go.
  Library().LetGo(*first->Find("Face"));
  EXPECT_EQ(&Library().LoadTemplate("views/card"), first.Get());

  Library().LetGo(*first);
  SceneObject& second = Library().LoadTemplate("views/card");
  // The first template is still alive at this point, so the new one cannot have got its address by
  // chance.
  EXPECT_NE(&second, first.Get());
  EXPECT_EQ(WidgetAt(second, "Face").text, "face");
  // It goes as the next one is let go, at the end of that frame.
  Library().LetGo(second);
  world->Step();
  EXPECT_FALSE(first);
  EXPECT_EQ(WidgetAt(Library().LoadTemplate("views/card"), "Face").text, "face");
}

TEST_F(FormatTest, ScenesLoadByName) {
  Write("settings.yaml", "firstScene: Lobby");
  Write("scenes/first.yaml", "name: Lobby\nchildren: {Door: {Widget: {}}}");
  BuildAndOpen();

  // A scene goes by the name written in it, not by its path. Its objects are looked for after a
  // step.
  world->LoadScene(Library().Settings().firstScene);
  world->Step();
  EXPECT_TRUE(world->FindObject("Door")->GetComponent<Widget>()->IsRunning());
  EXPECT_THROW(world->LoadScene("Attic"), ContentError);
}

TEST_F(FormatTest, TheFirstSceneIsReadAnewOnceCopiedAndTheOthersAreKept) {
  Write("settings.yaml", "firstScene: Lobby");
  Write("scenes/first.yaml", "name: Lobby\nchildren: {Door: {Widget: {}}}");
  Write("scenes/hall.yaml", "name: Hall");
  BuildAndOpen();

  const Handle<SceneObject> lobby = &Library().LoadTemplate("scenes/first");
  const Handle<SceneObject> hall = &Library().LoadTemplate("scenes/hall");
  // Coming back to Lobby needs its template a second time, after the first one has gone.
  for (const char* scene : {"Lobby", "Hall", "Lobby"}) {
    world->LoadScene(scene);
    world->Step();
  }
  EXPECT_TRUE(world->FindObject("Door"));
  EXPECT_FALSE(lobby);
  EXPECT_EQ(&Library().LoadTemplate("scenes/hall"), hall.Get());
}

TEST_F(FormatTest, AGeneratorsAssetsAreBuiltAndCheckedLikeWrittenOnes) {
  // The generator gets the path without its suffix, here "levels/one", and builds the names of its
  // assets from it.
  options.generators.push_back({".level.yaml", [](auto& id, const Node& level, auto& emit, Faults&) {
                                  Node tuning = Node::Map(level.where);
                                  tuning.Set("type", Node::Text("Tuning"));
                                  // The node brings its own place along, so a wrong value is
                                  // blamed on the line of "hearts", although the fault lies in the
                                  // generated "lives".
                                  tuning.Set("lives", *level.Find("hearts"));
                                  emit(id + "/tuning", tuning);
                                }});
  Write("levels/one.level.yaml", "title: One\nhearts: 4");
  BuildAndOpen();
  EXPECT_EQ(Library().Load<Tuning>("levels/one/tuning")->lives, 4);

  Write("levels/one.level.yaml", "title: One\nhearts: many");
  EXPECT_THAT(Build(options).faults, ElementsAre(testing::StartsWith("levels/one.level.yaml:2: ")));
}

}  // namespace
}  // namespace Orvane::ContentBuild

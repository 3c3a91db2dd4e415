/*
 * Feeds the content build files with mistakes and compares the faults it reports. One test builds
 * many small files in turn, each with a single mistake, and the other builds several faulty files
 * at once. Both pin down the file and line of a fault as well as some of its words.
 */
#include "tests/tools/content_build/content_fixture.h"

namespace Orvane::ContentBuild {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using FaultsTest = ContentTest;

auto Fault(const std::string& place, const std::string& words) {
  return testing::AllOf(StartsWith(place + ": "), HasSubstr(words));
}

TEST_F(FaultsTest, EachMistakeIsToldOnceWithItsLine) {
  // These four files are correct and stay in place for the whole test. The cases need them as
  // targets: an asset to misspell, one in a bundle of its own, and a template with a parameter.
  Write("config/easy.yaml", "type: Tuning");
  Write("extra/gift.yaml", "type: Tuning");
  Write("bundles.yaml", "extra: {folders: [extra], onDemand: true}");
  Write("label.yaml", "params: {caption: x}\nWidget: {text: $caption}");

  struct Case {
    const char* text;
    int line;
    const char* words;
  };
  const Case cases[] = {
      {"name: A\nWidgit: {}", 2, "did you mean 'Widget'?"},
      {"name: A\npositon: [1, 2]", 2, "did you mean 'position'?"},
      {"name: A\nposition: left", 2, "expected a list"},
      {"name: A\nlayer: Defualt", 2, "did you mean 'Default'?"},
      {"Widget:\n  text: a\n  numbres: [1]", 3, "did you mean 'numbers'?"},
      {"Widget:\n  numbers:\n    - 1\n    - two", 4, "expected a whole number"},
      {"Widget:\n  sortingLayer: Cards", 2, "no sorting layer 'Cards'"},
      {"Widget:\n  tuning: config/eazy", 2, "did you mean 'config/easy'?"},
      {"Widget:\n  tuning: label", 2, "not a Tuning"},
      {"Widget:\n  tuning: extra/gift", 2, "neither built in nor in the same bundle"},
      {"Widget:\n  tuning:\n    later: extra/gift\n    lives: 0", 4, "nobody could play"},
      {"children: {Panel: , Panel/Okay: }\nWidget:\n  object: Okay", 3, "did you mean 'Panel/Okay'?"},
      {"children: {Panel: }\nWidget:\n  other: Panel", 3, "'Panel' has no Widget"},
      {"Widget:\n  onPress:\n    - call: Widget.Press\n    - call: Widget.Pres", 4, "did you mean 'Press'?"},
      {"Animator: {controller: {states: {A: {}}}}\nWidget:\n  onPress: {call: Animator.SetTrigger, with: Go}", 3,
       "no parameter 'Go'"},
      {"children:\n  Panel:\n  Pannel/Okay:", 3, "did you mean 'Panel'?"},
      {"use: label\nchildren:\n  Gone: !remove", 3, "no object 'Gone'"},
      {"name: A\nuse: lable", 2, "did you mean 'label'?"},
      {"children:\n  Again: {use: case}", 2, "ends up using itself"},
      {"use: label\nwith:\n  captoin: a", 3, "did you mean 'caption'?"},
      {"use: label\nwith:\n  caption: [a]", 3, "expected a text"},
      {"name: A\nWidget: {text: $nothing}", 2, "neither a parameter nor a constant"},
      {"lives: 1\ntype: Tunning", 2, "did you mean 'Tuning'?"},
      {"type: Tuning\nlater: extra/gifts", 2, "did you mean 'extra/gift'?"},
      {"type: Tuning\nlives: 1\nlives: 2", 3, "written twice"},
      {"type: Tuning\nwidget: @label", 2, "quote a value"},
      {"type: AudioClip\ntracks:\n  tune:\n    notes: C5 H5", 4, "'H5' is no note"},
      {"type: AudioClip\ntracks:\n  tune:\n    notes: C5\n    decay: -1", 5, "must be between"},
  };
  for (const auto& [text, line, words] : cases) {
    // Each case overwrites the one before, so its mistake is gone by the next build. The name
    // matters too: the case that uses "case" refers to itself.
    Write("case.yaml", text);
    // One matcher in the list means exactly one fault, so a mistake that causes a second message
    // fails here.
    EXPECT_THAT(Build(options).faults, ElementsAre(Fault("case.yaml:" + std::to_string(line), words))) << text;
  }
  // Not one of the failed builds above may leave a folder of assets behind.
  EXPECT_FALSE(std::filesystem::exists(Assets()));
}

TEST_F(FaultsTest, OneRunTellsOfAllAndBlamesTheFileThatWroteEach) {
  // Both one.yaml and two.yaml use this base, yet its two mistakes are expected once each and
  // under its own name; two.yaml adds none of its own.
  Write("base.yaml", "Widget:\n  txt: a\n  numbers: no");
  Write("one.yaml", "use: base\nWidget: {object: Nowhere}");
  Write("two.yaml", "children: {Child: {use: base}}");
  Write("settings.yaml", "firstScene: Lobby");
  Write("art/a.svg", "<svg width='4' height='4'>\n<use href='#missing'/>\n</svg>");
  Write("art/b.svg", "<svg width='100%'/>");

  // The order is part of the check: by file name, then by line.
  EXPECT_THAT(Build(options).faults, ElementsAre(Fault("art/a.svg:2", "missing"), Fault("art/b.svg:1", "width"),
                                                 Fault("base.yaml:2", "txt"), Fault("base.yaml:3", "list"),
                                                 Fault("one.yaml:2", "Nowhere"), Fault("settings.yaml:1", "Lobby")));
}

}  // namespace
}  // namespace Orvane::ContentBuild

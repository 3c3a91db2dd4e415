/*
 * Describes two small types, an asset and a component, with enough kinds of fields to exercise the
 * content build, and opens what was built. The tests write YAML, the build reads it through these
 * descriptions, and the library in a new world loads the result.
 */
#include "tests/tools/content_build/content_fixture.h"

#include <nlohmann/json.hpp>

namespace Orvane::ContentBuild {

ORVANE_TYPE(Tuning);
ORVANE_TYPE(Widget);

void Mention::Describe(Type<Mention>& type) {
  // A plain text may stand for the whole struct. The name is checked, but nothing is loaded
  // through it.
  type.Field("id", &Mention::id).Shorthand([](Mention& self, const Json& json, ReadContext& context) {
    self.id = json.get<std::string>();
    context.CheckName(NameKind::Asset, self.id);
    return true;
  });
}

void Tuning::Describe(Type<Tuning>& type) {
  type.Base<Asset>()
      .Field("lives", &Tuning::lives)
      .Field("prices", &Tuning::prices)
      .Field("next", &Tuning::next)
      .Field("widget", &Tuning::widget)
      .Field("later", &Tuning::later);
}

void Tuning::CheckContent() const {
  if (lives > 0) return;
  // Naming the field makes the fault point to the line of lives instead of the start of the asset.
  DataError error("nobody could play");
  error.Under("lives");
  throw error;
}

void Widget::Describe(Type<Widget>& type) {
  type.Base<Component>()
      .Field("text", &Widget::text)
      .Field("numbers", &Widget::numbers)
      .Field("sortingLayer", &Widget::sortingLayer)
      .Field("tuning", &Widget::tuning)
      .Field("object", &Widget::object)
      .Field("other", &Widget::other)
      .Field("onPress", &Widget::onPress)
      .Method("Press", &Widget::Press);
}

Report ContentTest::BuildAndOpen() {
  const Report report = Build(options);
  EXPECT_THAT(report.faults, testing::IsEmpty());
  // A new world brings a new library, so a second call in one test starts without the assets
  // loaded before.
  world = std::make_unique<World>();
  Library().Open(Assets());
  return report;
}

}  // namespace Orvane::ContentBuild

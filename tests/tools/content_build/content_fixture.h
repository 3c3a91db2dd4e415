// A content folder to write files into, build, and load as the game would.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/content_library.h"
#include "engine/core/files.h"
#include "engine/core/types/serialization.h"
#include "engine/scene/call_list.h"
#include "engine/scene/world.h"
#include "tools/content_build/content_build.h"

namespace Orvane::ContentBuild {

// Stands for any reference that is loaded later.
struct Mention {
  static void Describe(Type<Mention>& type);
  std::string id;
};

class Widget;

class Tuning : public Asset, public IContentCheck {
 public:
  static void Describe(Type<Tuning>& type);
  void CheckContent() const override;

  int lives = 1;
  std::map<std::string, int> prices;
  std::shared_ptr<Tuning> next;
  Handle<Widget> widget;
  Mention later;
};

class Widget : public Component {
 public:
  static void Describe(Type<Widget>& type);
  void Press() {}

  std::string text;
  std::vector<int> numbers;
  std::string sortingLayer;
  std::shared_ptr<Tuning> tuning;
  Handle<SceneObject> object;
  Handle<Widget> other;
  CallList<> onPress;
};

class ContentTest : public testing::Test {
 protected:
  void Write(const std::string& file, std::string_view text) const { SaveFile(options.content / file, text); }
  std::filesystem::path Assets() const { return options.output / ContentLibrary::kFolderName; }

  // Builds, expecting no fault, and opens the result in a new world.
  Report BuildAndOpen();
  ContentLibrary& Library() const { return world->Get<ContentLibrary>(); }

  TemporaryFolder folder;
  Options options{folder.Path() / "content", folder.Path() / "output", folder.Path() / "cache", {}};
  std::unique_ptr<World> world;
};

}  // namespace Orvane::ContentBuild

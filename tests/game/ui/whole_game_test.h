// The fixture for what a play script cannot reach or see: the real game, with a new guest who is in the tutorial.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/container.h"
#include "engine/core/files.h"
#include "tools/playtest/playthrough.h"

namespace Orvane::Solitaire {

class WholeGameTest : public testing::Test, public Object {
 protected:
  WholeGameTest() { WaitForScene("FTUE"); }

  template <class T>
  T& Get() {
    return *play.GetWorld().RootContainer().Resolve<T>();
  }

  template <class T>
  T& OnPlayerCanvas() {
    return *play.GetWorld().PersistentRoot().GetComponentInChildren<T>(Search::IncludeInactive);
  }

  template <class T>
  T& OpenSceneWith(const std::string& scene) {
    play.GetWorld().LoadScene(scene);
    Handle<T> found;
    play.WaitFor([&] {
      found = play.GetWorld().SceneRoot().GetComponentInChildren<T>(Search::IncludeInactive);
      return found ? "" : "the scene lacks it";
    });
    return *found;
  }

  void WaitForScene(const std::string& scene) {
    play.WaitFor([&] { return play.GetWorld().SceneName() == scene ? "" : "the scene is not " + scene; });
  }

  TemporaryFolder data;
  Playtest::Playthrough play{{.dataFolder = data.Path(), .cheapPasswords = true, .developmentMode = true}, {1280, 720}};
};

}  // namespace Orvane::Solitaire

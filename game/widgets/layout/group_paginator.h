// Switches between groups of objects. It only ever touches the page that it leaves and the one that it turns to, so
// the designer leaves the others inactive.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Orvane::Solitaire {

class GroupPaginator : public Component {
 public:
  static constexpr int kInvalidPage = -1;

  struct Page {
    static void Describe(Type<Page>& type);

    std::vector<Handle<SceneObject>> elements;
  };

  static void Describe(Type<GroupPaginator>& type);

  // A page that does not exist shows nothing.
  void SetPage(int page);

  int defaultPage = kInvalidPage;
  std::vector<Page> pages;

 protected:
  void HandleCreated() override;

 private:
  void SetPageActive(int page, bool active) const;

  int currentPage = kInvalidPage;
};

}  // namespace Orvane::Solitaire

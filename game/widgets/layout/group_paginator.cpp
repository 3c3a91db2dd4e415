/*
 * Tracks the current page and, on a change, switches the old page's objects off and the new one's
 * on.
 */
#include "game/widgets/layout/group_paginator.h"

#include "engine/core/types/type.h"
#include "engine/scene/scene_object.h"

namespace Orvane::Solitaire {

void GroupPaginator::Page::Describe(Type<Page>& type) { type.Field("elements", &Page::elements); }

ORVANE_TYPE(GroupPaginator);
void GroupPaginator::Describe(Type<GroupPaginator>& type) {
  type.Base<Component>()
      .Field("defaultPage", &GroupPaginator::defaultPage)
      .Field("pages", &GroupPaginator::pages)
      .Method("SetPage", &GroupPaginator::SetPage);
}

void GroupPaginator::SetPage(int page) {
  if (page == currentPage) return;
  // The old page goes first, so an object listed on both pages ends up active.
  SetPageActive(std::exchange(currentPage, page), false);
  SetPageActive(page, true);
}

void GroupPaginator::HandleCreated() {
  // A page set before creation is kept instead of the default.
  if (currentPage == kInvalidPage) SetPage(defaultPage);
}

void GroupPaginator::SetPageActive(int page, bool active) const {
  // Lets kInvalidPage pass through as a page with no objects, as on the first SetPage.
  if (page < 0 || page >= std::ssize(pages)) return;
  for (const Handle<SceneObject>& element : pages[page].elements) element->SetActive(active);
}

}  // namespace Orvane::Solitaire

/*
 * Registers Ask with the application on creation. Ask returns true only when it has just put the
 * question up, and false when there is nothing to ask or it is already showing.
 */
#include "game/widgets/popups/close_question.h"

#include "engine/application/application.h"
#include "engine/core/types/type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(CloseQuestion);
void CloseQuestion::Describe(Type<CloseQuestion>& type) {
  type.Base<Component>()
      .Field("question", &CloseQuestion::question)
      .Field("during", &CloseQuestion::during)
      .Method("Close", &CloseQuestion::Close);
}

void CloseQuestion::Close() { GetWorld().Get<Application>().Quit(); }

void CloseQuestion::HandleCreated() { GetWorld().Get<Application>().AskBeforeClosing({this, &CloseQuestion::Ask}); }

bool CloseQuestion::Ask() {
  if (!IsEnabled() || !Owner().ActiveInHierarchy() || question->ActiveSelf()) return false;
  // An empty handle skips this test, so the question then depends on its own object alone.
  if (during && !during->ActiveInHierarchy()) return false;
  question->SetActive(true);
  return true;
}

}  // namespace Orvane::Solitaire

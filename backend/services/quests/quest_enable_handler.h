// Makes one of two lists of calls when it is created, by whether quests are enabled then.
#pragma once

#include "engine/scene/call_list.h"
#include "engine/scene/component.h"

namespace Orvane::Backend {

class IQuestService;

class QuestEnableHandler final : public Component {
 public:
  static void Describe(Type<QuestEnableHandler>& type);

 private:
  void HandleCreated() override;

  Handle<IQuestService> questService;
  CallList<> questsEnabled;
  CallList<> questsDisabled;
};

}  // namespace Orvane::Backend

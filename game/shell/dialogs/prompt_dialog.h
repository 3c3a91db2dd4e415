// Puts the questions of the simulated vendors (store, social network, advertising) to the player.
#pragma once

#include "engine/scene/component.h"

namespace Orvane {
class Text;
}  // namespace Orvane

namespace Orvane::Sdk {
class Prompt;
struct Question;
}  // namespace Orvane::Sdk

namespace Orvane::Solitaire {

class PromptDialog : public Component {
 public:
  static void Describe(Type<PromptDialog>& type);

  void Answer(bool confirmed);

 protected:
  void HandleCreated() override;

 private:
  void Show(const Sdk::Question& question);

  Handle<Sdk::Prompt> prompt;
  Handle<SceneObject> container;
  Handle<Text> title;
  Handle<Text> body;
  Handle<Text> confirmLabel;
  Handle<SceneObject> cancelButton;
  Handle<Text> cancelLabel;
};

}  // namespace Orvane::Solitaire

// How a simulation asks the player what the real thing would ask on a screen of its own. Questions come one at a time
// and each gets an answer: a scripted one if there is any, else the dialog's, else, with no dialog, the default.
#pragma once

#include <deque>
#include <string>

#include "engine/core/task.h"

namespace Orvane {
class World;
}

namespace Orvane::Sdk {

struct Question {
  std::string title;
  std::string body;
  std::string confirmLabel;
  // Empty for a notice with one button.
  std::string cancelLabel = "Cancel";
};

class Prompt : public Object {
 public:
  static void Describe(Type<Prompt>& type);
  explicit Prompt(World& world);

  // True when the player confirms.
  Task<bool> Ask(Question question);

  // For the dialog, which is shown each question and owes it one Answer(). The game's time may stand still
  // meanwhile, so it must move by real time. Should the callback's owner go, the open question gets the default.
  void SetDialog(Callback<void(const Question&)> show);
  void Answer(bool confirmed);

  // For tests and scripts.
  void ScriptAnswer(bool confirmed) { scripted.push_back(confirmed); }
  void SetDefaultAnswer(bool confirmed) { defaultAnswer = confirmed; }

 private:
  struct Waiting {
    Question question;
    Task<bool> answer;
    bool shown = false;
  };

  void Advance();
  void Settle(bool confirmed);

  MainLoop& loop;
  Callback<void(const Question&)> dialog;
  std::deque<Waiting> waiting;
  std::deque<bool> scripted;
  bool defaultAnswer = false;
};

}  // namespace Orvane::Sdk

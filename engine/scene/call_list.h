// Callbacks that a designer wires up in content:
//
//   onClick:
//     - {target: /, call: ModalDialog.MainButtonClicked}
//     - {target: Panel, call: SetActive, with: false}
//
// `call` names a described method of a component on the target, or of the object itself. Without `with`, a method
// that takes an argument gets the one that the list is raised with. Calls reach inactive targets, skip destroyed ones,
// and log their exceptions. Code adds its own listeners with +=; they run after the designer's, and Clear() drops only
// them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/types/type.h"

namespace Orvane {

struct DesignerCall {
  static void Describe(Type<DesignerCall>& type);

  void Run(Value argument) const;

  Handle<Object> target;
  std::string method;
  AnyValue constant;
};

class DesignerCalls {
 public:
  static void Describe(Type<DesignerCalls>& type);

  const std::vector<DesignerCall>& Calls() const { return calls; }

 protected:
  void Run(Value argument = {}) const;

 private:
  std::vector<DesignerCall> calls;
};

template <class... Argument>
class CallList : public DesignerCalls, public Event<Argument...> {
 public:
  void operator()(Argument... argument) const {
    // A designer's call may destroy whatever holds this list.
    const Event<Argument...> listeners = *this;
    Run(ValueOf(argument)...);
    listeners(argument...);
  }
};

}  // namespace Orvane

/*
 * Reads a designer's calls from content and runs them later by name. ReadCall resolves the class,
 * method and target while loading, so a misspelt name is refused there with a DataError. Run looks
 * the method up again on the target's actual type and invokes it under Log::Guard, so that one
 * failing call does not stop those after it.
 */
#include "engine/scene/call_list.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/spelling.h"
#include "engine/core/types/serialization.h"
#include "engine/scene/scene_object.h"

namespace Orvane {
namespace {

struct WrittenCall {
  static void Describe(Type<WrittenCall>& type) {
    type.Field("target", &WrittenCall::target).Field("call", &WrittenCall::call).Field("with", &WrittenCall::with);
  }

  std::string target = "/";
  std::string call;
  Json with;
};

[[noreturn]] void RefuseClass(const std::string& name) {
  std::vector<std::string> known;
  for (const TypeInfo* type : TypeInfo::Concrete(typeid(Component))) known.push_back(type->Name());
  throw DataError(fmt::format("there is no class '{}'{}", name, DidYouMean(name, known)));
}

[[noreturn]] void RefuseMethod(const TypeInfo& type, const std::string& name) {
  std::vector<std::string> known;
  for (const TypeInfo* ancestor : type.Lineage()) {
    for (const Method& method : ancestor->Own().methods) known.push_back(method.name);
  }
  throw DataError(fmt::format("{} has no method '{}'{}", type.Name(), name, DidYouMean(name, known)));
}

// Paths are read where they stand, never from a copy: the content loader tells equal ones apart by their address.
bool ReadCall(DesignerCall& call, const Json& json, ReadContext& context) {
  WrittenCall written;
  ReadValue(ValueOf(written), json, context);

  // "ModalDialog.MainButtonClicked" splits at the last dot into class and method. Without a dot,
  // as in "SetActive", the class is SceneObject, and npos + 1 wraps to 0 below, so the whole text
  // becomes the method.
  const auto dot = written.call.rfind('.');
  const bool namesClass = dot != std::string::npos;
  const TypeInfo* type = namesClass ? TypeInfo::Find(written.call.substr(0, dot)) : &TypeOf<SceneObject>();
  if (!type) RefuseClass(written.call.substr(0, dot));
  call.method = written.call.substr(dot + 1);
  const Method* method = type->FindMethod(call.method);
  if (!method) RefuseMethod(*type, call.method);
  call.target = context.FindObject(
      json.contains("target") ? json["target"].get_ref<const std::string&>() : written.target, type->Id());

  if (!json.contains("with")) return true;
  if (!method->Parameter()) throw DataError(written.call + " takes no argument");
  // A value of the parameter's type is made first, so that ReadValue knows what to read the JSON
  // as.
  call.constant = method->Parameter()->Make();
  ReadValue(call.constant.Get(), json["with"], context);
  return true;
}

}  // namespace

void DesignerCall::Describe(Type<DesignerCall>& type) {
  type.Field("target", &DesignerCall::target)
      .Field("method", &DesignerCall::method)
      .Field("constant", &DesignerCall::constant)
      .Shorthand(ReadCall);
}

void DesignerCall::Run(Value argument) const {
  if (!target) return;
  const Instance instance = InstanceOf(*target);
  Log::Guard(instance.type->Name() + "." + method, [&] {
    const Method* found = instance.type->FindMethod(method);
    if (!found) throw std::invalid_argument("There is no such method");
    found->Invoke(instance, constant ? constant.Get() : argument);
  });
}

void DesignerCalls::Describe(Type<DesignerCalls>& type) {
  type.Field("calls", &DesignerCalls::calls).Shorthand([](DesignerCalls& self, const Json& json, ReadContext& context) {
    // One entry is made up front, so that a single call written without a list has a place to be
    // read into; an array is read into the whole vector instead.
    self.calls.assign(1, {});
    ReadValue(json.is_array() ? ValueOf(self.calls) : ValueOf(self.calls.front()), json, context);
    return true;
  });
}

void DesignerCalls::Run(Value argument) const {
  // Runs over a copy, since a call may destroy the object that holds this list.
  for (const DesignerCall& call : std::vector(calls)) call.Run(argument);
}

}  // namespace Orvane

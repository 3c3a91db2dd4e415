/*
 * Makes objects and hands them to whoever needs them: bindings say how instances come about, and a
 * Request resolves what a constructor or injection point asks for. A request searches from its
 * container up through the parents, and InstancesOf() makes a binding's instances on first use and
 * keeps them. Making one object can raise requests for others, so these calls recurse. The chain
 * of types being made, shared by parent and children, gives error messages their path.
 */
#include "engine/core/container.h"

#include <algorithm>
#include <ranges>

#include <fmt/format.h>

namespace Orvane {
namespace {

std::string Label(const std::type_info& contract, std::string_view id) {
  return id.empty() ? NameOf(contract) : fmt::format("{} \"{}\"", NameOf(contract), id);
}

}  // namespace

Binding& Binding::FromInstance(Provided instance) {
  return FromMethod([instance](Container&) { return instance; });
}

Binding& Binding::FromMethod(std::function<Provided(Container&)> method) {
  return FromMethodMany([method](Container& container) { return std::vector{method(container)}; });
}

Binding& Binding::FromMethodMany(std::function<std::vector<Provided>(Container&)> method) {
  provide = std::move(method);
  return *this;
}

Binding& Binding::WithId(std::string bindingId) {
  id = std::move(bindingId);
  return *this;
}

Binding& Binding::Eager(bool isEager) {
  eager = isEager;
  return *this;
}

Container::Container(Container* parent)
    : parent(parent), chain(parent ? parent->chain : std::make_shared<std::vector<const TypeInfo*>>()) {}

Container::~Container() {
  // Owned objects are then removed one by one from the last added, so an object goes before those
  // that its constructor asked for.
  Expire();
  while (!owned.empty()) owned.pop_back();
}

Binding& Container::Bind(const TypeInfo& contract) {
  Binding& binding = bindings.emplace_back();
  binding.implementation = &contract;
  // The index stores the binding's address, so the bindings must stay in place as more are added.
  byContract[contract.Id()].push_back(&binding);
  return binding;
}

Binding& Container::BindAll(const TypeInfo& type) {
  Binding& binding = Bind(type);
  // All these contracts lead to the same binding, so they share its instances, id and state.
  for (const TypeInfo* interface : type.Interfaces()) byContract[interface->Id()].push_back(&binding);
  return binding;
}

void Container::CreateEager() {
  // Goes by index and reads the size each round, so bindings added while an instance is being made
  // are reached too.
  for (std::size_t i = 0; i < bindings.size(); ++i) {
    if (bindings[i].eager) InstancesOf(bindings[i]);
  }
}

// The new object is neither bound nor added to the owned ones: the caller alone decides how long
// it lives.
std::shared_ptr<void> Container::Create(const TypeInfo& type) {
  std::shared_ptr<void> object = Construct(type);
  InjectInstance({object.get(), &type});
  return object;
}

void Container::InjectInstance(Instance instance) {
  Request request(*this, instance.type);
  // Takes two passes over the whole lineage, methods last, so that an injected method finds the
  // injected fields of every class already set.
  for (const bool methods : {false, true}) {
    for (const TypeInfo* type : instance.type->Lineage() | std::views::reverse) {
      for (const TypeInfo::InjectionPoint& point : type->Own().injectionPoints) {
        if (point.isMethod == methods) point.inject(point, instance.As(type->Id()), request);
      }
    }
  }
}

std::vector<Binding*> Container::Matching(const std::type_info& contract, std::string_view id,
                                          const TypeInfo* consumer) const {
  const auto found = byContract.find(contract);
  if (found == byContract.end()) return {};
  std::vector<Binding*> matching = found->second;
  // The id must match exactly, so a request without one does not find a binding that has one. A
  // binding meant for one consumer is dropped when the consumer is unknown or of another type.
  std::erase_if(matching, [&](const Binding* binding) {
    return binding->id != id || (binding->consumer && !(consumer && consumer->Is(*binding->consumer)));
  });
  return matching;
}

const std::vector<Handle<Object>>& Container::InstancesOf(Binding& binding) {
  // Finding the binding in this state means a circle: a constructor asked for something whose own
  // making needs this object.
  if (binding.state == Binding::State::Making) {
    Refuse(binding.implementation->Name() + " is needed before it can be constructed");
  }
  if (binding.state == Binding::State::Waiting) {
    binding.state = Binding::State::Making;
    try {
      Make(binding);
    } catch (...) {
      // Back to waiting, so that a later request tries again rather than reporting a circle or
      // using leftovers.
      binding.state = Binding::State::Waiting;
      binding.instances.clear();
      throw;
    }
  }
  return binding.instances;
}

void Container::Make(Binding& binding) {
  if (binding.provide) {
    for (const Binding::Provided& provided : binding.provide(*this)) {
      binding.instances.push_back(provided.object);
      // An object given without an owner is held only by handle, so someone else must keep it
      // alive.
      if (provided.owner) owned.push_back(provided.owner);
    }
    binding.state = Binding::State::Made;
    return;
  }

  const TypeInfo& type = *binding.implementation;
  const std::shared_ptr<void> object = Construct(type);
  if (!type.ToObject(object.get())) Refuse(type.Name() + " must derive from Object to be bound");
  binding.instances.emplace_back(type.ToObject(object.get()));
  // Counts as made before injection, so two objects may have each other injected. The one reached
  // through the circle gets a partner whose injection is not finished.
  binding.state = Binding::State::Made;
  InjectInstance({object.get(), &type});
  // Only now, so that it goes before whatever its injection made.
  owned.push_back(object);
}

std::shared_ptr<void> Container::Construct(const TypeInfo& type) {
  Request request(*this, &type);
  // A described constructor draws its arguments from the request; otherwise the type is created
  // without any.
  if (const auto construct = type.Own().construct) return construct(request);
  if (!type.CanCreate()) Refuse(type.Name() + " is abstract, or describes no constructor");
  return type.CreateAs(type.Id());
}

void Container::Refuse(const std::string& problem) const {
  std::vector<std::string_view> names;
  // The outermost type comes first: if making Shop needs Wallet, whose constructor lacks Ledger,
  // the message is "Ledger is not bound (making Shop -> Wallet)".
  for (const TypeInfo* type : *chain) names.push_back(type->Name());
  throw InjectionError(names.empty() ? problem : fmt::format("{} (making {})", problem, fmt::join(names, " -> ")));
}

Container::Request::Request(Container& container, const TypeInfo* consumer) : container(container), consumer(consumer) {
  if (consumer) container.chain->push_back(consumer);
}

Container::Request::~Request() {
  // Also runs when an exception passes through, which keeps the shared chain right for later
  // requests.
  if (consumer) container.chain->pop_back();
}

Object* Container::Request::One(const std::type_info& contract, std::string_view id, bool optional) {
  if (contract == typeid(Container)) return &container;
  for (Container* scope = &container; scope; scope = scope->parent) {
    std::vector<Binding*> matching = scope->Matching(contract, id, consumer);
    // The nearest container with a match decides, so its bindings hide those of its parents.
    if (matching.empty()) continue;
    const auto isGeneral = [](const Binding* binding) { return !binding->consumer; };
    // A binding made for this consumer beats general ones: one of each leaves a single match,
    // while two for the consumer are refused below.
    if (!std::ranges::all_of(matching, isGeneral)) std::erase_if(matching, isGeneral);
    if (matching.size() > 1) container.Refuse(Label(contract, id) + " is bound more than once");

    // Made by the container that holds the binding, so its own needs are resolved from there
    // upwards and not from the child that asked.
    const auto& instances = scope->InstancesOf(*matching.front());
    if (instances.size() != 1 || !instances.front()) container.Refuse(Label(contract, id) + " has no single instance");
    return instances.front().Get();
  }
  // Being optional excuses only a missing binding; a double one, or one without a single live
  // instance, throws all the same.
  if (!optional) container.Refuse(Label(contract, id) + " is not bound");
  return nullptr;
}

std::vector<Object*> Container::Request::All(const std::type_info& contract, std::string_view id) {
  std::vector<Object*> all;
  for (Container* scope = &container; scope; scope = scope->parent) {
    // Unlike One(), this gathers from every level, nearest first, and keeps general bindings
    // beside those for the consumer. Without a match the result is empty.
    for (Binding* binding : scope->Matching(contract, id, consumer)) {
      for (const Handle<Object>& instance : scope->InstancesOf(*binding)) {
        if (instance) all.push_back(instance.Get());
      }
    }
  }
  return all;
}

}  // namespace Orvane

// One description per class, read by injection, content, JSON, remote configuration and calls by name.
//
//   // In the header, which needs only engine/core/object.h for it:
//   static void Describe(Type<Spinner>& type);
//
//   // In the .cpp:
//   ORVANE_TYPE(Spinner);
//   void Spinner::Describe(Type<Spinner>& type) {
//     type.Base<Component>()
//         .Inject(&Spinner::random)
//         .Field("turnsPerSecond", &Spinner::turnsPerSecond)
//         .Method("Reverse", &Spinner::Reverse);
//   }
//
// ORVANE_TYPE makes the class known by name and by its run-time type. A class that adds nothing to its one described
// base needs no Describe() of its own. A field may be of any type that value_type.h has a shape for.
#pragma once

#include "engine/core/types/value_type_of.h"

namespace Orvane {

// How the container holds a plain value, such as an int.
template <class T>
struct Boxed : Object {
  explicit Boxed(T value) : value(std::move(value)) {}
  T value;
};

namespace Detail {

template <class T>
Handle<T> Obtain(Handle<T>*, IResolver& resolver, std::string_view id, bool optional) {
  Object* object = resolver.One(typeid(T), id, optional);
  return object ? &dynamic_cast<T&>(*object) : nullptr;
}

template <class T>
std::vector<Handle<T>> Obtain(std::vector<Handle<T>>*, IResolver& resolver, std::string_view id, bool) {
  std::vector<Handle<T>> all;
  for (Object* object : resolver.All(typeid(T), id)) all.emplace_back(&dynamic_cast<T&>(*object));
  return all;
}

template <class T>
T& Obtain(T*, IResolver& resolver, std::string_view id, bool) {
  if constexpr (std::is_polymorphic_v<T>) {
    return dynamic_cast<T&>(*resolver.One(typeid(T), id, false));
  } else {
    return dynamic_cast<Boxed<T>&>(*resolver.One(typeid(Boxed<T>), id, false)).value;
  }
}

template <class Need>
decltype(auto) Obtain(IResolver& resolver, std::string_view id = {}, bool optional = false) {
  return Obtain(static_cast<std::remove_cvref_t<Need>*>(nullptr), resolver, id, optional);
}

// Gathered with braces, which unlike a call's arguments are evaluated in order.
template <class... Needs>
auto ObtainAll([[maybe_unused]] IResolver& resolver) {
  return std::tuple<decltype(Obtain<Needs>(resolver))...>{Obtain<Needs>(resolver)...};
}

template <class Described>
Described* DescribedBy(void (*)(Type<Described>&));

}  // namespace Detail

template <class T>
class Type {
 public:
  Type(const TypeInfo& info, TypeInfo::Description& description) : info(info), description(description) {}

  template <class B>
  Type& Base() {
    return AddParent<B>(false);
  }

  // The interfaces that Container::BindAll() binds, and that the class can be cast to when it is made by name.
  template <class... Interfaces>
  Type& Implements() {
    (AddParent<Interfaces>(true), ...);
    return *this;
  }

  // A dependency is a Handle<X> or an X&, a std::vector<Handle<X>> for all that are bound, or a plain value.
  // The container constructs, then fills fields, then calls injection methods, each time for the bases first.
  template <class... Dependencies>
  Type& Constructor() {
    description.construct = [](IResolver& resolver) -> std::shared_ptr<void> {
      return std::apply([](auto&&... args) { return std::make_shared<T>(std::forward<decltype(args)>(args)...); },
                        Detail::ObtainAll<Dependencies...>(resolver));
    };
    return *this;
  }

  template <class Dependency, class C>
  requires std::is_object_v<Dependency> Type& Inject(Dependency C::*field, std::string id = {}) {
    return InjectField<false>(field, std::move(id));
  }

  // Leaves the handle empty when nothing is bound.
  template <class X, class C>
  Type& InjectOptional(Handle<X> C::*field, std::string id = {}) {
    return InjectField<true>(field, std::move(id));
  }

  template <class C, class... Dependencies>
  Type& Inject(void (C::*method)(Dependencies...)) {
    using Pointer = decltype(method);
    const auto inject = [](const TypeInfo::InjectionPoint& point, void* self, IResolver& resolver) {
      std::apply(
          [&](auto&&... args) { (Self(self).*point.pointer.As<Pointer>())(std::forward<decltype(args)>(args)...); },
          Detail::ObtainAll<Dependencies...>(resolver));
    };
    description.injectionPoints.push_back({inject, Detail::MemberPointer(method), {}, true});
    return *this;
  }

  // Data: content sets it, copies take it, JSON holds it.
  template <class V, class C>
  Type& Field(std::string name, V C::*field) {
    Member& member = AddMember<V>(std::move(name));
    member.stored = true;
    member.getter = Detail::MemberPointer(field);
    member.read = member.write = [](const Member& member, void* self, Member::Visitor visit) {
      visit(ValueOf(Self(self).*member.getter.As<V C::*>()));
    };
    return *this;
  }

  // Reached by name only (conditions, remote configuration, animation), unless Key() follows.
  template <class R, class C>
  Type& Property(std::string name, R (C::*getter)() const) {
    Member& member = AddMember<std::remove_cvref_t<R>>(std::move(name));
    member.getter = Detail::MemberPointer(getter);
    member.read = [](const Member& member, void* self, Member::Visitor visit) {
      visit(ValueOf((Self(self).*member.getter.As<R (C::*)() const>())()));
    };
    return *this;
  }

  template <class R, class C, class Setter>
  Type& Property(std::string name, R (C::*getter)() const, Setter setter) {
    Property(std::move(name), getter);
    Last().setter = Detail::MemberPointer(setter);
    Last().write = [](const Member& member, void* self, Member::Visitor change) {
      std::remove_cvref_t<R> value = (Self(self).*member.getter.As<R (C::*)() const>())();
      change(ValueOf(value));
      (Self(self).*member.setter.As<Setter>())(std::move(value));
    };
    return *this;
  }

  // The next four refine the field or property before them.

  // Its name in JSON. Makes a property part of the stored data.
  Type& Key(std::string key) {
    Last().key = std::move(key);
    Last().stored = true;
    return *this;
  }

  Type& Unstored() {
    Last().stored = false;
    return *this;
  }

  // A label for other layers to look for.
  Type& Mark(std::string_view mark) {
    Last().marks.emplace_back(mark);
    return *this;
  }

  // Called after an animation, or anything else that works by name, has changed it.
  template <class C>
  Type& OnChange(void (C::*method)()) {
    Last().notifier = Detail::MemberPointer(method);
    Last().notify = [](const Member& member, void* self) { (Self(self).*member.notifier.As<void (C::*)()>())(); };
    return *this;
  }

  // For call lists, animation events and messages.
  template <class R, class C, class... Parameter>
  Type& Method(std::string name, R (C::*method)(Parameter...)) {
    return AddMethod<Parameter...>(std::move(name), method);
  }

  template <class R, class C, class... Parameter>
  Type& Method(std::string name, R (C::*method)(Parameter...) const) {
    return AddMethod<Parameter...>(std::move(name), method);
  }

  // A short way to write the class in content and JSON, such as "#FF8800" for a colour. The function returns false
  // to have the data read member by member after all.
  Type& Shorthand(bool (*read)(T& self, const Json& json, ReadContext& context)) {
    description.readShorthand = [read](void* self, const Json& json, ReadContext& context) {
      return read(Self(self), json, context);
    };
    return *this;
  }

  // Anything else that another layer wants to know per class; see TypeInfo::Attachments().
  Type& Attach(std::any attachment) {
    description.attachments.push_back(std::move(attachment));
    return *this;
  }

 private:
  static T& Self(void* self) { return *static_cast<T*>(self); }
  Member& Last() { return description.members.back(); }

  template <class B>
  Type& AddParent(bool isInterface) {
    description.parents.push_back(
        {&TypeOf<B>(), [](void* self) -> void* { return static_cast<B*>(&Self(self)); }, isInterface});
    return *this;
  }

  template <class V>
  Member& AddMember(std::string name) {
    Member& member = description.members.emplace_back();
    member.key = member.name = std::move(name);
    member.owner = &info;
    member.valueType = &ValueTypeOf<V>;
    return member;
  }

  template <bool Optional, class Dependency, class C>
  Type& InjectField(Dependency C::*field, std::string id) {
    const auto inject = [](const TypeInfo::InjectionPoint& point, void* self, IResolver& resolver) {
      Self(self).*point.pointer.As<Dependency C::*>() = Detail::Obtain<Dependency>(resolver, point.id, Optional);
    };
    description.injectionPoints.push_back({inject, Detail::MemberPointer(field), std::move(id), false});
    return *this;
  }

  template <class... Parameter, class Pointer>
  Type& AddMethod(std::string name, Pointer pointer) {
    static_assert(sizeof...(Parameter) <= 1, "content can pass one argument at most");
    Orvane::Method& method = description.methods.emplace_back();
    method.name = std::move(name);
    method.owner = &info;
    method.pointer = Detail::MemberPointer(pointer);
    ((method.parameter = &ValueTypeOf<std::remove_cvref_t<Parameter>>), ...);
    method.call = [](const Orvane::Method& method, void* self, [[maybe_unused]] void* argument) {
      (void)(Self(self).*method.pointer.As<Pointer>())(*static_cast<std::remove_cvref_t<Parameter>*>(argument)...);
    };
    return *this;
  }

  const TypeInfo& info;
  TypeInfo::Description& description;
};

namespace Detail {

template <class T>
void DescribeType(const TypeInfo& info, TypeInfo::Description& description) {
  [[maybe_unused]] Type<T> type(info, description);
  if constexpr (requires { T::Describe(type); }) {
    T::Describe(type);
  } else if constexpr (requires { DescribedBy(&T::Describe); }) {
    type.template Base<std::remove_pointer_t<decltype(DescribedBy(&T::Describe))>>();
  }
}

template <class T>
TypeInfo::Traits TraitsOf() {
  TypeInfo::Traits traits{typeid(T), &DescribeType<T>, nullptr, nullptr};
  if constexpr (std::is_default_constructible_v<T>) traits.make = &MakeShared<T>;
  if constexpr (std::derived_from<T, Object>) {
    traits.toObject = [](void* self) -> Object* { return static_cast<T*>(self); };
  }
  return traits;
}

}  // namespace Detail

template <class T>
const TypeInfo& TypeOf() {
  static const TypeInfo& info = TypeInfo::Declare(Detail::TraitsOf<T>());
  return info;
}

// The object as its run-time class when that is known, else as a T.
template <class T>
Instance InstanceOf(const T& object) {
  if constexpr (std::is_polymorphic_v<T>) {
    if (const TypeInfo* exact = TypeInfo::Find(typeid(object))) {
      return {const_cast<void*>(dynamic_cast<const void*>(&object)), exact};
    }
  }
  return {const_cast<T*>(&object), &TypeOf<T>()};
}

}  // namespace Orvane

#define ORVANE_JOIN_TOKENS(a, b) a##b
#define ORVANE_JOIN(a, b) ORVANE_JOIN_TOKENS(a, b)
#define ORVANE_TYPE(...)                                                                       \
  [[maybe_unused]] static const ::Orvane::TypeInfo& ORVANE_JOIN(registeredType, __COUNTER__) = \
      ::Orvane::TypeOf<__VA_ARGS__>()

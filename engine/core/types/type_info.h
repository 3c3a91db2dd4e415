// What is known about a class at run time. Classes write their description with Type<T> (type.h); this is the side
// that the container, the content loader and the serialisers read. Descriptions last as long as the process.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/member_pointer.h"
#include "engine/core/types/value_type.h"

namespace Orvane {

class ReadContext;

// Where injection points get their objects; see Container.
class IResolver {
 public:
  virtual ~IResolver() = default;
  // Null when optional and unbound; otherwise throws unless exactly one is bound.
  virtual Object* One(const std::type_info& contract, std::string_view id, bool optional) = 0;
  virtual std::vector<Object*> All(const std::type_info& contract, std::string_view id) = 0;
};

// A field, or a property made of a getter and perhaps a setter. The instance may be of any derived class.
class Member {
 public:
  using Visitor = FunctionRef<void(Value)>;

  const ValueType& Type() const { return valueType(); }
  bool IsWritable() const { return write != nullptr; }
  bool HasMark(std::string_view mark) const;

  // The value lasts only for the visit, and must not be changed.
  void Read(Instance instance, Visitor visit) const;
  // The visitor changes the value in place. For loading and copying: the object is not told.
  void Fill(Instance instance, Visitor change) const;
  // Like Fill, then calls the member's OnChange method.
  void Modify(Instance instance, Visitor change) const;

  // The name in content and wherever members are looked up by name.
  std::string name;
  // The name in JSON.
  std::string key;
  // Whether content, JSON and copies include it.
  bool stored = false;
  const TypeInfo* owner = nullptr;

 private:
  template <class T>
  friend class Orvane::Type;
  using Access = void (*)(const Member& member, void* self, Visitor visit);

  const ValueType& (*valueType)() = nullptr;
  std::vector<std::string> marks;
  Detail::MemberPointer getter, setter, notifier;
  Access read = nullptr;
  Access write = nullptr;
  void (*notify)(const Member& member, void* self) = nullptr;
};

// A method that content can call by name. It has one parameter or none, and its result is dropped.
class Method {
 public:
  // Null when it takes none.
  const ValueType* Parameter() const { return parameter ? &parameter() : nullptr; }
  // Converts the argument as ConvertValue does; throws std::invalid_argument when it is missing or does not fit.
  void Invoke(Instance instance, Value argument = {}) const;

  std::string name;
  const TypeInfo* owner = nullptr;

 private:
  template <class T>
  friend class Type;

  const ValueType& (*parameter)() = nullptr;
  Detail::MemberPointer pointer;
  void (*call)(const Method& method, void* self, void* argument) = nullptr;
};

class TypeInfo {
 public:
  struct Parent {
    const TypeInfo* type;
    void* (*cast)(void* derived);
    bool isInterface;
  };

  struct InjectionPoint {
    void (*inject)(const InjectionPoint& point, void* self, IResolver& resolver);
    Detail::MemberPointer pointer;
    std::string id;
    bool isMethod;
  };

  // What Describe() writes.
  struct Description {
    std::vector<Parent> parents;
    std::vector<Member> members;
    std::vector<Method> methods;
    std::vector<InjectionPoint> injectionPoints;
    std::vector<std::any> attachments;
    std::shared_ptr<void> (*construct)(IResolver& resolver) = nullptr;
    std::function<bool(void* self, const Json& json, ReadContext& context)> readShorthand;
  };

  // What the compiler knows without a description.
  struct Traits {
    const std::type_info& id;
    void (*describe)(const TypeInfo& info, Description& description);
    std::shared_ptr<void> (*make)();
    Object* (*toObject)(void* self);
  };

  // Use TypeOf<T>().
  static const TypeInfo& Declare(const Traits& traits);

  // Null for a class that is neither registered nor used with TypeOf<T>() yet.
  static const TypeInfo* Find(const std::type_info& id);
  // By full name ("Orvane.Solitaire.Klondike.CardView") or any dotted end of it. Of several matches the one in the
  // outermost namespace wins; null when there is no such one.
  static const TypeInfo* Find(std::string_view name);
  // Every known class that is a `base` and can be created, ordered by full name.
  static std::vector<const TypeInfo*> Concrete(const std::type_info& base);

  explicit TypeInfo(const Traits& traits);

  const std::type_info& Id() const { return traits.id; }
  const std::string& Name() const { return name; }
  const std::string& FullName() const { return fullName; }

  // Bases and interfaces count only when the descriptions name them.
  bool Is(const std::type_info& other) const;
  template <class T>
  bool Is() const {
    return Is(typeid(T));
  }
  void* Cast(void* self, const std::type_info& wanted) const;
  // Null when the class is not an Object.
  Object* ToObject(void* self) const { return traits.toObject ? traits.toObject(self) : nullptr; }

  // The class itself, then its bases and interfaces, each before its own.
  const std::vector<const TypeInfo*>& Lineage() const;
  std::vector<const TypeInfo*> Interfaces() const;
  // The class's own, without those of its bases.
  const Description& Own() const;

  // In the order of Lineage().
  const std::vector<const Member*>& Members() const;
  const Member* FindMember(std::string_view memberName) const;
  const Method* FindMethod(std::string_view methodName) const;

  // What the lineage attached of type A.
  template <class A>
  std::vector<const A*> Attachments() const {
    std::vector<const A*> found;
    for (const TypeInfo* type : Lineage()) {
      for (const std::any& attachment : type->Own().attachments) {
        if (const A* match = std::any_cast<A>(&attachment)) found.push_back(match);
      }
    }
    return found;
  }

  // Creation uses the default constructor and injects nothing. It throws std::invalid_argument when there is none, or
  // when the class is not of the wanted one.
  bool CanCreate() const { return traits.make != nullptr; }
  std::shared_ptr<void> CreateAs(const std::type_info& wanted) const;
  template <class Base>
  std::shared_ptr<Base> Create() const {
    return std::static_pointer_cast<Base>(CreateAs(typeid(Base)));
  }

 private:
  struct Tables;
  const Tables& Described() const;

  Traits traits;
  std::string fullName;
  std::string name;
  mutable std::shared_ptr<Tables> tables;
};

// "Orvane.Solitaire.CardView" and "CardView", for any type at all.
std::string FullNameOf(const std::type_info& id);
std::string NameOf(const std::type_info& id);

// An object as its own class; empty when that class is unknown.
Instance InstanceOfObject(const Object& object);

}  // namespace Orvane

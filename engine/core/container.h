// The injection container.
//
//   container.Bind<IBlockade>().To<Blockade>();
//   container.BindAll<SoundService>().Eager();
//   container.Bind<IScoreGateway>().To<StorageScoreGateway>().For<IScoreService>();
//
// Each binding has one instance, made on first request; what is needed afresh comes from Create(). Bound classes
// derive from Object. The container constructs an instance, remembers it and only then injects it, so fields may
// close a cycle, though constructors may not. It owns what it made and lets go in reverse order, so a destructor
// tests an injected handle before using it. A child container falls back on its parent, which must outlive it.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/types/type.h"

namespace Orvane {

class Container;

// Names what is unbound, bound twice or circular, and the chain of classes that asked for it.
class InjectionError : public std::logic_error {
 public:
  using logic_error::logic_error;
};

// Valid as long as its container. Without To() or From...(), the bound class itself is made.
class Binding {
 public:
  // A shared_ptr is kept alive by the container; a pointer or Handle is owned by someone else, such as a scene.
  struct Provided {
    template <class T>
    Provided(std::shared_ptr<T> owned) : object(dynamic_cast<Object*>(owned.get())), owner(std::move(owned)) {}
    template <class T>
    Provided(T* borrowed) : object(dynamic_cast<Object*>(borrowed)) {}
    template <class T>
    Provided(const Handle<T>& borrowed) : Provided(borrowed.Get()) {}

    Handle<Object> object;
    std::shared_ptr<void> owner;
  };

  template <class Implementation>
  Binding& To() {
    static_assert(std::derived_from<Implementation, Object>);
    implementation = &TypeOf<Implementation>();
    return *this;
  }

  // What these three provide is not injected.
  Binding& FromInstance(Provided instance);
  Binding& FromMethod(std::function<Provided(Container&)> method);
  Binding& FromMethodMany(std::function<std::vector<Provided>(Container&)> method);

  Binding& WithId(std::string bindingId);
  // Only for consumers of this class, base or interface; for them it wins over a general binding.
  template <class Consumer>
  Binding& For() {
    consumer = &typeid(Consumer);
    return *this;
  }
  // Made by CreateEager(), in the order of binding.
  Binding& Eager(bool isEager = true);

 private:
  friend class Container;
  enum class State { Waiting, Making, Made };

  const TypeInfo* implementation = nullptr;
  std::function<std::vector<Provided>(Container&)> provide;
  std::string id;
  const std::type_info* consumer = nullptr;
  bool eager = false;
  State state = State::Waiting;
  std::vector<Handle<Object>> instances;
};

class Container : public Object {
 public:
  // Whoever asks for a Container gets the one that injects them.
  explicit Container(Container* parent = nullptr);
  Container(const Container&) = delete;
  Container& operator=(const Container&) = delete;
  ~Container() override;

  template <class Contract>
  Binding& Bind() {
    return Bind(TypeOf<Contract>());
  }
  Binding& Bind(const TypeInfo& contract);

  // One instance under its class and every interface that its description names.
  template <class T>
  Binding& BindAll() {
    return BindAll(TypeOf<T>());
  }
  Binding& BindAll(const TypeInfo& type);
  // The same for an existing object, by its run-time class.
  template <class T>
  Binding& BindInstance(const std::shared_ptr<T>& instance) {
    return BindAll(*InstanceOf(*instance).type).FromInstance(instance);
  }

  template <class T>
  Binding& BindValue(T value) {
    return Bind<Boxed<T>>().FromInstance(std::make_shared<Boxed<T>>(std::move(value)));
  }

  // Called once, after every installer has run.
  void CreateEager();

  template <class T>
  Handle<T> Resolve(std::string_view id = {}) {
    Request request(*this, nullptr);
    return Detail::Obtain<Handle<T>>(request, id);
  }
  // Empty when unbound.
  template <class T>
  Handle<T> TryResolve(std::string_view id = {}) {
    Request request(*this, nullptr);
    return Detail::Obtain<Handle<T>>(request, id, true);
  }
  // In the order of binding, a child's before its parent's.
  template <class T>
  std::vector<Handle<T>> ResolveAll() {
    Request request(*this, nullptr);
    return Detail::Obtain<std::vector<Handle<T>>>(request);
  }

  // A new, injected object of any class, bound or not, for the caller to own. Without arguments it is made by its
  // described constructor, if it has one.
  template <class T, class... Args>
  std::shared_ptr<T> Create(Args&&... args) {
    if constexpr (sizeof...(Args) == 0) {
      return std::static_pointer_cast<T>(Create(TypeOf<T>()));
    } else {
      auto object = std::make_shared<T>(std::forward<Args>(args)...);
      InjectInstance({object.get(), &TypeOf<T>()});
      return object;
    }
  }
  std::shared_ptr<void> Create(const TypeInfo& type);

  template <class T>
  void Inject(T& object) {
    InjectInstance(InstanceOf(object));
  }
  void InjectInstance(Instance instance);

 private:
  class Request final : public IResolver {
   public:
    Request(Container& container, const TypeInfo* consumer);
    ~Request() override;
    Object* One(const std::type_info& contract, std::string_view id, bool optional) override;
    std::vector<Object*> All(const std::type_info& contract, std::string_view id) override;

   private:
    Container& container;
    const TypeInfo* consumer;
  };

  std::vector<Binding*> Matching(const std::type_info& contract, std::string_view id, const TypeInfo* consumer) const;
  const std::vector<Handle<Object>>& InstancesOf(Binding& binding);
  void Make(Binding& binding);
  std::shared_ptr<void> Construct(const TypeInfo& type);
  [[noreturn]] void Refuse(const std::string& problem) const;

  Container* parent;
  std::deque<Binding> bindings;
  std::unordered_map<std::type_index, std::vector<Binding*>> byContract;
  std::vector<std::shared_ptr<void>> owned;
  // The classes being made or injected right now, shared by a family of containers.
  std::shared_ptr<std::vector<const TypeInfo*>> chain;
};

// An asset or component that fills a container; see Context.
class IInstaller {
 public:
  virtual ~IInstaller() = default;
  virtual void InstallBindings(Container& container) = 0;
};

}  // namespace Orvane

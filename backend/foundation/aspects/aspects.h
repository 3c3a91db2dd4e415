// Lets outside code, such as a live event, change the input or the result of a computation. The class that computes
// declares a join point and always goes through it:
//
//   constexpr JoinPoint<int> kGetTimedBonusPeriod("GetTimedBonusPeriod");
//
//   type.Attach(kGetTimedBonusPeriod.Declaration()).Inject(&TimedBonus::aspects);
//
//   int TimedBonus::Period() const { return kGetTimedBonusPeriod.Execute(aspects, [this] { return period; }); }
//
// A join point is only a name. The advice is kept by the Aspects service, so it never leaks from one game to another.
#pragma once

#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "backend/foundation/service/service_config.h"
#include "engine/core/callback.h"

namespace Orvane::Backend {

// Advice must leave each value of the type that it found; otherwise the computation throws std::bad_any_cast.
struct Call {
  // Empty until the computation has run.
  std::any returnValue;
  std::vector<std::any> arguments;
};

using Advice = Callback<void(Call&)>;

class JoinPointBase {
 public:
  constexpr explicit JoinPointBase(std::string_view name) : name(name) {}
  JoinPointBase(const JoinPointBase&) = delete;
  JoinPointBase& operator=(const JoinPointBase&) = delete;

  std::string_view Name() const { return name; }
  // What the declaring class attaches to its description, to let pointcuts find the join point.
  const JoinPointBase* Declaration() const { return this; }

 private:
  std::string_view name;
};

// Where advice goes. The join point is found by class and name alone; the type names only tell pointcuts apart.
struct PointcutAttribute {
  enum class When { Before, After };
  bool operator==(const PointcutAttribute&) const = default;

  When when = When::After;
  const TypeInfo* targetClass = nullptr;
  std::string joinPointName;
  std::string returnType;
  std::vector<std::string> argumentTypes;
};

// Attached to a class's description, it gives one of its methods a pointcut of its own.
struct AdviceMark {
  template <class C>
  AdviceMark(void (C::*method)(Call&), PointcutAttribute pointcut) : method(method), pointcut(std::move(pointcut)) {}

  Orvane::Detail::MemberPointer method;
  PointcutAttribute pointcut;
};

class Aspects final : public Object {
 public:
  // False when there is no such join point. Advice that is added twice runs twice.
  bool Enable(const PointcutAttribute& pointcut, Advice advice);
  // Takes out the first equal advice. False only when the pointcut was never enabled.
  bool Disable(const PointcutAttribute& pointcut, const Advice& advice);

  // With the pointcut of the method's AdviceMark; false when it has none.
  template <class C>
  bool Enable(C* owner, void (C::*method)(Call&)) {
    return Enable(MarkOf(TypeOf<C>(), Orvane::Detail::MemberPointer(method)), {owner, method});
  }
  template <class C>
  bool Disable(C* owner, void (C::*method)(Call&)) {
    return Disable(MarkOf(TypeOf<C>(), Orvane::Detail::MemberPointer(method)), {owner, method});
  }

  // Null when the class itself declares none of that name.
  static const JoinPointBase* FindJoinPoint(const PointcutAttribute& pointcut);

 private:
  template <class R, class... Argument>
  friend class JoinPoint;

  static PointcutAttribute MarkOf(const TypeInfo& type, Orvane::Detail::MemberPointer method);
  bool IsAdvised(const JoinPointBase& joinPoint) const;
  void ApplyAdvice(const JoinPointBase& joinPoint, PointcutAttribute::When when, Call& call) const;

  struct Attached {
    const JoinPointBase* joinPoint;
    PointcutAttribute::When when;
    Advice advice;
  };

  std::vector<PointcutAttribute> enabled;
  // In the order of attachment; a game has a handful at most.
  std::vector<Attached> attached;
};

template <class R, class... Argument>
class JoinPoint final : public JoinPointBase {
  static_assert(sizeof...(Argument) <= 1);

 public:
  using JoinPointBase::JoinPointBase;

  // Runs the before advice, the implementation and the after advice; just the implementation when `aspects` is empty.
  template <class Implementation>
  R Execute(const Handle<Aspects>& aspects, Implementation implementation, Argument... argument) const {
    if (!aspects || !aspects->IsAdvised(*this)) return implementation(std::move(argument)...);
    Call call{{}, {std::any(std::move(argument))...}};
    aspects->ApplyAdvice(*this, PointcutAttribute::When::Before, call);
    call.returnValue = R(implementation(std::any_cast<Argument>(call.arguments.at(0))...));
    aspects->ApplyAdvice(*this, PointcutAttribute::When::After, call);
    return std::any_cast<R>(std::move(call.returnValue));
  }
};

class AspectsConfig final : public BackendServiceConfig<Aspects> {};

}  // namespace Orvane::Backend

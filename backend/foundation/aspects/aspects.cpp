/*
 * Finds join points through what classes attach to their type descriptions, and keeps advice in
 * one list. Enable() turns a pointcut into a join point's address, by which JoinPoint::Execute()
 * later finds its advice through IsAdvised() and ApplyAdvice().
 */
#include "backend/foundation/aspects/aspects.h"

#include <algorithm>

namespace Orvane::Backend {

ORVANE_TYPE(Aspects);
ORVANE_TYPE(AspectsConfig);

bool Aspects::Enable(const PointcutAttribute& pointcut, Advice advice) {
  const JoinPointBase* joinPoint = FindJoinPoint(pointcut);
  if (!joinPoint) return false;
  // Listed once however often it is enabled, while the advice below is added each time.
  if (std::ranges::find(enabled, pointcut) == enabled.end()) enabled.push_back(pointcut);
  attached.push_back({joinPoint, pointcut.when, std::move(advice)});
  return true;
}

bool Aspects::Disable(const PointcutAttribute& pointcut, const Advice& advice) {
  // Entries never leave this list, so disabling the same advice again erases nothing and still
  // returns true.
  if (std::ranges::find(enabled, pointcut) == enabled.end()) return false;
  const auto first = std::ranges::find_if(attached, [&, joinPoint = FindJoinPoint(pointcut)](const Attached& entry) {
    return entry.joinPoint == joinPoint && entry.when == pointcut.when && entry.advice == advice;
  });
  if (first != attached.end()) attached.erase(first);
  return true;
}

const JoinPointBase* Aspects::FindJoinPoint(const PointcutAttribute& pointcut) {
  if (!pointcut.targetClass) return nullptr;
  for (const std::any& attachment : pointcut.targetClass->Own().attachments) {
    const auto* declared = std::any_cast<const JoinPointBase*>(&attachment);
    if (declared && (*declared)->Name() == pointcut.joinPointName) return *declared;
  }
  return nullptr;
}

// An unmarked method gives a default pointcut, whose null targetClass makes Enable() return false.
PointcutAttribute Aspects::MarkOf(const TypeInfo& type, Orvane::Detail::MemberPointer method) {
  const auto marks = type.Attachments<AdviceMark>();
  const auto found = std::ranges::find(marks, method, &AdviceMark::method);
  return found != marks.end() ? (*found)->pointcut : PointcutAttribute();
}

bool Aspects::IsAdvised(const JoinPointBase& joinPoint) const {
  return std::ranges::find(attached, &joinPoint, &Attached::joinPoint) != attached.end();
}

void Aspects::ApplyAdvice(const JoinPointBase& joinPoint, PointcutAttribute::When when, Call& call) const {
  // Loops over a copy, since advice may itself enable or disable advice; such a change counts from
  // the next ApplyAdvice().
  for (const Attached& entry : std::vector(attached)) {
    if (entry.joinPoint == &joinPoint && entry.when == when) entry.advice(call);
  }
}

}  // namespace Orvane::Backend

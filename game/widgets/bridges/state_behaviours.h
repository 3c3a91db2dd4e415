// State behaviours that act on the animator's own object and what is near it.
#pragma once

#include <string>

#include "engine/animation/state_behaviour.h"
#include "engine/core/types/enum.h"
#include "engine/scene/component.h"

namespace Orvane::Solitaire {

class DestroyThisObject : public StateBehaviour {
 public:
  void OnStateEnter(Animator& animator, const StateInfo&) override;
};

// Keeps the idle loops of many objects out of step.
class StartAnimationOnRandomFrame : public StateBehaviour {
 public:
  void OnStateEnter(Animator& animator, const StateInfo& state) override;
};

// Switches the first descendant of a name on or off.
class ToggleObject : public StateBehaviour {
 public:
  static void Describe(Type<ToggleObject>& type);

  void SetObjectEnabled(const SceneObject& parent) const;

  void OnStateEnter(Animator& animator, const StateInfo&) override;
  void OnStateExit(Animator& animator, const StateInfo&) override;

 private:
  std::string objectName;
  bool enabled = false;
  // Otherwise on leaving.
  bool onEnter = false;
};

// Acts on entering, on leaving, or both: `when: [Enter, Exit]`.
class TransitionBehaviour : public StateBehaviour {
 public:
  enum class When { Enter = 1, Exit = 2 };

  static void Describe(Type<TransitionBehaviour>& type);

  void OnStateEnter(Animator& animator, const StateInfo& state) override;
  void OnStateExit(Animator& animator, const StateInfo& state) override;

 private:
  virtual void PerformAction(Animator& animator, const StateInfo& state) = 0;

  When when{};
};
ORVANE_ENUM(TransitionBehaviour::When, Enter, Exit)

class SendMessageOnTransition : public TransitionBehaviour {
 public:
  static void Describe(Type<SendMessageOnTransition>& type);

 private:
  void PerformAction(Animator& animator, const StateInfo&) override;

  std::string methodName;
};

class SetTriggerOnTransition : public TransitionBehaviour {
 public:
  static void Describe(Type<SetTriggerOnTransition>& type);

 private:
  void PerformAction(Animator& animator, const StateInfo&) override;

  std::string triggerName;
};

// Queues an animation on a Skeleton anywhere in the scene.
class SetSkeletonAnimationStateMachineBehaviour : public StateBehaviour {
 public:
  static void Describe(Type<SetSkeletonAnimationStateMachineBehaviour>& type);

  void OnStateEnter(Animator& animator, const StateInfo&) override;

 private:
  std::string skeletonObjectName;
  std::string animationName;
  bool loop = false;
  float delay = 0;
};

// Lets the events of one animator's clips reach another animator.
class SetTriggerOnAnimator : public Component {
 public:
  static void Describe(Type<SetTriggerOnAnimator>& type);

  void SetTrigger(const std::string& name);
  void SetBoolOn(const std::string& name);

 private:
  Handle<Animator> childAnimator;
};

}  // namespace Orvane::Solitaire

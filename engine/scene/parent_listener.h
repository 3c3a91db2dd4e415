// For a component that has a say in its object's pose, and so must know what a change of parent meant to keep.
#pragma once

namespace Orvane {

enum class Keep;

class IParentListener {
 public:
  virtual ~IParentListener() = default;
  // Called on inactive objects too. It must not change the hierarchy.
  virtual void HandleParentChanged(Keep kept) = 0;
};

}  // namespace Orvane

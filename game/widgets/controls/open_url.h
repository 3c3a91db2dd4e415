// Hands a link to the platform, for a button.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Orvane::Solitaire {

class OpenURL : public Component {
 public:
  static void Describe(Type<OpenURL>& type);

  void Open();

 private:
  std::string url;
};

}  // namespace Orvane::Solitaire

// An asset that computes the dynamic parameters of analytics messages. Its description names them:
//
//   type.Base<AbstractDataSource>()
//       .Attach(ParameterAttribute("PlayerCoins", &PlayerSource::Coins))     // int Coins() const
//       .Attach(ParameterAttribute("ItemID", &PlayerSource::ItemOf));       // std::string ItemOf(const Spend*) const
//
// A method's event is null when the message was sent without one, or with one of another class. It returns a number,
// an enumeration, a text or a bool, or a std::optional of one.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "backend/foundation/events/game_event.h"
#include "backend/services/analytics/analytics_message.h"
#include "engine/core/callback.h"
#include "engine/core/types/type.h"

namespace Orvane::Backend {

using ParameterGenerator = Callback<ParameterValue(const IGameEvent*)>;

class AbstractDataSource : public Asset {
 public:
  static void Describe(Type<AbstractDataSource>& type);

  std::vector<std::pair<std::string, ParameterGenerator>> SupportedParameters() const;
};

struct ParameterAttribute {
  template <class R, class Source, class... E>
  ParameterAttribute(std::string name, R (Source::*method)(const E*...) const)
      : name(std::move(name)),
        generate([method](const AbstractDataSource& source, [[maybe_unused]] const IGameEvent* event) {
          return ToParameter((static_cast<const Source&>(source).*method)(dynamic_cast<const E*>(event)...));
        }) {}

  std::string name;
  std::function<ParameterValue(const AbstractDataSource&, const IGameEvent*)> generate;

 private:
  template <class T>
  static ParameterValue ToParameter(const T& value) {
    return Orvane::Detail::ToScalar(value);
  }
  template <class T>
  static ParameterValue ToParameter(const std::optional<T>& value) {
    return value ? ToParameter(*value) : std::nullopt;
  }
};

}  // namespace Orvane::Backend

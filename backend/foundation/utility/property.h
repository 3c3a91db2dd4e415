// A value that announces its changes. The owner keeps a Property<T> and hands out a const ObservableProperty<T>&,
// which can be read and watched but not set. Typed JSON holds it as {"value": ...}, the mapper as the bare value.
#pragma once

#include <compare>
#include <string>

#include "engine/core/callback.h"
#include "engine/core/types/type.h"

namespace Orvane::Backend {

template <class T = void>
class ObservableProperty;

// What the mapper knows a property by.
template <>
class ObservableProperty<void> {
 public:
  // The held value, and the way to change it with notice where there is one.
  static constexpr const char* kField = "value";
  static constexpr const char* kSetter = "Value";
};

template <class T>
class ObservableProperty : public ObservableProperty<void> {
 public:
  static void Describe(Type<ObservableProperty>& type) {
    type.template Base<ObservableProperty<void>>().Field(kField, &ObservableProperty::value);
  }

  const T& Value() const { return value; }
  operator const T&() const { return value; }

  // Raised with the new value, which is already stored.
  mutable Event<T> onChanged;

 protected:
  ObservableProperty() = default;
  explicit ObservableProperty(T initialValue) : value(std::move(initialValue)) {}

  void SetValue(T newValue) {
    if (std::compare_weak_order_fallback(value, newValue) == 0) return;
    value = std::move(newValue);
    onChanged(value);
  }

 private:
  T value{};
};

template <class T>
class Property : public ObservableProperty<T> {
 public:
  static void Describe(Type<Property>& type) {
    type.template Base<ObservableProperty<T>>().Property(Property::kSetter, &Property::Value, &Property::Set);
  }

  Property() = default;
  explicit Property(T initialValue) : ObservableProperty<T>(std::move(initialValue)) {}

  void Set(T newValue) { this->SetValue(std::move(newValue)); }
};

using BoolProperty = Property<bool>;
using IntProperty = Property<int>;
using FloatProperty = Property<float>;
using StringProperty = Property<std::string>;

}  // namespace Orvane::Backend

// A field in which content names a class, such as the event that a component listens for. The content build refuses
// a name that is unknown or is not a Base.
#pragma once

#include <string>

#include "engine/core/types/type.h"

namespace Orvane {

namespace Detail {
bool ReadTypeName(std::string& name, const std::type_info& base, const Json& json, ReadContext& context);
}

template <class Base>
struct TypeName {
  static void Describe(Type<TypeName>& type) {
    type.Field("name", &TypeName::name).Shorthand([](TypeName& self, const Json& json, ReadContext& context) {
      return Detail::ReadTypeName(self.name, typeid(Base), json, context);
    });
  }

  // Null when the name is not that of a Base.
  const TypeInfo* Find() const {
    const TypeInfo* type = TypeInfo::Find(name);
    return type && type->Is<Base>() ? type : nullptr;
  }

  std::string name;
};

}  // namespace Orvane

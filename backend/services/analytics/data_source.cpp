/*
 * Collects the parameter attributes attached to a data source's type and binds each to this
 * instance as a named generator.
 */
#include "backend/services/analytics/data_source.h"

namespace Orvane::Backend {

ORVANE_TYPE(AbstractDataSource);
void AbstractDataSource::Describe(Type<AbstractDataSource>& type) { type.Base<Asset>(); }

std::vector<std::pair<std::string, ParameterGenerator>> AbstractDataSource::SupportedParameters() const {
  std::vector<std::pair<std::string, ParameterGenerator>> parameters;
  for (const ParameterAttribute* parameter : InstanceOf(*this).type->Attachments<ParameterAttribute>()) {
    // Captures this very source, so a copy must be asked for generators of its own; the original's
    // keep reading the original.
    const auto generate = [this, parameter](const IGameEvent* event) { return parameter->generate(*this, event); };
    parameters.emplace_back(parameter->name, ParameterGenerator(this, generate));
  }
  return parameters;
}

}  // namespace Orvane::Backend

#include "backend/services/cloud/cloud_project_configuration.h"

#include "engine/core/types/type.h"

namespace Orvane::Backend {

ORVANE_TYPE(CloudProjectConfiguration);
void CloudProjectConfiguration::Describe(Type<CloudProjectConfiguration>& type) {
  type.Base<Asset>().Field("projectID", &CloudProjectConfiguration::projectID);
}

}  // namespace Orvane::Backend

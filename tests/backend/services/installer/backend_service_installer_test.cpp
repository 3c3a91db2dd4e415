/*
 * Checks that an installer's content check accepts a list with one service and throws DataError
 * when an entry is null or appears twice.
 */
#include "backend/services/installer/backend_service_installer.h"

#include <gtest/gtest.h>

#include "backend/foundation/aspects/aspects.h"
#include "engine/core/types/serialization.h"

namespace Orvane::Backend {
namespace {

using Services = std::vector<std::shared_ptr<BackendServiceConfig<>>>;

void CheckInstallerOf(const Services& services) {
  BackendServiceInstaller installer;
  // Fills the list through the type's description, by the member's name, so renaming `services`
  // there breaks this lookup at run time, not at compile time.
  TypeOf<BackendServiceInstaller>().FindMember("services")->Fill(InstanceOf(installer), [&](Value list) {
    *list.As<Services>() = services;
  });
  installer.CheckContent();
}

TEST(BackendServiceInstaller, TheContentBuildRefusesAnEmptyOrRepeatedService) {
  const auto aspects = CreateAsset<AspectsConfig>();
  EXPECT_NO_THROW(CheckInstallerOf({aspects}));
  EXPECT_THROW(CheckInstallerOf({aspects, nullptr}), DataError);
  EXPECT_THROW(CheckInstallerOf({aspects, aspects}), DataError);
}

}  // namespace
}  // namespace Orvane::Backend

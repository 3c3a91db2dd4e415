// The fixture for the shell: a real server, and a device with the shell's services, three small worlds, empty scenes
// and loading screens that take no time. The player has signed in as a guest. A layer above the shell adds its own
// services with `more`.
#pragma once

#include <gmock/gmock.h>

#include "backend/foundation/events/event_service.h"
#include "backend/foundation/utility/blockade.h"
#include "backend/services/asset/asset_service.h"
#include "engine/core/types/serialization.h"
#include "game/model/blockade_type.h"
#include "game/shell/player/player_service.h"
#include "game/shell/scenes/scene_service.h"
#include "tests/backend_support/services_test.h"
#include "tests/support/expected_log.h"

namespace Orvane::Solitaire {

struct InstantScreen : Object, ILoadingScreen {
  void Show(Callback<> callback) override;
  void Hide(Callback<> callback) override;

  bool up = false;
  int timesShown = 0;
};

struct BundleLedger : Object, Backend::IAssetService {
  void OpenBundle(const std::string& name) override { open.insert(name); }
  void CloseBundle(const std::string& name) override { open.extract(name); }
  std::shared_ptr<Backend::AssetLoad> Start(const Backend::AssetReference&,
                                            std::shared_ptr<Backend::AssetLoad> fresh) override {
    return fresh;
  }

  std::multiset<std::string> open;
};

// For a fixture of a feature without the rest of the shell: the claims of rewards that the server decides, with the
// player's record that they wait on.
void InstallRewardClaims(Container& container);

class ShellTest : public Testing::ServicesTest, public Object {
 protected:
  explicit ShellTest(Testing::TestDevice::Installer more = {});

  PlayerData& Player() { return device.Get<PlayerData>(); }
  Backend::IEventService& Events() { return device.Get<Backend::IEventService>(); }
  InstantScreen& Screen(const char* id);
  bool InputBlocked() { return device.Get<Backend::IBlockade>().IsBlocked(BlockadeType::Input); }
  void RunUntilInputIsFree() {
    device.RunUntil([&] { return !InputBlocked(); });
  }

  // Paths lie below the player's folder. Reading lets the device finish its writes first.
  nlohmann::json Stored(const std::string& path);
  void Store(const std::string& path, const nlohmann::json& value) { server.Write("users/" + uid + "/" + path, value); }

  // Ends the game without notice, and continues with the same account.
  void Restart();
  void SwitchToNewGuest();

  // Copies of the events of that class, from now on.
  template <class E>
  std::vector<E>& Heard() {
    const auto heard = std::make_shared<std::vector<E>>();
    Events().AddListener<E>(this, [heard](const E& event) { heard->push_back(event); });
    return *heard;
  }

  std::string uid;
};

}  // namespace Orvane::Solitaire

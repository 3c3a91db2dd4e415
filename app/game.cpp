/*
 * Builds the world, sets the application's version and paths, opens the content, chooses a server,
 * installs the SDKs against it and asks for the first scene. The order matters: the library must
 * be open before its settings or the server choice are read, and an own server must have its
 * address before the SDKs are installed. Pushes from an own server come back through the world's
 * container to the simulated messaging.
 */
#include "app/game.h"

#include <nlohmann/json.hpp>

#include "engine/application/application.h"
#include "engine/application/window.h"
#include "engine/content/content_library.h"
#include "engine/core/container.h"
#include "engine/core/log.h"
#include "engine/core/types/type.h"
#include "engine/graphics/stage.h"
#include "engine/ui/events/event_system.h"
#include "sdk/auth.h"
#include "sdk/install.h"
#include "sdk/simulation/simulated_notifications.h"
#include "server/backend_server.h"

namespace Orvane::Solitaire {

struct ServerChoice : Asset {
  static constexpr char kId[] = "config/server";
  static void Describe(Type<ServerChoice>& type) { type.Base<Asset>().Field("address", &ServerChoice::address); }

  std::string address;
};
ORVANE_TYPE(ServerChoice);

Game::Game(const GameOptions& options) : folderLock(options.dataFolder), world(std::make_unique<World>(options.world)) {
  auto& application = world->Get<Application>();
  application.version = SOLITAIRE_VERSION;
  application.isDevelopmentBuild = options.developmentBuild;
  application.persistentDataPath = options.dataFolder;
  application.streamingAssetsPath =
      ProgramFolder() / (options.contentFolder.empty() ? ContentLibrary::kFolderName : options.contentFolder);
  world->Get<EventSystem>();

  auto& library = world->Get<ContentLibrary>();
  library.Open(application.streamingAssetsPath);
  world->Get<Stage>().SetSortingLayers(library.Settings().sortingLayers);

  // The options win, and the content's asset is loaded only when they give no address. If both are
  // empty, the next statement starts an own server and uses the address it reports.
  const std::string address =
      options.serverAddress.empty() ? library.Load<ServerChoice>(ServerChoice::kId)->address : options.serverAddress;
  Sdk::Install(world->RootContainer(), address.empty() ? Sdk::Settings{StartOwnServer(options), options.dataFolder}
                                                       : Sdk::Settings{address, options.dataFolder, address});
  // Already, so that a window can decode its pictures while it opens.
  world->LoadScene(library.Settings().firstScene);
}

Game::~Game() = default;

void Game::Start() {
  auto& library = world->Get<ContentLibrary>();
  library.StartProject();
}

std::string Game::StartOwnServer(const GameOptions& options) {
  Server::ServerOptions serverOptions{
      .dataFolder = options.dataFolder / "Server",
      .bundleFolder = ProgramFolder() / ContentLibrary::kServerFolderName,
      .reportError = [](const std::string& message) { Log::Error("Server: {}", message); }};
  if (options.cheapPasswords) serverOptions.passwordCost = 4;
  serverOptions.developmentMode = options.developmentMode;
  // This game is the own server's only device: a message reaches it while its player is the one named.
  serverOptions.sendPush = [this](const std::string& uid, const nlohmann::json& payload) {
    // Resolved on each push rather than captured, because the server is started before the SDKs
    // are installed.
    const auto auth = world->RootContainer().Resolve<Sdk::IAuth>();
    const Sdk::AuthUserPtr user = auth ? auth->CurrentUser() : nullptr;
    // With nobody signed in, or somebody else, the push is dropped.
    if (!user || user->id != uid) return;
    // Strings are copied as they are and other values become JSON text: a title of Hi stays Hi
    // without quotes, and the number 5 becomes the text 5.
    Sdk::PushPayload message;
    for (const auto& [key, value] : payload.items())
      message[key] = value.is_string() ? value.get<std::string>() : value.dump();
    world->RootContainer().Resolve<Sdk::SimulatedPushMessaging>()->Push(std::move(message));
  };
  server = std::make_unique<Server::BackendServer>(std::move(serverOptions));
  return server->Address();
}

}  // namespace Orvane::Solitaire

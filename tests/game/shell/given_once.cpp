/*
 * Takes a reward while its reply is lost, the server is stopped or the device's file writes run
 * out, then puts the server or the write limit back to normal, so that the calling test can go on
 * and count what was given.
 */
#include "tests/game/shell/given_once.h"

#include "backend/foundation/async/main_thread_dispatcher.h"
#include "engine/core/files.h"

namespace Orvane::Solitaire {

void GivenOnceTest::TakeUnder(Loss loss, int writes, int moments, bool claimed, const std::function<void()>& take) {
  switch (loss) {
    case Loss::None:
      take();
      device.Run(3);
      break;
    case Loss::ReplyLost:
    case Loss::ServerDown:
      server.SetLosingReplies(loss == Loss::ReplyLost);
      if (loss == Loss::ServerDown) server.Stop();
      take();
      device.Run(3);
      server.SetLosingReplies(false);
      if (loss == Loss::ServerDown) server.Start();
      break;
    case Loss::Death: {
      if (claimed) take();
      LimitFileWrites(writes);
      if (!claimed) device.Get<Backend::IMainThreadDispatcher>().Run(take);
      const bool died = device.RunUntilFilesStop(3);
      LimitFileWrites(std::nullopt);
      // Only the largest count has to outlast the taking; with fewer writes the game may die or
      // not.
      if (writes == moments) {
        EXPECT_FALSE(died) << "the moments tried end before the reward is kept";
      }
      break;
    }
  }
}

}  // namespace Orvane::Solitaire

// For a table of rewards that are given once: the ways that an answer is lost or the game dies while one is taken, and
// the cases of a table. A place is a struct with a `name`.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "tests/game/shell/shell_test.h"

namespace Orvane::Solitaire {

enum class Loss { None, ReplyLost, ServerDown, Death };

template <class Place>
struct LossCase {
  const Place* place;
  Loss loss;
  // For a death: the writes to this device that the game makes before it dies.
  int writes = 0;
};

// Each place answered, with its reply lost and with the server down, and dying after each of 0 to `moments` writes.
template <class Place>
std::vector<LossCase<Place>> LossCases(std::initializer_list<const Place*> places, int moments) {
  std::vector<LossCase<Place>> cases;
  for (const Place* place : places) {
    for (const Loss loss : {Loss::None, Loss::ReplyLost, Loss::ServerDown}) cases.push_back({place, loss});
    for (int writes = 0; writes <= moments; ++writes) cases.push_back({place, Loss::Death, writes});
  }
  return cases;
}

template <class Place>
std::string LossCaseName(const testing::TestParamInfo<LossCase<Place>>& info) {
  static constexpr const char* kLosses[] = {"Answered", "ReplyLost", "ServerDown", "DiesAfterWrites"};
  std::string name = std::string(info.param.place->name) + kLosses[static_cast<int>(info.param.loss)];
  return info.param.loss == Loss::Death ? name + std::to_string(info.param.writes) : name;
}

// Takes a reward under a loss, and comes back with the server answering again; for a death, the game has died after
// that many writes, or, when it did not die, the test fails if `moments` writes were allowed. A claim is kept before
// its call leaves, and the device cannot hold back a call of the frame that it dies in, so a claimed reward is taken
// before the writes are counted; another is taken in a frame, so that the game dies in the frame of its last write.
class GivenOnceTest : public ShellTest {
 protected:
  using ShellTest::ShellTest;

  void TakeUnder(Loss loss, int writes, int moments, bool claimed, const std::function<void()>& take);
};

}  // namespace Orvane::Solitaire

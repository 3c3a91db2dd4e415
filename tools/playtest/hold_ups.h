#pragma once

#include <string>

namespace Orvane {
class World;
}

namespace Orvane::Playtest {

// What a game that seems stuck may be waiting for, one line each: its scene, the blockade's holders, active operations.
std::string DescribeHoldUps(World& world);

}  // namespace Orvane::Playtest

// Gifts wait on the server's side of the player, shown in their "GiftData" record, until the game claims them one at
// a time. A redeem code from the seed becomes a gift once per player, and a new player receives one gift a while after
// installing the game. Nothing here pays a reward: the game pays what it claims.
#pragma once

#include "server/functions/functions.h"

namespace Orvane::Server {

// Adds the new player's gift once its time has come, and only once. Called where the game looks for what to show.
void DeliverDueGifts(Call& call);

}  // namespace Orvane::Server

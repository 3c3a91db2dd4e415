// The store's offers. The offers themselves are seed data, server/seed/offers.json, in the order they are proposed.
#pragma once

#include "server/functions/functions.h"

namespace Orvane::Server {

// The reply of "store/offer": "o", the first hot offer that the player has not bought, or nothing.
Json CurrentHotOffer(Call& call);

}  // namespace Orvane::Server

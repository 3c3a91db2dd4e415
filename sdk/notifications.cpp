/*
 * Turns a text key into a 32-bit id, made from the first four bytes of its SHA-256 hash.
 */
#include "sdk/notifications.h"

#include "engine/core/digest.h"

namespace Orvane::Sdk {

std::int32_t NotificationId(std::string_view key) {
  std::uint32_t id = 0;
  // The first byte ends up highest: 01 02 03 04 gives 0x01020304.
  for (const unsigned char byte : Sha256(key).substr(0, sizeof id)) id = id << 8 | byte;
  return static_cast<std::int32_t>(id);
}

}  // namespace Orvane::Sdk

/*
 * Backs tokens and handles with a shared state block that is made on the first call to Life(), so
 * an object that nothing watches allocates none.
 */
#include "engine/core/object.h"

namespace Orvane {

Object::~Object() {
  if (life.state) life.state->alive = false;
}

const LifeToken& Object::Life() const {
  if (!life.state) life.state = Detail::CountedPtr(new LifeToken::State);
  return life;
}

// Goes through Life() so that the block exists even if nobody has asked yet: tokens taken later
// are then dead too.
void Object::Expire() { Life().state->alive = false; }

namespace Detail {

void Release(Counted* block) noexcept { delete block; }

void ThrowEmptyHandle(bool expired) {
  throw EmptyHandleError(expired ? "An object was used after it had been destroyed" : "An empty handle was used");
}

const LifeToken& LifeOf(const Object* object) {
  if (!object) throw EmptyHandleError("Only an Object can be the target of a handle or the owner of a callback");
  return object->Life();
}

}  // namespace Detail
}  // namespace Orvane

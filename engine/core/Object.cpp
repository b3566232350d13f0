/*
 * Numbers objects from one of two counters, and clears the shared anchor flag on destruction so
 * that weak references see the object as gone.
 */
#include "engine/core/Object.h"

namespace engine {
namespace {
int nextInstanceId = 1;
bool pinned = false;
int nextPinnedId = 0;

int NewInstanceId() { return pinned ? nextPinnedId++ : nextInstanceId++; }
}  // namespace

Object::Object() : anchor(std::make_shared<detail::Anchor>()), instanceId(NewInstanceId()) {}

Object::Object(const Object&) : Object() {}

Object::~Object() { anchor->alive = false; }

void Object::PinInstanceIds(int first) {
  pinned = true;
  nextPinnedId = first;
}

void Object::UnpinInstanceIds() { pinned = false; }

// Leaves nextPinnedId alone, so the pinned range continues where it stopped once the scope ends.
Object::SharedInstanceIds::SharedInstanceIds() : wasPinned(pinned) { pinned = false; }

Object::SharedInstanceIds::~SharedInstanceIds() { pinned = wasPinned; }

}  // namespace engine

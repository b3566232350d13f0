#include "engine/core/Object.h"

namespace engine {
namespace {
int nextInstanceId = 1;
}

Object::Object() : anchor(std::make_shared<detail::Anchor>()), instanceId(nextInstanceId++) {}

Object::Object(const Object&) : Object() {}

Object::~Object() { anchor->alive = false; }

}  // namespace engine

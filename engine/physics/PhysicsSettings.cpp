/*
 * Applies changes of gravity and layer rules to a world that may already hold objects. Gravity is
 * written to each built body, while a matrix change makes Refilter take objects out and add them
 * again with their new masks.
 */
#include "engine/base/Log.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

// Gravity and the layer collision matrix.

namespace engine {

using namespace detail;

// Settings.

void PhysicsSystem::SetGravity(const Vector3& value) {
  gravity = value;
  world->dynamics.setGravity(ToBt(value));
  for (auto& b : world->bodies) {
    // Bodies are built with world gravity disabled, so each needs its own value. One not built yet
    // gets it from BuildBody.
    if (b->rb) b->rb->setGravity(b->body->useGravity ? ToBt(value) : btVector3(0, 0, 0));
  }
}

uint32_t PhysicsSystem::GetLayerCollisionMask(int layer) const {
  // An unknown layer gets an empty mask, meaning it collides with nothing.
  if (layer < 0 || layer >= LayerMask::LAYER_COUNT) return 0;
  return layerMasks[static_cast<size_t>(layer)];
}

void PhysicsSystem::SetLayerCollides(int layer1, int layer2, bool collide) {
  if (layer1 < 0 || layer1 >= LayerMask::LAYER_COUNT || layer2 < 0 ||
      layer2 >= LayerMask::LAYER_COUNT) {
    Log::Error("[Physics] layer out of range in the collision matrix");
    return;
  }
  // The matrix is kept symmetric by writing both rows: for layers 2 and 5, bit 5 in row 2 and bit
  // 2 in row 5.
  auto set = [&](int row, int column) {
    uint32_t bit = 1u << column;
    uint32_t& mask = layerMasks[static_cast<size_t>(row)];
    mask = collide ? (mask | bit) : (mask & ~bit);
  };
  set(layer1, layer2);
  set(layer2, layer1);
  Refilter();
}

void PhysicsSystem::SetLayerCollisionMatrix(const std::array<uint32_t, 32>& masks) {
  layerMasks = masks;
  Refilter();
}

// Existing pairs were admitted under the old matrix: everything re-enters the world.
void PhysicsSystem::Refilter() {
  for (auto& c : world->colliders) {
    // Objects outside the world are skipped; they get the current mask when they are added.
    if (c->objectInWorld) {
      world->dynamics.removeCollisionObject(c->object.get());
      world->dynamics.addCollisionObject(
          c->object.get(), GroupOf(c->layer),
          static_cast<int>(layerMasks[static_cast<size_t>(c->layer)]));
    }
  }
  for (auto& b : world->bodies) {
    if (b->inWorld) {
      if (b->motion == Motion::Dynamic) b->rb->activate(true);  // may have lost its support
      world->dynamics.removeRigidBody(b->rb.get());
      world->dynamics.addRigidBody(b->rb.get(), GroupOf(b->layer),
                                   static_cast<int>(layerMasks[static_cast<size_t>(b->layer)]));
    }
  }
}

}  // namespace engine

/*
 * Folds the raw bytes of each body's state into one running 64-bit value, so the comparison is
 * exact: 0.0f and -0.0f hash differently although they compare equal.
 */
#include "app/StateHash.h"

#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"

namespace vantu {
namespace {

void Mix(uint64_t& hash, const void* data, size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < size; ++i) {
    // Xor before multiply makes this FNV-1a; swapping the two steps gives different values.
    hash ^= bytes[i];
    hash *= 1099511628211ull;
  }
}

}  // namespace

uint64_t HashBodies(const engine::Scene& scene) {
  // A scene without bodies returns this start value unchanged.
  uint64_t hash = 14695981039346656037ull;
  for (const engine::Rigidbody* body : scene.FindObjectsOfType<engine::Rigidbody>()) {
    const engine::Vector3 position = body->GetPosition();
    const engine::Quaternion rotation = body->GetRotation();
    const engine::Vector3 velocity = body->GetVelocity();
    const engine::Vector3 spin = body->GetAngularVelocity();
    Mix(hash, &position, sizeof position);
    Mix(hash, &rotation, sizeof rotation);
    Mix(hash, &velocity, sizeof velocity);
    Mix(hash, &spin, sizeof spin);
  }
  return hash;
}

}  // namespace vantu

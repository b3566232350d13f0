/*
 * Brings the number of child rings to the wanted count by cloning or removing children, then sets
 * scale, tilt, spin speed and material on every ring again.
 */
#include "src/ball/views/VisualSphereViewRingsMasterRings.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/render/Renderer.h"
#include "src/foundation/ObjectRotator.h"

namespace game {

void VisualSphereViewRingsMasterRings::SetRingsCount(int count) {
  const int n = count < 2 ? 1 : count;
  engine::Transform* self = GetTransform();
  // The first child is the template for the clones, so without it there is nothing to build from.
  if (self->GetChildCount() < 1) return;
  while (self->GetChildCount() < n) {
    engine::Instantiate(self->GetChild(0)->GetGameObject(), self, true);
  }
  // Removal takes rings from the front, so a different ring may become the first; the loop below
  // sets every survivor up again by its new index.
  while (self->GetChildCount() > n) {
    engine::Transform* extra = self->GetChild(0);
    // Out from under this object at once, so the count drops before the end of the frame.
    extra->SetParent(self->GetRoot(), true);
    engine::Destroy(extra->GetGameObject());
  }
  for (int i = 0; i < n; ++i) {
    engine::Transform* ring = self->GetChild(i);
    // Each ring is 0.05 smaller than the one before, so they nest: ring 0 has scale 1, ring 3 has
    // 0.85.
    ring->SetLocalScale(engine::Vector3(1 - 0.05f * static_cast<float>(i)));
    ring->SetLocalPosition(engine::Vector3(0, 0, 0));
    const int x = engine::Random::Range(90, 270);
    const int y = engine::Random::Range(90, 270);
    const int z = engine::Random::Range(90, 270);
    ring->SetLocalEulerAngles(
        engine::Vector3(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)));
    engine::GameObject* object = ring->GetGameObject();
    if (auto* rotator = object->GetComponent<ObjectRotator>()) {
      const int sx = engine::Random::Range(0, 270);
      const int sy = engine::Random::Range(40, 90);
      const int sz = engine::Random::Range(90, 180);
      rotator->speed =
          engine::Vector3(static_cast<float>(sx), static_cast<float>(sy), static_cast<float>(sz));
    }
    if (!materials.empty()) {
      if (auto* renderer = object->GetComponent<engine::Renderer>()) {
        // With three materials, ring 4 wears entry 1.
        renderer->SetSharedMaterial(materials[static_cast<size_t>(i) % materials.size()]);
      }
    }
  }
}

}  // namespace game

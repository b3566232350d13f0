/*
 * Keeps an optional thin cube under the level object as a guide to the crate's size. The guide is
 * made or removed after a refresh outside play, and the bake always discards it.
 */
#include "src/authoring/items/LevelSkinableCrate.h"

#include <string>

#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/physics/Collider.h"
#include "engine/primitives/Primitives.h"

namespace game {

namespace {

// Looks the guide up by name and never makes one, so the removal paths cannot create what they are
// about to destroy.
engine::GameObject* HeldMarker(engine::GameObject& levelObject) {
  engine::Transform* child = levelObject.GetTransform()->Find(LevelSkinableCrate::SIZE_MARKER_NAME);
  return child ? child->GetGameObject() : nullptr;
}

}  // namespace

engine::GameObject* LevelSkinableCrate::sizeMarker() {
  engine::GameObject* object = levelObject();
  if (!object) return nullptr;
  engine::GameObject* marker = _sizeMarker.Get();
  // A cached guide counts only while it hangs under the current level object; otherwise one
  // already there is adopted by name before a new one is made.
  if (!marker || marker->GetTransform()->GetParent() != object->GetTransform()) {
    marker = HeldMarker(*object);
  }
  if (!marker) {
    marker = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Cube,
                                                 GetGameObject()->GetScene());
    // A guide to look at, not to hit.
    if (auto* collider = marker->GetComponent<engine::Collider>()) {
      engine::DestroyImmediate(collider);
    }
  }
  engine::Transform* t = marker->GetTransform();
  t->SetParent(object->GetTransform(), false);
  // Parent, pose and name are set again on every call, so an adopted or moved guide returns to the
  // centre.
  t->SetLocalPosition(engine::Vector3(0, 0, 0));
  t->SetLocalRotation(engine::Quat::IDENTITY);
  marker->SetName(std::string(SIZE_MARKER_NAME));
  _sizeMarker = marker;
  return marker;
}

void LevelSkinableCrate::AfterRefresh(engine::GameObject& levelObject) {
  if (engine::Application::IsPlaying()) return;
  if (showSizeGuide) {
    // Matches the crate's width and height, with a fixed depth of 0.1.
    sizeMarker()->GetTransform()->SetLocalScale(engine::Vector3(size.x, size.y, 0.1f));
  } else if (engine::GameObject* held = HeldMarker(levelObject)) {
    engine::DestroyImmediate(held);
  }
}

void LevelSkinableCrate::AfterBake(engine::GameObject& levelObject) {
  DestroyPreviewObject(HeldMarker(levelObject));
}

}  // namespace game

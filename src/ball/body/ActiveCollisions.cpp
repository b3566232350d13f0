/*
 * Keeps a ball's list of current contacts, with at most one entry per live collider, and answers
 * queries by layer or tag. Adding and removing both search the list from the front by collider,
 * and entries stay in the order they were added. Queries look up each entry's object at the time
 * of the call and pass over entries that have none.
 */
#include "src/ball/body/ActiveCollisions.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "src/foundation/ObjectExtensions.h"

namespace game {

namespace {

// A destroyed collider reads as none: the end of its contact (which names none) then takes out
// an entry whose collider is gone, so dead entries do not pile up.
bool SameCollider(const engine::Collision& entry, const engine::Collider* collider) {
  return entry.GetCollider() == collider;
}

}  // namespace

bool ActiveCollisions::TryToAddCollision(const engine::Collision& collision, bool forceUpdate) {
  const engine::Collider* collider = collision.GetCollider();
  // An entry without a collider could not be told apart from one whose collider was destroyed.
  if (!collider) return false;
  auto found = std::find_if(collisions.begin(), collisions.end(),
                            [&](const engine::Collision& c) { return SameCollider(c, collider); });
  if (found != collisions.end()) {
    // Replacing in place keeps the order of the contacts, which decides the body that
    // BallModel::GetRelativeMovingBody picks.
    if (!forceUpdate) return false;
    *found = collision;
    return true;
  }
  collisions.push_back(collision);
  return true;
}

bool ActiveCollisions::TryToRemoveCollision(const engine::Collision& collision) {
  return TryToRemoveCollisionCollider(collision.GetCollider());
}

// With a null collider this erases the first entry whose own collider reads as none, one per call;
// live entries do not match null.
bool ActiveCollisions::TryToRemoveCollisionCollider(const engine::Collider* collider) {
  auto found = std::find_if(collisions.begin(), collisions.end(),
                            [&](const engine::Collision& c) { return SameCollider(c, collider); });
  if (found == collisions.end()) return false;
  collisions.erase(found);
  return true;
}

void ActiveCollisions::GetCollisionsWithLayerMask(
    uint32_t layerMask, std::vector<const engine::Collision*>& holder) const {
  holder.clear();
  for (const engine::Collision& collision : collisions) {
    const engine::GameObject* object = collision.GetGameObject();
    if (object && ObjectExtensions::IsInLayerMask_(*object, layerMask))
      holder.push_back(&collision);
  }
}

void ActiveCollisions::RemoveAllCollisions() { collisions.clear(); }

bool ActiveCollisions::HasCollisionWithTag(std::string_view tag) const {
  return std::any_of(collisions.begin(), collisions.end(), [&](const engine::Collision& c) {
    const engine::GameObject* object = c.GetGameObject();
    return object && object->CompareTag(tag);
  });
}

void ActiveCollisions::DebugLogContacts() {
  std::string text;
  if (collisions.empty()) {
    text = "[NONE]";
  } else {
    for (const engine::Collision& collision : collisions) {
      if (const engine::GameObject* object = collision.GetGameObject()) {
        text += "[" + object->GetName() + "]     ";
      }
    }
  }
  // The frame number is left out of the comparison, since with it the text would differ on every
  // frame and be logged each time.
  if (text != oldDebugOutput) {
    engine::Log::Info(text + "at frame:" + engine::Text::ToString(engine::Time::FrameCount()));
  }
  oldDebugOutput = text;
}

}  // namespace game

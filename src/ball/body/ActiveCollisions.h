#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/physics/Collision.h"

namespace game {

// A ball's current collision contacts: one record per touching collider, in the order first
// added. Records whose object was destroyed stay until removed; the queries skip them.
class ActiveCollisions {
 public:
  ActiveCollisions() = default;

  int32_t GetCollisionsCount() const { return static_cast<int32_t>(collisions.size()); }
  const std::vector<engine::Collision>& GetCollisions() const { return collisions; }

  // An existing entry for the same collider is replaced only with forceUpdate (in place).
  bool TryToAddCollision(const engine::Collision& collision, bool forceUpdate);
  bool TryToRemoveCollision(const engine::Collision& collision);
  bool TryToRemoveCollisionCollider(const engine::Collider* collider);
  // Empties the holder, then appends the entries whose object lies on a layer of the mask. The
  // pointers are valid until the list next changes.
  void GetCollisionsWithLayerMask(uint32_t layerMask,
                                  std::vector<const engine::Collision*>& holder) const;
  void RemoveAllCollisions();
  bool HasCollisionWithTag(std::string_view tag) const;
  // Logs the contacts' object names, only when they changed since the last call.
  void DebugLogContacts();

 private:
  std::vector<engine::Collision> collisions;
  // None until the first log, so even an empty text is logged once.
  std::optional<std::string> oldDebugOutput;
};

}  // namespace game

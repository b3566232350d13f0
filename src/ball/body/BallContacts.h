#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/MathTypes.h"

namespace engine {
class Collider;
class Collision;
}  // namespace engine

namespace game {

class ActiveCollisions;
class VantuTarget;

// The contact rules every ball body follows, over the contacts and scratch list it keeps: each
// change to the active collisions writes the ground normal and ground type into the ball's record
// again, and into `bodyNormal` too where the body keeps its own copy (the player's). Each body
// forwards its collision callbacks and the vanished-tile event here in one line; every call
// returns whether the record got a new ground normal (never without a record).
class BallContacts {
 public:
  BallContacts() = delete;

  using Scratch = std::vector<const engine::Collision*>;

  static bool Enter(ActiveCollisions& contacts, Scratch& scratch,
                    const engine::Collision& collision, VantuTarget* target,
                    engine::Vector3* bodyNormal = nullptr);
  static bool Stay(ActiveCollisions& contacts, Scratch& scratch, const engine::Collision& collision,
                   VantuTarget* target, engine::Vector3* bodyNormal = nullptr);
  static bool Exit(ActiveCollisions& contacts, Scratch& scratch, const engine::Collision& collision,
                   VantuTarget* target, engine::Vector3* bodyNormal = nullptr);
  // A temporary tile that vanished ends no collision of its own.
  static bool TileVanished(ActiveCollisions& contacts, Scratch& scratch,
                           const engine::Collider* collider, VantuTarget* target,
                           engine::Vector3* bodyNormal = nullptr);
  static bool UpdateGroundNormal(const ActiveCollisions& contacts, Scratch& scratch,
                                 VantuTarget* target, engine::Vector3* bodyNormal = nullptr);

  // A body's trigger table: the tag, the event it raises and the line it logs first, if any.
  template <class Body>
  struct TriggerEvent {
    std::string_view tag;
    engine::OwnedEvent<Body, engine::Collider*> Body::*event;
    std::string_view logLine = {};
  };
  // The first entry whose tag the collider carries, or none.
  template <class Body, class ColliderType, std::size_t N>
  static const TriggerEvent<Body>* Find(const TriggerEvent<Body> (&table)[N],
                                        const ColliderType& other) {
    for (const TriggerEvent<Body>& entry : table) {
      if (other.CompareTag(entry.tag)) return &entry;
    }
    return nullptr;
  }
};

}  // namespace game

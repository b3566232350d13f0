/*
 * Applies one contact change to a ball's list, then works out the ground normal again from the
 * whole list. The callbacks differ only in how they change the list; all end in
 * UpdateGroundNormal, which lets BallModel write the record and then copies the normal to the
 * body's own vector. The list is updated even when there is no target record.
 */
#include "src/ball/body/BallContacts.h"

#include "src/ball/body/ActiveCollisions.h"
#include "src/ball/body/BallModel.h"
#include "src/ball/body/VantuTarget.h"

namespace game {

bool BallContacts::Enter(ActiveCollisions& contacts, Scratch& scratch,
                         const engine::Collision& collision, VantuTarget* target,
                         engine::Vector3* bodyNormal) {
  contacts.TryToAddCollision(collision, false);
  return UpdateGroundNormal(contacts, scratch, target, bodyNormal);
}

bool BallContacts::Stay(ActiveCollisions& contacts, Scratch& scratch,
                        const engine::Collision& collision, VantuTarget* target,
                        engine::Vector3* bodyNormal) {
  // True swaps in the latest contact points, whose normals can change as the ball rolls on.
  contacts.TryToAddCollision(collision, true);
  return UpdateGroundNormal(contacts, scratch, target, bodyNormal);
}

bool BallContacts::Exit(ActiveCollisions& contacts, Scratch& scratch,
                        const engine::Collision& collision, VantuTarget* target,
                        engine::Vector3* bodyNormal) {
  contacts.TryToRemoveCollision(collision);
  return UpdateGroundNormal(contacts, scratch, target, bodyNormal);
}

bool BallContacts::TileVanished(ActiveCollisions& contacts, Scratch& scratch,
                                const engine::Collider* collider, VantuTarget* target,
                                engine::Vector3* bodyNormal) {
  contacts.TryToRemoveCollisionCollider(collider);
  return UpdateGroundNormal(contacts, scratch, target, bodyNormal);
}

bool BallContacts::UpdateGroundNormal(const ActiveCollisions& contacts, Scratch& scratch,
                                      VantuTarget* target, engine::Vector3* bodyNormal) {
  // False also comes back when no contact is left; `bodyNormal` then keeps its earlier value,
  // although the record was reset to straight up.
  if (!target || !BallModel::UpdateGroundNormal(contacts, scratch, *target)) return false;
  if (bodyNormal) *bodyNormal = target->groundNormal;
  return true;
}

}  // namespace game

#pragma once

// Bullet-side records of the physics world, shared by the physics components' sources only.

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/MathTypes.h"

namespace engine {

class Collider;
class HingeJoint;
class Rigidbody;

namespace detail {

inline btVector3 ToBt(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
inline Vector3 FromBt(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
inline btQuaternion ToBt(const Quaternion& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Quaternion FromBt(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }

enum class Motion { Static, Kinematic, Dynamic };

// A collider's shape and the data it points into.
struct ShapeStore {
  std::unique_ptr<btCollisionShape> shape;
  std::vector<btScalar> vertices;
  std::vector<int> indices;
  std::unique_ptr<btTriangleIndexVertexArray> meshData;
  std::unique_ptr<btTriangleInfoMap> edgeInfo;

  void Clear() {
    shape.reset();
    edgeInfo.reset();
    meshData.reset();
    vertices.clear();
    indices.clear();
  }
};

struct BodyEntry;

// What a Bullet collision object's user pointer names: a body or a collider with an object of
// its own (static collider or trigger).
struct Actor {
  bool isBody = false;
  bool isTrigger = false;
  bool detect = true;
  int layer = 0;
  Motion motion = Motion::Static;
  BodyEntry* owner = nullptr;            // the body itself, or the body a trigger follows
  const Transform* transform = nullptr;  // of its component, for as long as it is registered
};

struct ColliderEntry : Actor {
  Collider* collider = nullptr;
  int id = 0;
  bool removed = false;
  ShapeStore store;
  bool shapeDirty = true;
  Vector3 builtScale{0, 0, 0};
  BodyEntry* body = nullptr;  // attached body (a compound part unless a trigger)
  std::unique_ptr<btCollisionObject> object;
  bool objectInWorld = false;
  uint64_t movedSync = 0;    // the sync that last found it moved
  bool movedInBody = false;  // ... against the body it belongs to, not with it
  btTransform localInBody = btTransform::getIdentity();
};

struct JointEntry;

struct BodyEntry : Actor {
  Rigidbody* body = nullptr;
  int id = 0;
  bool removed = false;
  std::unique_ptr<btRigidBody> rb;
  std::unique_ptr<btCompoundShape> compound;
  btEmptyShape emptyShape;
  std::vector<ColliderEntry*> parts;  // by id
  btTransform comOffset = btTransform::getIdentity();
  bool comIdentity = true;  // the common case, spared the multiplications
  int comVersion = 0;
  bool shapeDirty = true;
  bool inWorld = false;
  uint64_t movedSync = 0;
  btVector3 velocityBeforeStep{0, 0, 0};
  bool moved = false;  // given a kinematic target this step
  Vector3 movedPosition{0, 0, 0};
  Quaternion movedRotation{1, 0, 0, 0};
};

struct JointEntry {
  HingeJoint* joint = nullptr;
  std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
  BodyEntry* a = nullptr;
  BodyEntry* b = nullptr;                             // null: the world
  btTransform frameInA = btTransform::getIdentity();  // in A's object space
  btTransform frameInB = btTransform::getIdentity();  // in B's object space, or world
  int comVersionA = -1;
  int comVersionB = -1;
  bool driveDirty = true;
  bool waitingLogged = false;
  bool broken = false;
};

// The unscaled world pose of a transform.
inline btTransform WorldPose(const Transform& t) {
  return btTransform(ToBt(t.GetRotation()), ToBt(t.GetPosition()));
}

}  // namespace detail
}  // namespace engine

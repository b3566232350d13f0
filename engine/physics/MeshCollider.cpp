#include "engine/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsInternals.h"

namespace engine {

namespace {
// Hulls grow by their margin; a small one keeps them close to the mesh while the contact
// solver still gets a rounded shape to work with.
constexpr float HULL_MARGIN = 0.01f;
// Widens the triangle search around a touching body; without it a ball resting exactly on a
// flat floor can miss its triangles for a step and drop.
constexpr float TRIANGLE_MARGIN = 0.01f;
}  // namespace

void MeshCollider::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
  sharedMesh = std::move(mesh);
  ShapeChanged();
}

void MeshCollider::SetConvex(bool value) {
  if (value == convex) return;
  convex = value;
  ShapeChanged();
}

bool MeshCollider::IsShapeOutdated() const {
  return sharedMesh.get() != builtMesh ||
         (sharedMesh && sharedMesh->GetChangeCount() != builtChangeCount);
}

void MeshCollider::ShapeBuilt() {
  builtMesh = sharedMesh.get();
  builtChangeCount = sharedMesh ? sharedMesh->GetChangeCount() : 0;
}

void MeshCollider::BuildShape(detail::ShapeStore& store, const Vector3& scale,
                              bool forceConvex) const {
  if (!sharedMesh || sharedMesh->GetVertexCount() == 0) {
    store.shape = std::make_unique<btEmptyShape>();
    return;
  }
  const std::vector<Vector3>& vertices = sharedMesh->GetVertices();
  // A mesh made in code, or scaled by its transform, can still be absurd; preparing it would take
  // minutes, so the collider is left without a shape.
  bool absurd = vertices.size() > Mesh::MAX_READ_VERTICES;
  for (size_t i = 0; i < vertices.size() && !absurd; ++i) {
    const Vector3 scaled = vertices[i] * scale;
    for (int axis = 0; axis < 3; ++axis) {
      absurd = absurd || !(std::abs(scaled[axis]) <= Mesh::MAX_READ_EXTENT);
    }
  }
  if (absurd) {
    Log::Error(Text::Format(
        "[MeshCollider] '{0}': the mesh '{1}' ({2} vertices) reaches past {3} m; no collider",
        GetGameObject()->GetName(), sharedMesh->GetName(), static_cast<int64_t>(vertices.size()),
        static_cast<int64_t>(Mesh::MAX_READ_EXTENT)));
    store.shape = std::make_unique<btEmptyShape>();
    return;
  }
  if (convex || forceConvex) {
    auto hull = std::make_unique<btConvexHullShape>();
    for (const Vector3& v : vertices) hull->addPoint(detail::ToBt(v * scale), false);
    hull->recalcLocalAabb();
    hull->optimizeConvexHull();
    hull->setMargin(HULL_MARGIN);
    store.shape = std::move(hull);
    return;
  }
  store.vertices.reserve(vertices.size() * 3);
  for (const Vector3& v : vertices) {
    Vector3 scaled = v * scale;
    store.vertices.insert(store.vertices.end(), {scaled.x, scaled.y, scaled.z});
  }
  for (int sub = 0; sub < sharedMesh->GetSubMeshCount(); ++sub) {
    if (sharedMesh->GetSubMesh(sub).topology != MeshTopology::Triangles) continue;
    for (uint32_t index : sharedMesh->GetTriangles(sub)) {
      store.indices.push_back(static_cast<int>(index));
    }
  }
  if (store.indices.empty()) {
    store.shape = std::make_unique<btEmptyShape>();
    return;
  }
  store.meshData = std::make_unique<btTriangleIndexVertexArray>(
      static_cast<int>(store.indices.size() / 3), store.indices.data(),
      static_cast<int>(3 * sizeof(int)), static_cast<int>(vertices.size()), store.vertices.data(),
      static_cast<int>(3 * sizeof(btScalar)));
  auto triangles = std::make_unique<btBvhTriangleMeshShape>(store.meshData.get(), true);
  triangles->setMargin(TRIANGLE_MARGIN);
  store.edgeInfo = std::make_unique<btTriangleInfoMap>();
  btGenerateInternalEdgeInfo(triangles.get(), store.edgeInfo.get());
  store.shape = std::move(triangles);
}

}  // namespace engine

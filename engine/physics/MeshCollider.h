#pragma once

#include <cstdint>
#include <memory>

#include "engine/mesh/Mesh.h"
#include "engine/physics/Collider.h"

namespace engine {

// The triangles of a shared mesh (every triangle sub-mesh), scaled by the transform. Static and
// kinematic colliders use the triangles themselves, with internal-edge smoothing so that rolling
// across neighbouring triangles stays smooth; convex colliders, and any mesh collider on a
// dynamic body, use the convex hull of the vertices, 1 cm larger all round. Edits of the mesh are
// picked up at the next physics step.
class MeshCollider final : public Collider {
 public:
  const std::shared_ptr<Mesh>& GetSharedMesh() const { return sharedMesh; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh);
  bool IsConvex() const { return convex; }
  void SetConvex(bool value);

  // The mesh as resource documents spell meshes: {"resource": ...}, {"file": ...} or inline.
  static constexpr auto Fields() {
    return std::tuple_cat(Collider::Fields(),
                          std::make_tuple(Field("mesh", &MeshCollider::sharedMesh),
                                          Field("convex", &MeshCollider::convex)));
  }

 private:
  void BuildShape(detail::ShapeStore& store, const Vector3& scale, bool forceConvex) const override;
  bool IsShapeOutdated() const override;
  bool HasOutsideSource() const override { return true; }
  void ShapeBuilt() override;

  std::shared_ptr<Mesh> sharedMesh;
  bool convex = false;
  uint64_t builtChangeCount = 0;
  const Mesh* builtMesh = nullptr;
};

}  // namespace engine

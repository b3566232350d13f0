#pragma once

#include <memory>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/json/Field.h"
#include "engine/mesh/Mesh.h"

namespace engine {

// The mesh an object shows (and a mesh collider may use). Copies of an object share the mesh;
// GetMesh gives this filter its own copy on first use, so edits stay on this object.
class MeshFilter : public Component {
 public:
  static constexpr std::string_view TYPE_NAME = "MeshFilter";

  MeshFilter() = default;
  // A copy shares the mesh until it asks for its own.
  MeshFilter(const MeshFilter& other) : Component(other), sharedMesh(other.sharedMesh) {}

  const std::shared_ptr<Mesh>& GetSharedMesh() const { return sharedMesh; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh);
  // This filter's own mesh, copied from the shared one the first time.
  Mesh* GetMesh();

  static constexpr auto Fields() { return std::make_tuple(Field("mesh", &MeshFilter::sharedMesh)); }

 private:
  std::shared_ptr<Mesh> sharedMesh;
  bool ownsMesh = false;
};

}  // namespace engine

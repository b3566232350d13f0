/*
 * Hands out a shared mesh but clones it before the first mutable access; setting a new one starts
 * that cycle again.
 */
#include "engine/mesh/MeshFilter.h"

namespace engine {

void MeshFilter::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
  sharedMesh = std::move(mesh);
  ownsMesh = false;
}

Mesh* MeshFilter::GetMesh() {
  if (!sharedMesh) {
    sharedMesh = std::make_shared<Mesh>(GetName());
    ownsMesh = true;
  } else if (!ownsMesh) {
    sharedMesh = std::make_shared<Mesh>(sharedMesh->Clone());
    ownsMesh = true;
  }
  return sharedMesh.get();
}

}  // namespace engine

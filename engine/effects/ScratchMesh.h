#pragma once

#include <string>

#include "engine/mesh/Mesh.h"

namespace engine {

// A mesh a renderer rebuilds for each camera. Copies of the renderer start with their own empty
// one rather than sharing what the original last drew.
struct ScratchMesh {
  Mesh mesh;

  explicit ScratchMesh(std::string name) : mesh(std::move(name)) {}
  ScratchMesh(const ScratchMesh& other) : mesh(other.mesh.GetName()) {}
  ScratchMesh& operator=(const ScratchMesh&) { return *this; }
};

}  // namespace engine

/*
 * Builds game objects for the basic shapes. Both public creators end in Build, which adds the mesh
 * filter, renderer and collider; they differ only in the mesh they pass, the cached one of the
 * shape or a fresh toy version made from it. Cached meshes and the default material live in
 * function statics, filled on first use and kept for the rest of the run.
 */
#include "engine/primitives/Primitives.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/mesh/ProceduralMeshes.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

namespace {

const char* NameOf(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Sphere:
      return "Sphere";
    case PrimitiveType::Capsule:
      return "Capsule";
    case PrimitiveType::Cylinder:
      return "Cylinder";
    case PrimitiveType::Cube:
      return "Cube";
    case PrimitiveType::Plane:
      return "Plane";
    case PrimitiveType::Quad:
      return "Quad";
  }
  // Reached only by a value outside the enum; MakeMesh falls back to a box in the same case.
  return "Primitive";
}

Mesh MakeMesh(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Sphere:
      return ProceduralMeshes::Sphere();
    case PrimitiveType::Capsule:
      return ProceduralMeshes::Capsule();
    case PrimitiveType::Cylinder:
      return ProceduralMeshes::Cylinder();
    case PrimitiveType::Cube:
      return ProceduralMeshes::Box();
    case PrimitiveType::Plane:
      return ProceduralMeshes::Plane();
    case PrimitiveType::Quad:
      return ProceduralMeshes::Quad();
  }
  return ProceduralMeshes::Box();
}

}  // namespace

std::shared_ptr<Mesh> Primitives::GetSharedMesh(PrimitiveType type) {
  // Indexed by the enum value, so a seventh shape needs a larger array. Callers get the cached
  // mesh itself: editing it changes every object that uses it.
  static std::array<std::shared_ptr<Mesh>, 6> meshes;
  std::shared_ptr<Mesh>& mesh = meshes[static_cast<size_t>(type)];
  if (!mesh) mesh = std::make_shared<Mesh>(MakeMesh(type));
  return mesh;
}

std::shared_ptr<Material> Primitives::GetDefaultMaterial() {
  // One material serves plain primitives and toys alike, so changing it recolours them all; give
  // an object its own material to tint it alone.
  static const std::shared_ptr<Material> material = [] {
    auto m = std::make_shared<Material>("Standard");
    m->name = "Default-Material";
    return m;
  }();
  return material;
}

GameObject* Primitives::CreatePrimitive(PrimitiveType type, Scene* scene) {
  return Build(type, GetSharedMesh(type), scene);
}

GameObject* Primitives::CreateToy(PrimitiveType type, const ToyLookOptions& look, Scene* scene) {
  // Not cached, because the result depends on the look: each call makes a new mesh. Only the mesh
  // name gets the suffix, as in "Cube (toy)"; the object is still called "Cube".
  Mesh toy = ToyLook::Apply(*GetSharedMesh(type), look);
  toy.SetName(std::string(NameOf(type)) + " (toy)");
  return Build(type, std::make_shared<Mesh>(std::move(toy)), scene);
}

GameObject* Primitives::Build(PrimitiveType type, std::shared_ptr<Mesh> mesh, Scene* scene) {
  GameObject* go = GameObject::Create(NameOf(type), scene);
  go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
  go->AddComponent<MeshRenderer>()->SetSharedMaterial(GetDefaultMaterial());
  // The mesh passed in reaches the collider only for cylinder, plane and quad. Sphere, capsule and
  // cube colliders are added without any size being set here.
  switch (type) {
    case PrimitiveType::Sphere:
      go->AddComponent<SphereCollider>();
      break;
    case PrimitiveType::Capsule:
      go->AddComponent<CapsuleCollider>();
      break;
    case PrimitiveType::Cube:
      go->AddComponent<BoxCollider>();
      break;
    case PrimitiveType::Cylinder: {
      auto* collider = go->AddComponent<MeshCollider>();
      // Set before the mesh, so the collider is already convex when it receives it.
      collider->SetConvex(true);
      collider->SetSharedMesh(mesh);
      break;
    }
    case PrimitiveType::Plane:
    case PrimitiveType::Quad:
      go->AddComponent<MeshCollider>()->SetSharedMesh(mesh);
      break;
  }
  return go;
}

}  // namespace engine

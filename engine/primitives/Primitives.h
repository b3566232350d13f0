#pragma once

#include <memory>

#include "engine/mesh/Mesh.h"
#include "engine/mesh/ToyLook.h"
#include "engine/primitives/PrimitiveType.h"
#include "engine/resources/Material.h"

namespace engine {

class GameObject;
class Scene;

// Ready-made objects: a MeshFilter with the shape's mesh, a MeshRenderer with a white "Standard"
// material, and a collider that fits. Cube, sphere and capsule get their own collider shapes; the
// cylinder gets a convex mesh collider of its own mesh (a true cylinder, not a capsule stand-in);
// plane and quad get a mesh collider, one-sided like their meshes.
class Primitives {
 public:
  // Named after the shape ("Cube", "Sphere" ...), at the origin of the scene (the live one when
  // none is given).
  static GameObject* CreatePrimitive(PrimitiveType type, Scene* scene = nullptr);
  // The same with the flat-shaded, vertex-coloured toy look: its own faceted mesh, coloured and
  // varied per face as the options say, shared by the renderer and the collider.
  static GameObject* CreateToy(PrimitiveType type, const ToyLookOptions& look,
                               Scene* scene = nullptr);

  // The smooth mesh of a shape, built once and shared by every primitive of that type.
  static std::shared_ptr<Mesh> GetSharedMesh(PrimitiveType type);
  static std::shared_ptr<Material> GetDefaultMaterial();

 private:
  static GameObject* Build(PrimitiveType type, std::shared_ptr<Mesh> mesh, Scene* scene);
};

}  // namespace engine

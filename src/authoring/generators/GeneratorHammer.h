#pragma once

#include <string>

#include "src/authoring/EditableMesh.h"
#include "src/authoring/MeshStats.h"

namespace engine {
class Mesh;
}

namespace game {

// The swinging hammer's meshes in hammer space: the hinge at the origin with its axis along y,
// the handle running along -z, the head a cylinder parallel to x whose far side touches
// z = -hammerLength. The renderer mesh has six sub-meshes (head body, head bands, head caps,
// handle, handle link, hinge); the collider mesh is the closed head cylinder alone.
//
// The settings are class-wide: a caller resets them, writes the sizes it owns and generates, one
// generation at a time on the main thread.
class GeneratorHammer {
 public:
  static constexpr int RENDERER_SUBMESHES = 6;

  static inline float handleDiameter = 0.25f;
  static inline float hammerLength = 5.0f;
  static inline float headDiameter = 1.0f;
  static inline float headLength = 2.0f;
  static inline float handleLinkLength = 0.666f;
  static inline float handleLinkDiameter = 0.4f;
  // Left alone by ResetSettings: no caller changes them.
  static inline int headResolution = 24;
  static inline float headMargin = 0.5f;
  static inline int handleResolution = 8;
  static inline int hingeResolution = 24;

  // Restores the six sizes; the resolutions and the head margin stay.
  static void ResetSettings();

  // Clears the mesh and writes the renderer (isCollider false) or the head collider. A resolution
  // below 1 or a head margin of 0 or less is refused with a logged error: the mesh is left as it
  // was and empty stats come back.
  static MeshStats GenerateMesh(engine::Mesh& mesh, bool isCollider);

  // The six sizes, three decimals each with "_" for the point whatever the locale, joined by
  // "__": equal hammers get equal names, which lets the level share their meshes.
  static std::string GetFingerPrint();

  static void GenerateRenderer(EditableMesh& editMesh);
  static void GenerateCollider(EditableMesh& editMesh);
};

}  // namespace game

#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "src/authoring/EditableMesh.h"
#include "src/authoring/MeshStats.h"

namespace engine {
class Mesh;
}

namespace game {

// A speed bump in bump space (x along the bump, y across, z up): a slice of a cylinder of
// `radius` whose crest stands `height` above the ground and whose edges sink `buried` below it,
// with ramps that come down to the ground in half circles at both ends. Everything goes to
// sub-mesh 0; sub-mesh 1 stays empty. With n = rezolution: 16·n vertices and 18·n indices.
//
// The settings are class-wide: a caller resets them, writes its own and generates, in one
// uninterrupted sequence on the main thread.
class GeneratorSpeedBump {
 public:
  static constexpr int SUB_MESH_COUNT = 2;

  // Overall length along x, ramps included.
  static inline float length = 4.0f;
  static inline float height = 0.25f;
  static inline float radius = 0.5f;
  // Segments across the arc. ResetSettings leaves it alone.
  static inline int32_t rezolution = 10;
  // The arc of the last generation, in degrees. ResetSettings leaves it alone.
  static inline float arcAngle = 180.0f;
  // Depth of the arc's edges below the ground. ResetSettings leaves it alone.
  static inline float buried = 0.02f;

  // Restores length, height and radius only.
  static void ResetSettings();

  // Overwrites the mesh (cleared first) and arcAngle. Settings that give no bump (see
  // InvalidSetting) give nothing: logged naming the setting, mesh and arcAngle untouched.
  static std::optional<MeshStats> GenerateMesh(engine::Mesh& mesh);

  // Why the current settings give no bump, naming the setting ("rezolution", "radius", or the
  // three that make the arc), or empty when they give one: the arc needs (r − h − b)/r in
  // [−1, 1), or there is no real arc, or one of zero width.
  static std::string InvalidSetting();

  // Emits every piece in output order; the settings must be valid.
  static void Generate(EditableMesh& editMesh);
};

}  // namespace game

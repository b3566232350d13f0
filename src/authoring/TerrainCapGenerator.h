#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "src/authoring/Edge2D.h"
#include "src/authoring/Edge3D.h"
#include "src/authoring/EditableMesh.h"
#include "src/authoring/GeneratorCommon.h"
#include "src/authoring/GeneratorTerrain.h"
#include "src/authoring/MeshStats.h"
#include "src/authoring/Slice3D.h"
#include "src/authoring/TerrainCapStrips.h"
#include "src/authoring/Triangulation.h"

namespace engine {
class Mesh;
}

namespace game {

// The class-wide settings and the generation run shared by the terrain shapes built directly in
// their own frame (edge cap, link). Each Generator gets its own copy of the settings and supplies
// the strips: GenerateStripSide, GenerateStripTopSide, GenerateStripTop, GenerateStripBottom and
// GenerateStripCollider.
template <typename Generator>
class TerrainCapGenerator {
 public:
  static inline float cornerRadius = 1.0f;
  // Steps per quarter circle.
  static inline int32_t cornerRezolution = 3;
  static inline std::optional<Slice3D> connectSlice;
  static inline bool stripAdvanceForward = true;
  static inline bool inverseConnect = false;
  static inline float connectDisplacement = 0.0f;

 protected:
  // Called from each generator's out-of-line ResetSettings, like the backbone generators.
  static void ResetCapSettings() {
    cornerRadius = 1.0f;
    cornerRezolution = 3;
    connectSlice.reset();
    stripAdvanceForward = true;
    inverseConnect = false;
    connectDisplacement = 0.0f;
  }

  // Nothing (logged under the generator's name, mesh untouched) when cornerRezolution cannot
  // divide the corners. Otherwise build(editMesh) fills a fresh mesh, with one submesh for the
  // collider and the terrain's four for the renderer, which then replaces mesh.
  template <typename Build>
  static std::optional<MeshStats> Generate(std::string_view generator, bool isCollider,
                                           engine::Mesh& mesh, Build build) {
    if (cornerRezolution <= 0) {
      engine::Log::Error(std::string(generator) + ": corner resolution " +
                         engine::Text::ToString(cornerRezolution) +
                         " cannot divide the corners (it must be at least 1); no mesh generated");
      return std::nullopt;
    }
    EditableMesh editMesh(isCollider ? 1 : 4);
    build(editMesh);
    if (!editMesh.ExportTo(mesh)) return std::nullopt;
    return editMesh.stats();
  }

  // The terrain's six profile edges as strips, continuing connectSlice's texture.
  static void AddRendererStrips(EditableMesh& editMesh, Slice3D& slice0, Slice3D* slice1) {
    const std::vector<Edge2D> edges = GeneratorTerrain::GetRendererSliceEdges();
    std::array<std::vector<Edge3D>, 6> strips{Generator::GenerateStripSide(edges[0], -1.0f),
                                              Generator::GenerateStripSide(edges[1], 1.0f),
                                              Generator::GenerateStripTopSide(edges[2], -1.0f),
                                              Generator::GenerateStripTopSide(edges[3], 1.0f),
                                              Generator::GenerateStripTop(edges[4]),
                                              Generator::GenerateStripBottom(edges[5])};
    const TerrainCapStrips::Continuation continuation{connectSlice ? &*connectSlice : nullptr,
                                                      stripAdvanceForward, inverseConnect,
                                                      connectDisplacement};
    TerrainCapStrips::AddRendererStrips(strips, edges, continuation, editMesh, slice0, slice1);
  }

  static void AddColliderStrip(EditableMesh& editMesh) {
    const std::vector<Edge2D> edges = GeneratorTerrain::GetColliderSliceEdges();
    GeneratorCommon::AddStripToMesh(editMesh, Generator::GenerateStripCollider(edges[0]),
                                    Triangulation::None, 1.0f);
  }
};

}  // namespace game

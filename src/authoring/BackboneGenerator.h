#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "src/authoring/Backbone.h"
#include "src/authoring/BackboneNode.h"
#include "src/authoring/EditableMesh.h"
#include "src/authoring/LevelEditorConfig.h"
#include "src/authoring/MeshStats.h"
#include "src/authoring/ProfileSweep.h"
#include "src/authoring/Slice2D.h"
#include "src/authoring/Slice3D.h"
#include "src/authoring/Triangulation.h"

namespace engine {
class Mesh;
}

namespace game {

// The class-wide settings and the generation run the backbone generators (terrain, pipe) share.
// Each Generator gets its own copy of the settings and supplies TransformPoint2D (where a profile
// point lands in a frame) and Extrude (the sweep plus its lids).
template <typename Generator, typename Align, Align DEFAULT_ALIGN>
class BackboneGenerator {
 public:
  static inline float widthRezolution = 1.0f;
  static inline float lengthRezolution = 1.0f;
  static inline Triangulation triangulation = Triangulation::None;
  static inline Align backboneAlign = DEFAULT_ALIGN;
  // Front is the end of the backbone (t = 1), rear its start. Any of an end's flags asks for an
  // extra frame terrainFadeLength from that end; the bottom flags also close it with a lid.
  static inline bool fadeFrontMarginLeft = false;
  static inline bool fadeFrontMarginRight = false;
  static inline bool fadeFrontBottom = false;
  static inline bool fadeRearMarginLeft = false;
  static inline bool fadeRearMarginRight = false;
  static inline bool fadeRearBottom = false;
  // The neighbour's slice whose texture this element continues.
  static inline std::optional<Slice3D> connectSlice;
  static inline bool stripAdvanceForward = true;
  static inline bool inverseConnect = false;
  // Sideways shift (m) of the centred uvs, continuing a sideways-shifted neighbour's pattern.
  static inline float connectDisplacement = 0.0f;

 protected:
  // Out of line in each generator's ResetSettings: inlined into a caller that then assigns
  // connectSlice, g++ 12 warns of a maybe-uninitialized optional.
  static void ResetSweepSettings() {
    widthRezolution = 1.0f;
    lengthRezolution = 1.0f;
    triangulation = Triangulation::None;
    backboneAlign = DEFAULT_ALIGN;
    fadeFrontMarginLeft = false;
    fadeFrontMarginRight = false;
    fadeFrontBottom = false;
    fadeRearMarginLeft = false;
    fadeRearMarginRight = false;
    fadeRearBottom = false;
    connectSlice.reset();
    stripAdvanceForward = true;
    inverseConnect = false;
    connectDisplacement = 0.0f;
  }

  static ProfileSweep::Settings Sweep() {
    ProfileSweep::Settings sweep;
    sweep.triangulation = triangulation;
    sweep.widthRezolution = widthRezolution;
    sweep.fadeFrontMarginLeft = fadeFrontMarginLeft;
    sweep.fadeFrontMarginRight = fadeFrontMarginRight;
    sweep.fadeRearMarginLeft = fadeRearMarginLeft;
    sweep.fadeRearMarginRight = fadeRearMarginRight;
    sweep.connectSlice = connectSlice ? &*connectSlice : nullptr;
    sweep.stripAdvanceForward = stripAdvanceForward;
    sweep.inverseConnect = inverseConnect;
    sweep.connectDisplacement = connectDisplacement;
    sweep.placePoint = &Generator::TransformPoint2D;
    return sweep;
  }

  // Log lines start with the generator's name. The mesh and the slices change only on success.
  static std::optional<MeshStats> Generate(std::string_view generator, Backbone& backbone,
                                           const Slice2D& shape, engine::Mesh& mesh,
                                           Slice3D& slice0, Slice3D& slice1) {
    if (!ProfileSweep::CheckSettings(Sweep(), generator)) return std::nullopt;
    const float fade = LevelEditorConfig::terrainFadeLength;
    const float start = fadeRearMarginLeft || fadeRearMarginRight || fadeRearBottom ? fade : -1.0f;
    const float end = fadeFrontMarginLeft || fadeFrontMarginRight || fadeFrontBottom ? fade : -1.0f;
    std::vector<BackboneNode> frames = backbone.GetNodes(lengthRezolution, start, end);
    if (frames.empty()) {
      engine::Log::Error(std::string(generator) +
                         ": the backbone gives no frames (it is not valid); no mesh generated");
      return std::nullopt;
    }
    EditableMesh editMesh(shape.subMeshCount);
    Slice3D first;
    Slice3D last;
    Generator::Extrude(shape, frames, editMesh, first, last);
    if (!editMesh.ExportTo(mesh)) return std::nullopt;
    slice0 = std::move(first);
    slice1 = std::move(last);
    return editMesh.stats();
  }
};

}  // namespace game

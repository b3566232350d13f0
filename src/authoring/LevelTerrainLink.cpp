/*
 * Generates the narrowing piece's meshes through the static settings of GeneratorTerrainLink, in
 * the same reset, fill and generate order for renderer and collider. The renderer run takes over
 * the parent's texture and stores a slice for each end, so that a piece hung on either end can
 * continue from it. The collider run sets only the shape and its own resolution, and drops its
 * slices.
 */
#include "src/authoring/LevelTerrainLink.h"

#include "engine/base/Text.h"
#include "src/authoring/GeneratorTerrainLink.h"
#include "src/authoring/TerrainVariant.h"

namespace game {

const Slice3D* LevelTerrainLink::GetSurfaceSlice(int surfaceIndex) {
  // Only the far end is answered here; other surfaces go to the base class. Null until a renderer
  // mesh has been generated.
  if (surfaceIndex == 1) return slice1 ? &*slice1 : nullptr;
  return LevelTerrainCap::GetSurfaceSlice(surfaceIndex);
}

void LevelTerrainLink::RefreshRendererMesh() {
  engine::Mesh& mesh = RendererMesh(name() + "_renderer");
  GeneratorTerrainLink::ResetSettings();
  GeneratorTerrainLink::widthIn = widthIn;
  GeneratorTerrainLink::widthOut = widthOut;
  GeneratorTerrainLink::cornerRadius = cornerRadius;
  GeneratorTerrainLink::cornerRezolution = meshCornerRezolution;
  // False when the link hangs by its far end, surface 1; pivot 0 and other values give true.
  GeneratorTerrainLink::stripAdvanceForward = pivotSurfaceIndex != 1;
  const Continuation continuation =
      ContinuationFor(pivotSurfaceIndex == 0 || pivotSurfaceIndex == 1);
  if (continuation.connected) {
    if (continuation.slice) GeneratorTerrainLink::connectSlice = *continuation.slice;
    GeneratorTerrainLink::inverseConnect = continuation.inverse;
    GeneratorTerrainLink::connectDisplacement = continuation.displacement;
  }
  Slice3D first;
  Slice3D last;
  // Both slices and the stats change together, or not at all when GenerateMesh returns nothing.
  if (auto stats = GeneratorTerrainLink::GenerateMesh(false, mesh, first, last)) {
    meshStats = *stats;
    slice0 = std::move(first);
    slice1 = std::move(last);
  }
  ShowRendererMesh(false);
}

void LevelTerrainLink::RefreshColliderMesh() {
  engine::Mesh& mesh = ColliderMesh(name() + "_collider");
  GeneratorTerrainLink::ResetSettings();
  GeneratorTerrainLink::widthIn = widthIn;
  GeneratorTerrainLink::widthOut = widthOut;
  GeneratorTerrainLink::cornerRadius = cornerRadius;
  GeneratorTerrainLink::cornerRezolution = colliderCornerRezolution;
  Slice3D discarded0;
  Slice3D discarded1;
  if (auto stats = GeneratorTerrainLink::GenerateMesh(true, mesh, discarded0, discarded1)) {
    colliderStats = *stats;
  }
  ShowCollider();
}

std::vector<std::string> LevelTerrainLink::FoldProblems() const {
  using engine::Text;
  std::vector<std::string> problems;
  if (widthIn < widthOut) {
    // The first arc still turns inwards, so the sides cross back over the step.
    problems.push_back("it widens from " + Text::ToString(widthIn) + " to " +
                       Text::ToString(widthOut) + "; a link only narrows");
  } else if (widthIn - widthOut < 4.0f * cornerRadius) {
    // Widths 5 and 1 with radius 1.25 are reported, as 4 is less than the 5 needed. Equal widths
    // land here too when the radius is positive, narrowing by 0.
    problems.push_back("it narrows by " + Text::ToString(widthIn - widthOut) +
                       ", less than its four corner radii (" + Text::ToString(4.0f * cornerRadius) +
                       ")");
  }
  if (cornerRadius < MARGIN) {
    problems.push_back("corner radius " + Text::ToString(cornerRadius) +
                       " is below the 0.4 m margin");
  }
  return problems;
}

int LevelTerrainLink::GetSlice1TextureDirection() const { return BottomTextureDirection(slice1); }

}  // namespace game

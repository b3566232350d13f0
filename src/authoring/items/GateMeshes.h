#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/mesh/Mesh.h"

namespace game {

// The body meshes of the gates fitted to a width (the finish platform and the second-style
// checkpoint): a middle piece stretched to ±h and two side pieces whose second sub-mesh tiles
// on from the middle. The side's u runs as uSign × 2 × (x − h): the two gates' side templates are
// mirrored, so each passes its own sign.
struct GateMeshes {
  std::shared_ptr<engine::Mesh> middle;
  std::shared_ptr<engine::Mesh> left;
  std::shared_ptr<engine::Mesh> right;

  // Every vertex to x = +h when its x >= 0, else −h; u = 2 × the new x.
  static void FitMiddle(const engine::Mesh& source, float h, engine::Mesh& out);
  // The vertices listed in sub-mesh 1 get u = uSign × 2 × (x − h); positions stay.
  static void FitSide(const engine::Mesh& source, float h, float uSign, engine::Mesh& out);

  // Builds the three meshes (made once, named "<itemName>_middle", "_left", "_right") from the
  // sources and hands them to the bodies' mesh filters. The left side uses leftSign, the right
  // side its opposite.
  void Rebuild(const std::string& itemName, const engine::Mesh& sourceMiddle,
               const engine::Mesh& sourceSide, float h, float leftSign,
               engine::GameObject& bodyMiddle, engine::GameObject& bodyLeft,
               engine::GameObject& bodyRight);
};

}  // namespace game

#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/resources/Material.h"
#include "engine/resources/Texture2D.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

class Canvas;

// One draw of a canvas: consecutive graphics sharing material, texture, clipping and stencil
// state.
struct UiBatch {
  // Push draws a Mask's shape into the stencil (level - 1 becomes level), Pop takes it out again
  // after the masked subtree, Test draws only inside the shapes of `level` masks.
  enum class Stencil { None, Test, Push, Pop };

  std::shared_ptr<Material> material;
  std::shared_ptr<Texture2D> texture;
  uint32_t indexStart = 0;
  uint32_t indexCount = 0;
  bool clip = false;
  Vector4 clipRect{0, 0, 0, 0};  // xMin, yMin, xMax, yMax in canvas units
  Stencil stencil = Stencil::None;
  int stencilLevel = 0;
  bool colorWrite = true;
};

// A canvas's meshes in its own space (the root rectangle's local space), ready to draw.
struct UiBatchList {
  std::vector<UiVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<UiBatch> batches;
  Matrix4x4 canvasToWorld{1.0f};
  bool usesStencil = false;

  void Clear();
};

// Turns a canvas's graphics (meshes already rebuilt) into batches: positions carried into
// canvas space, colours times the graphic's tint and the canvas groups' alpha, RectMask2D
// clipping and Mask stencil levels. Graphics whose colour ends fully transparent are skipped
// (mask shapes are not).
//
// Interface shaders read normals and tangents as plain values, not directions. Their xyz arrive
// times the element's horizontal scale relative to the canvas, neither turned nor normalised:
// effects that pass values through them multiply by (canvas x scale / element x scale) first, so
// the shader receives the values as written, also under a (v, v, 1) pop-in scale.
class CanvasBatcher {
 public:
  static void Build(const Canvas& canvas, UiBatchList& out);
};

}  // namespace engine

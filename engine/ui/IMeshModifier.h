#pragma once

namespace engine {

class VertexHelper;

// Implemented by components that rewrite a graphic's generated vertices. Every enabled modifier
// on the graphic's object runs, in component order, whenever the graphic rebuilds its mesh.
class IMeshModifier {
 public:
  virtual ~IMeshModifier() = default;
  virtual void ModifyMesh(VertexHelper& vertices) = 0;
};

}  // namespace engine

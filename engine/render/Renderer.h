#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/MathTypes.h"
#include "engine/mesh/Mesh.h"
#include "engine/render/RenderListEntry.h"
#include "engine/resources/Material.h"

namespace engine {

class Camera;

// One thing to draw for one camera: a sub-mesh with its material at a place in the world.
struct DrawItem {
  const Mesh* mesh = nullptr;
  int subMesh = 0;
  Matrix4x4 localToWorld{1.0f};
  const Material* material = nullptr;
  bool castShadows = true;
  bool receiveShadows = true;
  // Higher draws later within the same queue (opaque or transparent).
  int sortingOrder = 0;
  // Casts its shadow but is not drawn itself.
  bool shadowsOnly = false;
};

// Base of everything the pipeline draws. Materials are shared between renderers (and between
// copies of an object) until code asks a renderer for its own through GetMaterial, which copies
// the shared one into this renderer's instance on first access.
class Renderer : public Component {
 public:
  Renderer() = default;
  // A copy shares the materials, including instances the original made for itself.
  Renderer(const Renderer& other);
  ~Renderer() override;

  // Joins and leaves the render system's renderers: what the cameras draw. A renderer that
  // overrides these calls them first.
  void OnEnable() override;
  void OnDisable() override;

  const std::vector<std::shared_ptr<Material>>& GetSharedMaterials() const {
    return sharedMaterials;
  }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
  // Slot 0; null when there is none.
  std::shared_ptr<Material> GetSharedMaterial() const;
  void SetSharedMaterial(std::shared_ptr<Material> material);

  // This renderer's own copy of slot `index`, made on first use; null when the slot is empty.
  Material* GetMaterial(int index = 0);
  std::vector<Material*> GetMaterials();

  bool castShadows = true;
  bool receiveShadows = true;
  int sortingOrder = 0;
  // Only the shadow is drawn (a stand-in that throws a steadier shadow than what it stands for).
  bool shadowsOnly = false;

  // World-space box around what this renderer draws, for culling the shadow volume.
  virtual Bounds GetBounds() const = 0;

  // Appends what to draw for this camera. Called once per camera per drawn frame for enabled
  // renderers on active objects whose layer the camera sees, in the scene's order.
  virtual void CollectDrawItems(const Camera& camera, std::vector<DrawItem>& out) = 0;

 protected:
  // Protected so that concrete renderers can list it in their Fields() for templates.
  std::vector<std::shared_ptr<Material>> sharedMaterials;

 private:
  friend class RenderSystem;
  std::vector<bool> ownsMaterial;  // per slot: the slot holds this renderer's own copy
  RenderListEntry listed;
};

}  // namespace engine

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Material.h"
#include "engine/resources/PhysicsMaterial.h"
#include "src/authoring/LevelItem.h"

namespace game {

// What the terrain and pipe items share: a level object carrying a generated renderer mesh and
// collider mesh, the connection test between consecutive pieces, and the part of the bake that
// moves the level object out from under the item and files it in the level's tagged lists.
class LevelMeshItem : public LevelItem {
 public:
  static constexpr std::string_view LEVEL_OBJECT_NAME = "LevelObject";
  static constexpr std::string_view TAG_BONUS_PORTAL_PLATFORM = "BonusPortalPlatform";
  static constexpr std::string_view TAG_HARDCORE_SECTION = "HardcoreSection";
  // A designer's marker on a slab or a pipe: such an item keeps its name through refreshes.
  static constexpr std::string_view KEEP_NAME_PREFIX = "error";
  // Consecutive pieces meet when the pivot surface centre lies this close to the parent's anchor
  // surface centre, up and along the axis; sideways it may be shifted.
  static constexpr float CONNECT_TOLERANCE = 0.1f;

  // Created on the first refresh and regenerated in place; their names never follow renames.
  std::shared_ptr<engine::Mesh> meshForRenderer;
  std::shared_ptr<engine::Mesh> meshForCollider;
  engine::Ref<engine::MeshFilter> _meshFilter;
  engine::Ref<engine::MeshRenderer> _meshRenderer;
  engine::Ref<engine::MeshCollider> _meshCollider;

  LevelMeshItem() = default;
  // A copy makes and caches its own meshes and components: regenerating it must not change the
  // piece it was copied from.
  LevelMeshItem(const LevelMeshItem& other) : LevelItem(other) {}

  // The cached level object, else the item's child "LevelObject", else a new one on the item's
  // layer with a SelectParent marker.
  engine::GameObject* levelObject() override;
  // The level object's components, added when missing.
  engine::MeshFilter* meshFilter();
  engine::MeshRenderer* meshRenderer();
  engine::MeshCollider* meshCollider();

  // Empty slots: the runtime part fills them from the level theme.
  virtual std::vector<std::shared_ptr<engine::Material>> GetRendererMaterials() = 0;
  virtual std::shared_ptr<engine::PhysicsMaterial> GetPhysicsMaterial() = 0;

  // The name of the item's scene object.
  const std::string& name() const;

  // A missing material is logged under the item's class; the collider then keeps the default
  // surface.
  std::shared_ptr<engine::PhysicsMaterial> LoadPhysicsMaterial(std::string_view path) const;

 protected:
  virtual int LevelObjectLayer() const = 0;

  // The authoring pass only: the marker on the level object, then once the base Init, the
  // item's own defaults and a refresh.
  void InitMeshItem();
  // Called once from InitMeshItem before the first refresh.
  virtual void CreateDefaults() {}

  // The anchor parent is a piece of this kind whose anchor surface this item's pivot surface
  // meets (sideways shifts allowed).
  bool IsConnected(ItemType kind);

  // The renderer mesh, created empty on first use under the given name.
  engine::Mesh& RendererMesh(const std::string& meshName);
  engine::Mesh& ColliderMesh(const std::string& meshName, bool* created = nullptr);
  // The filter shows the renderer mesh; the renderer gets the item's material slots and
  // receives shadows. Our renderer draws no motion vectors and has no probes to switch off.
  void ShowRendererMesh(bool castShadows);

  // The shared first half of a bake: the level object takes its runtime name, moves under the
  // item's own scene parent (the root), becomes static, and enters the level's lists for the
  // item's tags. Returns it (none, logged, when the item has none).
  engine::GameObject* BakeLevelObject(const std::string& runtimeName);

  // The texture direction of a terrain slice's bottom edge; 0 without the slice.
  static int BottomTextureDirection(const std::optional<Slice3D>& slice);
};

}  // namespace game

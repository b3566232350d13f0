#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Material.h"
#include "engine/resources/PhysicsMaterial.h"
#include "src/authoring/MeshStats.h"
#include "src/authoring/items/PlacedItem.h"
#include "src/foundation/OrientedPoint.h"
#include "src/foundation/SoundEmitterType.h"

namespace game {

class SoundEmitter;

// Base of the obstacle items (moving, balance and hinge platforms, push objects, conveyor,
// spawners, roadblock, trampoline, hammer, speed bump): the placed-item pattern plus what they
// share beyond it. Items with a template keep PlacedItem's lookup of "LevelObject"; items whose
// look is generated override levelObject() with GeneratedLevelObject, so they always have one.
class ObstacleItem : public PlacedItem {
 public:
  static constexpr std::string_view PHYSICS_MATERIALS = "PhysicsMaterials/";

  // The generated look's material slots; the runtime part fills them from the level theme.
  // None here: only items with a generated look have slots.
  virtual std::vector<std::shared_ptr<engine::Material>> GetRendererMaterials() { return {}; }
  // None here: items with a collider of their own answer theirs.
  virtual std::shared_ptr<engine::PhysicsMaterial> GetPhysicsMaterial() { return nullptr; }

  // "PhysicsMaterials/<name>". A missing one is logged under the item's class; the collider then
  // keeps the default surface.
  std::shared_ptr<engine::PhysicsMaterial> LoadPhysicsMaterial(std::string_view name) const;

  // A pose looking along `direction` with its up as near +y as it can be; a vertical look is the
  // shortest turn of +z onto it.
  static engine::Quaternion LookAlong(const engine::Vector3& direction);
  // `centre` applied to ((u - 0.5) width, (v - 0.5) height, 0), with its rotation.
  static OrientedPoint RectanglePoint(const OrientedPoint& centre, float width, float height,
                                      const engine::Vector2& relativePosition);

  // Destroys at once the children of `parent` from both ends, last then first, sparing `keep`,
  // until one child is left.
  static void DestroyChildrenKeeping(engine::GameObject& parent, const engine::GameObject* keep);

 protected:
  // The held level object, else the direct child "LevelObject", else a new one under the item on
  // `layer` with the selection marker.
  engine::GameObject* GeneratedLevelObject(int layer);
  // The held child, else `parent`'s direct child `name`, else a new empty one on `layer` with the
  // selection marker; renamed `name` on every call.
  engine::GameObject* GeneratedChild(engine::Ref<engine::GameObject>& cache,
                                     engine::GameObject& parent, std::string_view name, int layer);

  // The item's renderer mesh, created once as "<item>_renderer"; the generators clear it.
  engine::Mesh& RendererMesh(std::shared_ptr<engine::Mesh>& cache);
  // The filter shows `mesh`; the renderer takes GetRendererMaterials and receives and casts
  // shadows. Our renderer draws no motion vectors, so there is none to switch off.
  void ShowGeneratedMesh(engine::MeshFilter& filter, engine::MeshRenderer& renderer,
                         const std::shared_ptr<engine::Mesh>& mesh);

  // A pose of the level object's space, mapped to world space (without the object's scale) when
  // asked.
  OrientedPoint InSpace(const OrientedPoint& local, engine::Space relativeTo);

  // Bake: the renderer's empty material slots take `material` (logged when it is missing), the
  // slot list first grown to `leastSlots`; a renderer without an empty slot is left as it is.
  void FillEmptySlots(engine::Renderer& renderer, std::string_view material,
                      std::size_t leastSlots = 0) const;
  // Bake: the object's sound emitter (added when missing), bound to the level being baked.
  static SoundEmitter* AddSoundEmitter(engine::GameObject& object, SoundEmitterType type);

  // "[<class>] '<item>': ".
  std::string LogHead() const;

  // A generator refuses bad sizes with an error of its own, but at refresh time, which is not the
  // bake: the item remembers the refusal so that its bake can report it. StartMeshes begins a
  // shape refresh; KeepMeshStats stores a generation's figures (false when refused, `into` kept).
  void StartMeshes() { meshRefused = false; }
  bool KeepMeshStats(const std::optional<MeshStats>& stats, MeshStats& into);
  bool MeshRefused() const { return meshRefused; }
  // For the bake: true, with an error naming `settings` ("cornerSize 0, edgeSize 0.25"), when a
  // mesh of the last shape refresh was refused. The caller then abandons the bake.
  bool ReportRefusedMesh(const std::string& settings);

 private:
  bool meshRefused = false;
};

}  // namespace game

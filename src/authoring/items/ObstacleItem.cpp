/*
 * Does the work obstacle items share: finding or making generated objects and meshes, showing
 * them, filling material slots and carrying a generator's refusal from refresh to bake. The
 * find-or-make helpers create an object only when neither the held reference nor a child of the
 * right name will do. For refusals the order matters: a shape refresh calls StartMeshes once, then
 * KeepMeshStats for each mesh, and the bake asks ReportRefusedMesh.
 */
#include "src/authoring/items/ObstacleItem.h"

#include "engine/base/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/resources/Resources.h"
#include "src/authoring/SelectParent.h"
#include "src/foundation/ObjectExtensions.h"
#include "src/level/SoundEmitter.h"

namespace game {

std::shared_ptr<engine::PhysicsMaterial> ObstacleItem::LoadPhysicsMaterial(
    std::string_view name) const {
  const std::string path = std::string(PHYSICS_MATERIALS) + std::string(name);
  std::shared_ptr<engine::PhysicsMaterial> material = engine::Resources::LoadPhysicsMaterial(path);
  if (!material) {
    engine::Log::Error(LogHead() + "no physics material at '" + path +
                       "'; its collider keeps the default surface");
  }
  return material;
}

engine::Quaternion ObstacleItem::LookAlong(const engine::Vector3& direction) {
  return engine::Quat::LookRotation(direction);
}

OrientedPoint ObstacleItem::RectanglePoint(const OrientedPoint& centre, float width, float height,
                                           const engine::Vector2& relativePosition) {
  // Relative coordinates run from 0 to 1 across the rectangle, with (0.5, 0.5) at its centre. For
  // width 4 and height 2, (0.75, 0.5) gives the local point (1, 0, 0).
  const engine::Vector3 local((relativePosition.x - 0.5f) * width,
                              (relativePosition.y - 0.5f) * height, 0.0f);
  return OrientedPoint(centre.TransformPoint(local), centre.rotation);
}

void ObstacleItem::DestroyChildrenKeeping(engine::GameObject& parent,
                                          const engine::GameObject* keep) {
  engine::Transform* t = parent.GetTransform();
  // With two or more children the last and the first differ, so at least one of them is not `keep`
  // and every pass removes something. For children A, K, B with K kept, B goes, then A, and K is
  // left.
  while (t->GetChildCount() > 1) {
    engine::GameObject* last = t->GetChild(t->GetChildCount() - 1)->GetGameObject();
    if (last != keep) engine::DestroyImmediate(last);
    // Counted again because the last child may just have gone. When `keep` is null or not a child,
    // two children would otherwise both be destroyed instead of one being left.
    if (t->GetChildCount() <= 1) break;
    engine::GameObject* first = t->GetChild(0)->GetGameObject();
    if (first != keep) engine::DestroyImmediate(first);
  }
}

engine::GameObject* ObstacleItem::GeneratedLevelObject(int layer) {
  if (engine::GameObject* found = PlacedItem::levelObject()) return found;
  engine::GameObject* made =
      engine::GameObject::Create(std::string(LEVEL_OBJECT_NAME), GetGameObject()->GetScene());
  made->SetLayer(layer);
  made->GetTransform()->SetParent(GetTransform(), false);
  made->AddComponent<SelectParent>();
  _levelObject = engine::Ref<engine::GameObject>(made);
  return made;
}

engine::GameObject* ObstacleItem::GeneratedChild(engine::Ref<engine::GameObject>& cache,
                                                 engine::GameObject& parent, std::string_view name,
                                                 int layer) {
  engine::GameObject* held = cache.Get();
  // A held child that now hangs under another parent counts as lost, and the search starts over
  // under this parent.
  if (!held || held->GetTransform()->GetParent() != parent.GetTransform()) {
    engine::Transform* child = parent.GetTransform()->Find(name);
    held = child ? child->GetGameObject() : nullptr;
    if (!held) {
      held = engine::GameObject::Create(std::string(name), GetGameObject()->GetScene());
      held->SetLayer(layer);
      held->GetTransform()->SetParent(parent.GetTransform(), false);
      held->AddComponent<SelectParent>();
    }
    cache = engine::Ref<engine::GameObject>(held);
  }
  held->SetName(std::string(name));
  return held;
}

engine::Mesh& ObstacleItem::RendererMesh(std::shared_ptr<engine::Mesh>& cache) {
  // The name is taken when the mesh is made, so renaming the item later leaves the mesh's name as
  // it was.
  if (!cache) cache = std::make_shared<engine::Mesh>(GetName() + "_renderer");
  return *cache;
}

void ObstacleItem::ShowGeneratedMesh(engine::MeshFilter& filter, engine::MeshRenderer& renderer,
                                     const std::shared_ptr<engine::Mesh>& mesh) {
  filter.SetSharedMesh(mesh);
  renderer.SetSharedMaterials(GetRendererMaterials());
  renderer.receiveShadows = true;
  renderer.castShadows = true;
}

OrientedPoint ObstacleItem::InSpace(const OrientedPoint& local, engine::Space relativeTo) {
  return relativeTo == engine::Space::World ? TransformOrientedPoint(local) : local;
}

SoundEmitter* ObstacleItem::AddSoundEmitter(engine::GameObject& object, SoundEmitterType type) {
  auto* emitter = ObjectExtensions::GetOrAddComponent_<SoundEmitter>(object);
  BindToLevel(*emitter);
  emitter->type = type;
  return emitter;
}

void ObstacleItem::FillEmptySlots(engine::Renderer& renderer, std::string_view material,
                                  std::size_t leastSlots) const {
  std::vector<std::shared_ptr<engine::Material>> slots = renderer.GetSharedMaterials();
  // Added slots are null and therefore count as empty: a renderer with no slots and a minimum of 1
  // gets one slot to fill. With the default minimum of 0 such a renderer has nothing empty and is
  // left alone.
  if (slots.size() < leastSlots) slots.resize(leastSlots);
  bool empty = false;
  for (const auto& slot : slots) empty = empty || !slot;
  if (!empty) return;
  std::shared_ptr<engine::Material> look = engine::Resources::LoadMaterial(material);
  // Loaded only once a slot needs it. If it is missing, the renderer keeps its old list, since the
  // grown copy is never written back.
  if (!look) {
    engine::Log::Error(LogHead() + "no material \"" + std::string(material) + "\" for its look");
    return;
  }
  for (auto& slot : slots) {
    if (!slot) slot = look;
  }
  renderer.SetSharedMaterials(std::move(slots));
}

bool ObstacleItem::KeepMeshStats(const std::optional<MeshStats>& stats, MeshStats& into) {
  if (!stats) {
    // A later success does not lower this flag, so one refused mesh among several is enough for
    // the bake to report the item.
    meshRefused = true;
    return false;
  }
  into = *stats;
  return true;
}

bool ObstacleItem::ReportRefusedMesh(const std::string& settings) {
  if (!meshRefused) return false;
  engine::Log::Error(LogHead() + "the generator refused its mesh (" + settings +
                     "); the item is left out of the baked level");
  return true;
}

std::string ObstacleItem::LogHead() const { return "[" + ClassName() + "] '" + GetName() + "': "; }

}  // namespace game

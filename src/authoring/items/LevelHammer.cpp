/*
 * Builds a hammer obstacle whose shape comes from GeneratorHammer. Refresh hangs a hammer object
 * below the level object in its start pose, generates the visible mesh and the cylinder collider's
 * mesh, and fits the capsule colliders to the same sizes. Several lookups add what is missing, so
 * they change the scene as well as read it. PrepareForGame therefore collects its pointers first,
 * then centres the hammer, moves it out and fills its Hammer part.
 */
#include "src/authoring/items/LevelHammer.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "src/authoring/LevelController.h"
#include "src/authoring/MaterialsHammer.h"
#include "src/authoring/generators/GeneratorHammer.h"
#include "src/authoring/items/GiveMotion.h"
#include "src/foundation/Layers.h"
#include "src/foundation/ObjectExtensions.h"

namespace game {
namespace {

// Capsule axes as the collider numbers them.
constexpr int AXIS_X = 0;
constexpr int AXIS_Y = 1;
constexpr int AXIS_Z = 2;

// A held component counts only while it sits on the given owner. A dead reference, or one to
// another object's component, is replaced by the owner's own, added if need be.
template <class T>
T* Cached(engine::Ref<T>& cache, engine::GameObject& owner) {
  if (T* held = cache.Get(); held && held->GetGameObject() == &owner) return held;
  T* found = ObjectExtensions::GetOrAddComponent_<T>(owner);
  cache = engine::Ref<T>(found);
  return found;
}

// The generator answers a refusal with empty figures.
std::optional<MeshStats> Generated(const MeshStats& stats) {
  if (stats == MeshStats{}) return std::nullopt;
  return stats;
}

}  // namespace

engine::GameObject* LevelHammer::levelObject() {
  engine::GameObject* object = GeneratedLevelObject(Layers::Obstacle);
  // Checked at every lookup, so a renamed level object gets its fixed name back.
  if (object->GetName() != LEVEL_OBJECT_NAME) object->SetName(std::string(LEVEL_OBJECT_NAME));
  return object;
}

engine::GameObject* LevelHammer::hammerTransform() {
  // Held even once the bake has moved it out from under the level object.
  if (engine::GameObject* held = _hammerTransform.Get()) return held;
  engine::Transform* owner = levelObject()->GetTransform();
  engine::GameObject* found = nullptr;
  // Only direct children are searched, and the first one with the name wins.
  for (int i = 0; i < owner->GetChildCount() && !found; ++i) {
    engine::GameObject* child = owner->GetChild(i)->GetGameObject();
    if (child->GetName() == HAMMER_NAME) found = child;
  }
  if (!found) {
    found = engine::GameObject::Create(std::string(HAMMER_NAME), GetGameObject()->GetScene());
    found->GetTransform()->SetParent(owner, false);
  }
  _hammerTransform = engine::Ref<engine::GameObject>(found);
  return found;
}

const std::vector<engine::Ref<engine::CapsuleCollider>>& LevelHammer::collidersCapsule() {
  engine::GameObject* hammer = hammerTransform();
  // Counts the held colliders that still exist and sit on the current hammer object; the cached
  // list is used only if all of them do.
  const auto live = [hammer](const std::vector<engine::Ref<engine::CapsuleCollider>>& list) {
    return std::count_if(list.begin(), list.end(), [hammer](const auto& c) {
      return c.Get() != nullptr && c->GetGameObject() == hammer;
    });
  };
  if (_collidersCapsule.size() == CAPSULES && live(_collidersCapsule) == CAPSULES) {
    return _collidersCapsule;
  }
  std::vector<engine::CapsuleCollider*> found = hammer->GetComponents<engine::CapsuleCollider>();
  // A set of the wrong size is not topped up but destroyed and made anew. New capsules have no
  // shape of their own until Refresh sizes them by index.
  if (found.size() != CAPSULES) {
    for (engine::CapsuleCollider* extra : found) engine::DestroyImmediate(extra);
    found.clear();
    for (int i = 0; i < CAPSULES; ++i)
      found.push_back(hammer->AddComponent<engine::CapsuleCollider>());
  }
  _collidersCapsule.assign(found.begin(), found.end());
  return _collidersCapsule;
}

engine::MeshCollider* LevelHammer::colliderCylinder() {
  return Cached(_colliderCylinder, *hammerTransform());
}

engine::MeshFilter* LevelHammer::meshFilter() { return Cached(_meshFilter, *hammerTransform()); }

engine::MeshRenderer* LevelHammer::meshRenderer() {
  return Cached(_meshRenderer, *hammerTransform());
}

void LevelHammer::Init() {
  // The creation hook calls this only while editing; a level built for play keeps the meshes
  // it was saved with.
  LevelItem::Init();
  Refresh();
}

void LevelHammer::GiveSizesToGenerator() const {
  // The generator's settings are static and shared by all hammers. The reset clears what an
  // earlier user left, so whatever is not set here keeps the generator's defaults.
  GeneratorHammer::ResetSettings();
  GeneratorHammer::handleDiameter = handleDiameter;
  GeneratorHammer::hammerLength = hammerLength;
  GeneratorHammer::headDiameter = headDiameter;
  GeneratorHammer::headLength = headLength;
}

void LevelHammer::Refresh() {
  GetGameObject()->SetName("Hammer " + std::to_string(instanceId));

  engine::Transform* hammer = hammerTransform()->GetTransform();
  // The held hammer object may be elsewhere, as it is after a bake, so each refresh puts it back
  // below the level object.
  hammer->SetParent(levelObject()->GetTransform(), false);
  hammer->SetLocalPosition(engine::Vector3(0, 0, 0));
  const float t = std::clamp(startT, 0.0f, 1.0f);
  // startT runs from one end of the swing to the other: with rotationAngle 60, 0 gives a yaw of
  // 60, 0.5 gives 0 and 1 gives -60.
  hammer->SetLocalRotation(engine::Quat::Euler(0, rotationAngle * (1 - 2 * t), 0));
  hammer->SetLocalScale(engine::Vector3(1, 1, 1));

  StartMeshes();
  engine::Mesh& renderer = RendererMesh(meshForRenderer);
  GiveSizesToGenerator();
  KeepMeshStats(Generated(GeneratorHammer::GenerateMesh(renderer, false)), meshStats);
  renderer.SetName(GeneratorHammer::GetFingerPrint() + "_renderer");
  ShowGeneratedMesh(*meshFilter(), *meshRenderer(), meshForRenderer);
  // The hammer swings through the light: it throws a shadow but takes none on itself.
  meshRenderer()->receiveShadows = false;

  const std::shared_ptr<engine::PhysicsMaterial> surface = GetPhysicsMaterial();
  // The cylinder gets its surface only here, when its mesh is first made; later refreshes refill
  // the same mesh.
  if (!meshForColliderCylinder) {
    meshForColliderCylinder = std::make_shared<engine::Mesh>(GetName() + "_collider");
    colliderCylinder()->SetSharedMesh(meshForColliderCylinder);
    colliderCylinder()->SetSharedMaterial(surface);
  }
  // The sizes are given again so that the collider pass starts from the same settings, whatever
  // the first pass left in them.
  GiveSizesToGenerator();
  KeepMeshStats(Generated(GeneratorHammer::GenerateMesh(*meshForColliderCylinder, true)),
                colliderStats);
  meshForColliderCylinder->SetName(GeneratorHammer::GetFingerPrint() + "_collider");
  colliderCylinder()->SetSharedMesh(meshForColliderCylinder);

  struct Capsule {
    engine::Vector3 center;
    float radius;
    float height;
    int axis;
  };
  // The hinge is the origin and the hammer hangs along -z. With hammerLength 4, headDiameter 1 and
  // handleDiameter 0.2, the head is centred at z = -3.5 and reaches -4, while the handle runs from
  // -3.7, inside the head, to 0.3, just past the hinge.
  const float d = headDiameter;
  const float dh = handleDiameter;
  const Capsule capsules[CAPSULES] = {
      {{0, 0, d / 2 - hammerLength}, d / 2, headLength, AXIS_X},
      {{0, 0, 1.5f * dh - hammerLength / 2}, dh / 2, hammerLength, AXIS_Z},
      {{0, 0, 0}, dh, dh, AXIS_Y},
  };
  const auto& colliders = collidersCapsule();
  // The index ties each collider to its shape. Entry 0 has to stay the head, because
  // PrepareForGame hands that one to the Hammer part.
  for (int i = 0; i < CAPSULES; ++i) {
    engine::CapsuleCollider* capsule = colliders[static_cast<size_t>(i)].Get();
    capsule->SetEnabled(true);
    capsule->SetSharedMaterial(surface);
    capsule->SetCenter(capsules[i].center);
    capsule->SetRadius(capsules[i].radius);
    capsule->SetHeight(capsules[i].height);
    capsule->SetDirection(capsules[i].axis);
  }

  LevelItem::Refresh();
}

void LevelHammer::DressRenderer(engine::MeshRenderer& renderer) const {
  const auto& slots = renderer.GetSharedMaterials();
  // One filled slot is enough to count as dressed, so materials set by hand are never overwritten.
  if (std::any_of(slots.begin(), slots.end(), [](const auto& m) { return m != nullptr; })) return;
  // Nothing else dresses a hammer: without this its empty slots would draw nothing in the game.
  const std::shared_ptr<MaterialsHammer> look =
      engine::Resources::LoadAsset<MaterialsHammer>(MATERIALS_PATH);
  if (!look || !look->IsValid()) {
    engine::Log::Error(LogHead() + "no complete hammer look at '" + std::string(MATERIALS_PATH) +
                       "'; the hammer keeps its empty material slots");
    return;
  }
  // The order matters: a material is drawn on the submesh with the same index, so this list must
  // follow the generator's submeshes.
  renderer.SetSharedMaterials(
      {look->body, look->collar, look->face, look->handle, look->handleLink, look->hinge});
}

std::vector<std::shared_ptr<engine::Material>> LevelHammer::GetRendererMaterials() {
  // One empty slot for each submesh; DressRenderer fills them at the bake.
  return std::vector<std::shared_ptr<engine::Material>>(GeneratorHammer::RENDERER_SUBMESHES);
}

std::shared_ptr<engine::PhysicsMaterial> LevelHammer::GetPhysicsMaterial() {
  return LoadPhysicsMaterial("Hammer");
}

void LevelHammer::PrepareLevelSetup() {
  // Held, not looked up: by now the hammer object has moved out from under the level object.
  if (engine::GameObject* hammer = _hammerTransform.Get()) AddObjectToLevelSetup(hammer);
}

void LevelHammer::PrepareForGame() {
  // Everything is looked up while the hammer object is still below the level object: once
  // moved, the lookups would make a new one there.
  if (ReportRefusedMesh("GeneratorHammer resolutions " +
                        std::to_string(GeneratorHammer::headResolution) + ", " +
                        std::to_string(GeneratorHammer::handleResolution) + ", " +
                        std::to_string(GeneratorHammer::hingeResolution) + ", headMargin " +
                        engine::Text::ToString(GeneratorHammer::headMargin))) {
    // A refused mesh ends the bake before the hammer object is moved or given a Hammer part, and
    // the base step is not run.
    AbandonBake();
    return;
  }
  engine::GameObject* hammer = hammerTransform();
  engine::MeshRenderer* renderer = meshRenderer();
  engine::CapsuleCollider* head = collidersCapsule()[0].Get();
  engine::MeshCollider* cylinder = colliderCylinder();

  // The part swings from the pose it first sees: the middle of the swing, not the preview's
  // start.
  hammer->GetTransform()->SetLocalRotation(engine::Quat::Euler(0, 0, 0));
  // From here on only the pointers collected above are used, not the lookups.
  MoveBeside(*hammer);

  auto* part = ObjectExtensions::GetOrAddComponent_<Hammer>(*hammer);
  BindToLevel(*part);
  part->theRenderer = engine::Ref<engine::Renderer>(renderer);
  DressRenderer(*renderer);
  // Both colliders are handed over together with the flag, so the choice between them is left to
  // the Hammer part.
  part->useCylinderCollider = useCylinderCollider;
  part->colliderCapsule = engine::Ref<engine::Collider>(head);
  part->colliderCylinder = engine::Ref<engine::Collider>(cylinder);

  auto* body = ObjectExtensions::GetOrAddComponent_<engine::Rigidbody>(*hammer);
  // Kinematic, so forces and collisions do not push the hammer; its movement has to come from
  // code.
  body->SetIsKinematic(true);
  part->rigidbody = engine::Ref<engine::Rigidbody>(body);

  part->rotationAngle = rotationAngle;
  GiveMotion(*this, *part);

  LevelItem::PrepareForGame();
}

}  // namespace game

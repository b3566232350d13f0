/*
 * Turns the settings of a ball or box dispenser into a live preview and, at bake, into values on
 * the ObjectSpawner part. Refresh scales the portal, then rebuilds the preview, whose parent,
 * rotation and distance from the portal are set in that order. GetObjectOffset serves both uses:
 * it places the preview and supplies the baked offset. For a box it measures the object held in
 * spawningObject, so the bake makes sure there is a preview, measures it and only then destroys
 * it.
 */
#include "src/authoring/items/LevelObjectSpawner.h"

#include <memory>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/mesh/Mesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "src/authoring/AuthoringMode.h"
#include "src/authoring/SelectParent.h"
#include "src/authoring/generators/GeneratorPushBox.h"
#include "src/foundation/Layers.h"
#include "src/foundation/ObjectExtensions.h"
#include "src/foundation/ResourceHandler.h"
#include "src/foundation/SoundEmitterType.h"
#include "src/level/SoundEmitter.h"
#include "src/level/SpawnerBall.h"
#include "src/level/SpawnerBox.h"

namespace game {
namespace {

constexpr float BOX_EDGE_SIZE = 0.02f;
constexpr float BOX_CORNER_SIZE = 0.25f;

}  // namespace

ObjectSpawner* LevelObjectSpawner::objectSpawner() { return LevelObjectPart(_objectSpawner); }

std::string LevelObjectSpawner::MissingPiece() {
  std::string missing = PlacedItem::MissingPiece();
  if (!missing.empty()) return missing;
  ObjectSpawner* part = objectSpawner();
  if (!part) return std::string(ObjectSpawner::TYPE_NAME) + " part";
  if (!part->portal.Get()) return "portal of the ObjectSpawner part";
  return {};
}

void LevelObjectSpawner::Init() {
  // Does nothing outside authoring edit or once levelItemInitialized is set; otherwise the Refresh
  // below builds the preview.
  if (!IsAuthoringEdit() || levelItemInitialized) return;
  LevelItem::Init();
  Refresh();
}

void LevelObjectSpawner::Refresh() {
  GetGameObject()->SetName(std::string(ITEM_PREFIX) + std::to_string(instanceId));
  // Name and location are refreshed even for an incomplete template. The shape and preview steps
  // dereference the part and its portal, so they wait for this check.
  if (TemplateComplete(TemplateUse::Preview)) {
    // Goes first because GetObjectOffset, used while placing the preview, reads the portal scale
    // set here.
    RefreshShape();
    RefreshSpawningObject();
  }
  RefreshLocation();
}

void LevelObjectSpawner::RefreshShape() {
  objectSpawner()->portal->GetTransform()->SetLocalScale(engine::Vector3(size, size, size));
}

void LevelObjectSpawner::RefreshSpawningObject() {
  DestroySpawningObject();
  if (objectType == ObjectSpawner::ObjectType::ball) {
    SpawnerBall* ball = CreateSpawnerBall();
    spawningObject = ball ? ball->GetGameObject() : nullptr;
  } else if (objectType == ObjectSpawner::ObjectType::box) {
    SpawnerBox* box = CreateSpawnerBox();
    spawningObject = box ? box->GetGameObject() : nullptr;
  }
  engine::GameObject* preview = spawningObject.Get();
  if (!preview) return;
  // DestroySpawningObject finds previews by this name, so it has to replace the one given at
  // creation.
  preview->SetName(std::string(PREVIEW_NAME));
  engine::Transform* t = preview->GetTransform();
  t->SetParent(objectSpawner()->GetGameObject()->GetTransform(), false);
  // The rotation must be in place before GetObjectOffset runs, because a box's reach along z
  // changes as it turns.
  t->SetLocalRotation(objectRotation);
  t->SetLocalPosition(engine::Vector3(0, 0, GetObjectOffset()));
  ObjectExtensions::GetOrAddComponent_<SelectParent>(*preview);
}

// Goes by name among the level object's direct children, not by spawningObject, so several
// previews can go in one call.
void LevelObjectSpawner::DestroySpawningObject() {
  engine::GameObject* object = levelObject();
  if (!object) return;
  engine::Transform* parent = object->GetTransform();
  // Matches are gathered first, since destroying a child inside the index loop would shift the
  // later ones and skip some.
  std::vector<engine::GameObject*> previews;
  for (int i = 0; i < parent->GetChildCount(); ++i) {
    engine::GameObject* child = parent->GetChild(i)->GetGameObject();
    if (child->GetName() == PREVIEW_NAME) previews.push_back(child);
  }
  for (engine::GameObject* preview : previews) engine::DestroyImmediate(preview);
}

// Adds the object's reach along z, half the portal's scaled thickness and the margin. A ball with
// objectSize.z 1 at a portal of z scale 2 gives 0.5 + portalThickness + 0.05. A box without a
// preview or mesh filter counts as reach 0.
float LevelObjectSpawner::GetObjectOffset() {
  float reach = 0;
  if (objectType == ObjectSpawner::ObjectType::box) {
    engine::GameObject* preview = spawningObject.Get();
    engine::MeshFilter* filter =
        preview ? preview->GetComponentInChildren<engine::MeshFilter>(true) : nullptr;
    if (filter) reach = GetLocalBounds(*filter, *levelObject()->GetTransform()).extents.z;
  } else if (objectType == ObjectSpawner::ObjectType::ball) {
    reach = objectSize.z / 2;
  }
  const float portalDepth = objectSpawner()->portal->GetTransform()->GetLocalScale().z;
  return reach + ObjectSpawner::portalThickness * portalDepth * 0.5f + OFFSET_MARGIN;
}

// Takes the eight corners of the mesh's extents through world space into the parent's space, so
// rotation and scale count. A cube with extents 0.5, turned 45 degrees about y under an unturned,
// unscaled parent at the same origin, gets a z extent of about 0.707.
engine::Bounds LevelObjectSpawner::GetLocalBounds(engine::MeshFilter& target,
                                                  const engine::Transform& parent) {
  engine::Transform* t = target.GetGameObject()->GetTransform();
  const engine::Vector3 kept = t->GetLocalPosition();
  // With its own offset left in, the preview's current distance from the portal would feed into
  // the next one.
  t->SetLocalPosition(engine::Vector3(0, 0, 0));
  const std::shared_ptr<engine::Mesh>& mesh = target.GetSharedMesh();
  const engine::Vector3 e = mesh ? mesh->GetBounds().extents : engine::Vector3(0, 0, 0);
  engine::Bounds box(engine::Vector3(0, 0, 0), engine::Vector3(0, 0, 0));
  for (int corner = 0; corner < 8; ++corner) {
    const engine::Vector3 local((corner & 1) ? e.x : -e.x, (corner & 2) ? e.y : -e.y,
                                (corner & 4) ? e.z : -e.z);
    box.Encapsulate(parent.InverseTransformPoint(t->TransformPoint(local)));
  }
  t->SetLocalPosition(kept);
  return box;
}

SpawnerBall* LevelObjectSpawner::CreateSpawnerBall() {
  SpawnerBall* ball = ResourceHandler::LoadSpawnerBall();
  if (!ball) {
    engine::Log::Error(LogHead() +
                       "no ball spawner template \"Prefabs/_Level/SpawnerBall\"; no preview");
    return nullptr;
  }
  // The z size serves as the diameter, in step with the objectSize.z / 2 that GetObjectOffset
  // takes as the reach.
  ball->size = objectSize.z;
  ball->GetGameObject()->SetName("Spawner Ball");
  ball->GetGameObject()->GetTransform()->SetLocalScale(objectSize);
  return ball;
}

SpawnerBox* LevelObjectSpawner::CreateSpawnerBox() {
  engine::GameObject* object =
      engine::GameObject::Create("Spawner Box", GetGameObject()->GetScene());
  auto mesh = std::make_shared<engine::Mesh>("SpawnerBox_renderer");
  // The generator's settings are shared static state, so they are reset before this box's values
  // go in.
  GeneratorPushBox::ResetSettings();
  GeneratorPushBox::size = objectSize;
  GeneratorPushBox::edgeSize = BOX_EDGE_SIZE;
  GeneratorPushBox::cornerSize = BOX_CORNER_SIZE;
  // A refusal is only logged; the object is still built and returned.
  if (!GeneratorPushBox::GenerateMesh(*mesh)) {
    using engine::Text;
    engine::Log::Error(LogHead() + "objectSize (" + Text::ToString(objectSize.x) + ", " +
                       Text::ToString(objectSize.y) + ", " + Text::ToString(objectSize.z) +
                       ") gives the spawner's box no mesh");
  }
  object->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);

  auto* renderer = object->AddComponent<engine::MeshRenderer>();
  std::vector<std::shared_ptr<engine::Material>> materials;
  for (std::string_view path : {BOX_MATERIAL_1, BOX_MATERIAL_2}) {
    std::shared_ptr<engine::Material> material = engine::Resources::LoadMaterial(path);
    if (!material) {
      engine::Log::Error(LogHead() + "no material \"" + std::string(path) +
                         "\" for the spawner's box");
    }
    // A missing material still takes its place as null, so the second one stays in the second
    // slot.
    materials.push_back(std::move(material));
  }
  renderer->SetSharedMaterials(std::move(materials));
  renderer->receiveShadows = true;
  renderer->castShadows = true;

  auto* collider = object->AddComponent<engine::BoxCollider>();
  // Centre and size come from the mesh bounds, so this has to follow GenerateMesh.
  collider->SetCenter(mesh->GetBounds().center);
  collider->SetSize(mesh->GetBounds().Size());
  collider->SetSharedMaterial(LoadPhysicsMaterial(BOX_PHYSICS_MATERIAL));
  object->AddComponent<engine::Rigidbody>();

  SoundEmitter* emitter = AddSoundEmitter(*object, SoundEmitterType::SpawnerBox);

  auto* box = object->AddComponent<SpawnerBox>();
  // The hidden original belongs to the level like the clones made from it.
  BindToLevel(*box);
  object->SetLayer(Layers::Obstacle);
  object->GetTransform()->SetParent(objectSpawner()->GetGameObject()->GetTransform(), true);
  box->soundEmitter = emitter;
  box->size = objectSize;
  return box;
}

OrientedPoint LevelObjectSpawner::GetSurfacePoint(int surfaceIndex,
                                                  const engine::Vector2& relativePosition,
                                                  engine::Space relativeTo) {
  (void)relativePosition;
  // At size 2 the sides lie 0.735 * 2 = 1.47 from the centre, each looking back at the z axis.
  const float d = radius * size;
  // The four sides around the portal, each with +z as its up.
  const auto side = [](const engine::Vector3& position, const engine::Vector3& direction) {
    return OrientedPoint(position, engine::Quat::LookRotation(direction, engine::Vector3(0, 0, 1)));
  };
  OrientedPoint local = OrientedPoint::zero();
  switch (surfaceIndex) {
    case 1:
      local = side({0, -d, 0}, {0, 1, 0});
      break;
    case 2:
      local = side({0, d, 0}, {0, -1, 0});
      break;
    case 3:
      local = side({d, 0, 0}, {-1, 0, 0});
      break;
    case 4:
      local = side({-d, 0, 0}, {1, 0, 0});
      break;
    // Index 0 and those beyond 4 keep the zero pose.
    default:
      break;
  }
  return InSpace(local, relativeTo);
}

void LevelObjectSpawner::PrepareForGame() {
  ObjectSpawner* part = BeginBake(BAKED_NAME, _objectSpawner);
  if (!part) return;
  if (engine::GameObject* arrow = LevelObjectChild(ARROW_NAME)) engine::DestroyImmediate(arrow);
  // The offset measures the box preview; a level that never refreshed this one gets it now.
  if (objectType == ObjectSpawner::ObjectType::box && !spawningObject.Get()) {
    RefreshSpawningObject();
  }
  part->delay = delay;
  part->interval = interval;
  part->intervalVariation = intervalVariation;
  part->spawningSpeed = spawningSpeed;
  part->objectType = objectType;
  part->objectSize = objectSize;
  part->objectRotation = objectRotation;
  // Has to be measured before DestroySpawningObject below, since a box's reach is read from its
  // preview.
  part->objectOffset = GetObjectOffset();
  // A fresh box, not the preview: it keeps the name "Spawner Box", so the name search in
  // DestroySpawningObject passes it over. Its rotation and offset travel as values on the part.
  if (objectType == ObjectSpawner::ObjectType::box) part->SetSpawningObject(CreateSpawnerBox());
  DestroySpawningObject();
  LevelItem::PrepareForGame();
}

}  // namespace game

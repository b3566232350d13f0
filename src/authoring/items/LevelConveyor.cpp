/*
 * Fits a conveyor template to its width and length while editing and hands it over at the bake.
 * Refresh clears the level object's scale, refills the step and belt meshes from their sources,
 * then places the pieces, but only if RefreshMeshes found all it needs. The generated meshes are
 * made once and reused, so the mesh filters keep sharing them. MissingPiece names the first gap.
 */
#include "src/authoring/items/LevelConveyor.h"

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "src/authoring/AuthoringMode.h"
#include "src/authoring/EditableMesh.h"
#include "src/authoring/SelectParent.h"
#include "src/authoring/items/GateParts.h"
#include "src/foundation/GameCommon.h"
#include "src/foundation/Layers.h"

namespace game {
namespace {

using engine::Vector3;

// Zero counts as positive, so a belt vertex on the centre line is still sent to an edge.
float Sign(float a) { return a >= 0 ? 1.0f : -1.0f; }

// The generated mesh, made once under its name.
engine::Mesh& Generated(std::shared_ptr<engine::Mesh>& cache, std::string name) {
  // The name matters on the first call only; later calls return the same mesh under its first
  // name.
  if (!cache) cache = std::make_shared<engine::Mesh>(std::move(name));
  return *cache;
}

void Place(const engine::Ref<engine::GameObject>& object, const Vector3& position,
           const Vector3& scale) {
  engine::Transform* t = object->GetTransform();
  t->SetLocalPosition(position);
  t->SetLocalScale(scale);
}

void Place(const engine::Ref<engine::GameObject>& object, const Vector3& position, float yaw,
           const Vector3& scale) {
  Place(object, position, scale);
  object->GetTransform()->SetLocalRotation(engine::Quat::Euler(0, yaw, 0));
}

}  // namespace

engine::MeshFilter* LevelConveyor::stepFrontFilter() {
  Conveyor* part = conveyor();
  return part ? gateparts::FilterOf(_stepFrontFilter, part->visualStepFront) : nullptr;
}

engine::MeshFilter* LevelConveyor::stepBackFilter() {
  Conveyor* part = conveyor();
  return part ? gateparts::FilterOf(_stepBackFilter, part->visualStepBack) : nullptr;
}

engine::MeshFilter* LevelConveyor::beltFilter() {
  Conveyor* part = conveyor();
  return part ? gateparts::FilterOf(_beltFilter, part->visualBelt) : nullptr;
}

void LevelConveyor::Init() {
  if (!IsAuthoringEdit()) return;
  // This stands before the initialised check, so an item set up earlier still gets a missing
  // SelectParent.
  if (engine::GameObject* object = levelObject(); object && !object->GetComponent<SelectParent>()) {
    object->AddComponent<SelectParent>();
  }
  if (levelItemInitialized) return;
  LevelItem::Init();
  Refresh();
}

void LevelConveyor::Refresh() {
  GetGameObject()->SetName(std::string(NAME_PREFIX) + std::to_string(instanceId));
  if (engine::GameObject* object = levelObject()) {
    object->GetTransform()->SetLocalScale(Vector3(1, 1, 1));
  }
  // RefreshPartsLocation reads every piece without a check, so it may run only after RefreshMeshes
  // has returned true.
  if (RefreshMeshes()) RefreshPartsLocation();
  LevelItem::Refresh();
}

bool LevelConveyor::RefreshMeshes() {
  if (!originalMeshVisualStep || !originalMeshVisualBelt) {
    if (engine::GameObject* held = levelObject()) engine::DestroyImmediate(held);
    if (!levelObject()) engine::Log::Error(GetName() + "  LevelObject not created");
    return false;
  }
  if (!TemplateComplete(TemplateUse::Preview)) return false;
  RefreshStepMesh();
  RefreshBeltMesh();
  return true;
}

void LevelConveyor::RefreshStepMesh() {
  engine::Mesh& mesh = Generated(meshForVisualStep, GetName() + "_step");
  // Each refresh starts again from the source mesh, so shifts never add up and revertToOriginal
  // restores the modelled shape.
  EditableMesh copy(*originalMeshVisualStep);
  if (!revertToOriginal) {
    // The model is 1 m wide: each half moves out to its edge of the belt.
    const float shift = width / 2 - 0.5f;
    // Width 4 gives a shift of 1.5: x = 0.5 goes to 2 with u = 1, and -0.5 to -2 with u = 0. A
    // vertex at exactly 0 goes left. Below width 1 the halves move inwards.
    for (size_t i = 0; i < copy.vertices.size(); ++i) {
      Vector3& v = copy.vertices[i];
      v.x = v.x > 0 ? v.x + shift : v.x - shift;
      copy.uvs[i].x = (v.x + width / 2) * 0.25f;
    }
  }
  copy.ExportTo(mesh);
  stepFrontFilter()->SetSharedMesh(meshForVisualStep);
  stepBackFilter()->SetSharedMesh(meshForVisualStep);
}

void LevelConveyor::RefreshBeltMesh() {
  engine::Mesh& mesh = Generated(meshForVisualBelt, GetName() + "_belt");
  EditableMesh copy(*originalMeshVisualBelt);
  if (!revertToOriginal) {
    // Leaves half a metre at either end: length 4 gives 1.5, the z at which RefreshPartsLocation
    // puts the front step visual.
    const float halfRun = (length - 1) / 2;
    for (size_t i = 0; i < copy.vertices.size(); ++i) {
      Vector3& v = copy.vertices[i];
      // Only the signs of x and z count, so just the height survives. With width and length 4,
      // (0.3, 0, -0.2) becomes (2, 0, -1.5) with uv (1, 0). Heights down to -0.1 still count as
      // the top side.
      v.x = Sign(v.x) * width / 2;
      v.z = Sign(v.z) * halfRun;
      // u is anchored for a 4 m belt whatever the width; the underside runs v backwards.
      copy.uvs[i] = engine::Vector2((v.x + 2) * 0.25f, Sign(v.y + 0.1f) * (v.z + halfRun) * 0.25f);
    }
  }
  copy.ExportTo(mesh);
  beltFilter()->SetSharedMesh(meshForVisualBelt);
}

void LevelConveyor::RefreshPartsLocation() {
  Conveyor* part = conveyor();
  if (!part) return;
  const float w = width;
  const float l = length;
  const Vector3 one(1, 1, 1);
  const Vector3 mirrored(-1, 1, 1);
  // The solids keep the template's angles.
  Place(part->mainBody, Vector3(0, -0.36f, 0), Vector3(w, 0.72f, l - 0.66f));
  // For length 4 this step spans z = 1.45 to 2, flush with the end, and the main body reaches
  // 1.67, so they overlap by 0.22. The step's top is at y = 0.015, physicalStepHeight's default,
  // but does not follow that field.
  Place(part->frontStep, Vector3(0, -0.36f, l / 2 - 0.275f), Vector3(w + 0.06f, 0.75f, 0.55f));
  Place(part->backStep, Vector3(0, -0.36f, -l / 2 + 0.275f), Vector3(w + 0.06f, 0.75f, 0.55f));
  Place(part->visualBelt, Vector3(0, 0, 0), 0, one);
  Place(part->visualStepFront, Vector3(0, 0, l / 2 - 0.5f), 180, one);
  Place(part->visualStepBack, Vector3(0, 0, 0.5f - l / 2), 0, one);
  Place(part->visualLidFrontLeft, Vector3(-w / 2, 0, l / 2 - 0.5f), 180, one);
  // A half turn swaps left and right, so the mirrored lid is the right one in front and the left
  // one at the back.
  Place(part->visualLidFrontRight, Vector3(w / 2, 0, l / 2 - 0.5f), 180, mirrored);
  Place(part->visualLidBackLeft, Vector3(-w / 2, 0, 0.5f - l / 2), 0, mirrored);
  Place(part->visualLidBackRight, Vector3(w / 2, 0, 0.5f - l / 2), 0, one);
}

OrientedPoint LevelConveyor::GetSurfacePoint(int surfaceIndex,
                                             const engine::Vector2& relativePosition,
                                             engine::Space relativeTo) {
  const float h = physicalStepHeight;
  OrientedPoint centre;
  float w = 0;
  float ht = 0;
  switch (surfaceIndex) {
    case 0:
      centre = OrientedPoint(Vector3(0, h, -length / 2), LookAlong(Vector3(0, 0, 1)));
      w = width;
      break;
    case 1:
      centre = OrientedPoint(Vector3(0, h, length / 2), LookAlong(Vector3(0, 0, -1)));
      w = width;
      break;
    case 2:
      centre = OrientedPoint(Vector3(width / 2, 0, 0), LookAlong(Vector3(-1, 0, 0)));
      w = length;
      break;
    case 3:
      centre = OrientedPoint(Vector3(-width / 2, 0, 0), LookAlong(Vector3(1, 0, 0)));
      w = length;
      break;
    case 4:
      centre = OrientedPoint(Vector3(0, 0, 0), LookAlong(Vector3(0, -1, 0)));
      w = width;
      ht = length - 1;
      break;
    default:
      return InSpace(OrientedPoint::zero(), relativeTo);
  }
  return InSpace(RectanglePoint(centre, w, ht, relativePosition), relativeTo);
}

std::string LevelConveyor::MissingPiece() {
  // A missing source costs the level object first; naming the source says why.
  if (!originalMeshVisualStep) return "source mesh originalMeshVisualStep";
  if (!originalMeshVisualBelt) return "source mesh originalMeshVisualBelt";
  std::string missing = PlacedItem::MissingPiece();
  if (!missing.empty()) return missing;
  const Conveyor* part = conveyor();
  if (!part) return "Conveyor part on its level object";
  const std::pair<const char*, const engine::Ref<engine::GameObject>*> pieces[] = {
      {"mainBody", &part->mainBody},
      {"frontStep", &part->frontStep},
      {"backStep", &part->backStep},
      {"visualBelt", &part->visualBelt},
      {"visualStepFront", &part->visualStepFront},
      {"visualStepBack", &part->visualStepBack},
      {"visualLidFrontLeft", &part->visualLidFrontLeft},
      {"visualLidFrontRight", &part->visualLidFrontRight},
      {"visualLidBackLeft", &part->visualLidBackLeft},
      {"visualLidBackRight", &part->visualLidBackRight}};
  // Objects are checked before mesh filters, because the filter lookups start from these objects.
  for (const auto& [name, piece] : pieces) {
    if (!piece->Get()) return std::string(name) + " object on its Conveyor part";
  }
  for (const auto& [name, filter] :
       {std::pair{"visualBelt", beltFilter()}, std::pair{"visualStepFront", stepFrontFilter()},
        std::pair{"visualStepBack", stepBackFilter()}}) {
    if (!filter) return "mesh filter on the " + std::string(name) + " object of its Conveyor part";
  }
  return {};
}

void LevelConveyor::PrepareForGame() {
  // Without a part the bake of this item ends here. Otherwise 35 is cut to 20, and -3 stops the
  // belt rather than reversing it.
  Conveyor* part = BeginBake(BAKED_NAME, _conveyor);
  if (!part) return;
  // NaN settles at a stop too.
  part->speed = speed > 0 ? std::min(speed, MAX_SPEED) : 0.0f;
  for (const engine::Ref<engine::GameObject>* solid :
       {&part->mainBody, &part->frontStep, &part->backStep}) {
    engine::GameObject* object = solid->Get();
    object->SetLayer(Layers::TerrainDynamic);
    object->SetTag(std::string(GameCommon::LOW_COLLISION_TAG));
  }
  LevelItem::PrepareForGame();
}

}  // namespace game

/*
 * Keeps a guide curve on a level object and turns it into a sampled path at bake. Refresh names
 * the item, clears the level object's local transform and hands over the stored points;
 * PrepareForGame hands them over again, copies the sampling settings and starts the sampling.
 * HandCurvePoints serves both and needs a level object that passed TemplateComplete.
 */
#include "src/authoring/items/LevelCameraPath.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "src/authoring/AuthoringMode.h"
#include "src/level/Level.h"

namespace game {

void LevelCameraPath::Init() {
  // Outside authoring edit, or once the item is initialized, nothing runs, so a repeated Init does
  // not refresh again.
  if (!IsAuthoringEdit() || levelItemInitialized) return;
  canHaveLevelSetup = false;
  LevelItem::Init();
  Refresh();
}

void LevelCameraPath::RefreshLocation() {
  LevelItem::RefreshLocation();
  // Has to follow the base call, so that whatever rotation it left is replaced by the identity.
  GetTransform()->SetRotation(engine::Quat::IDENTITY);
}

void LevelCameraPath::Refresh() {
  LevelItem::Refresh();
  GetGameObject()->SetName(std::string(NAME_PREFIX) + std::to_string(instanceId));
  GetTransform()->SetAsFirstSibling();
  if (!TemplateComplete(TemplateUse::Preview)) return;
  engine::Transform* object = levelObject()->GetTransform();
  // With an identity local transform, a point in the level object's space has the same coordinates
  // in the item's space.
  object->SetLocalPosition(engine::Vector3(0, 0, 0));
  object->SetLocalRotation(engine::Quat::IDENTITY);
  object->SetLocalScale(engine::Vector3(1, 1, 1));
  HandCurvePoints();
}

OrientedPoint LevelCameraPath::GetSurfacePoint(int surfaceIndex,
                                               const engine::Vector2& relativePosition,
                                               engine::Space relativeTo) {
  (void)surfaceIndex;
  (void)relativePosition;
  // The surface index and relative position play no part; a request in any space but the world
  // gets the zero pose.
  if (relativeTo != engine::Space::World) return OrientedPoint::zero();
  return OrientedPoint(TransformPoint(engine::Vector3(0, 0, 0)), engine::Quat::IDENTITY);
}

void LevelCameraPath::HandCurvePoints() {
  if (curvePoints.empty()) return;
  CameraPath* path = cameraPath();
  engine::BezierCurveComponent* curve = path->curve.Get();
  // A curve already on the object is reused and one is added only if there is none; storing it in
  // the path spares the next call the search.
  if (!curve) {
    engine::GameObject* object = levelObject();
    curve = object->GetComponent<engine::BezierCurveComponent>();
    if (!curve) curve = object->AddComponent<engine::BezierCurveComponent>();
    path->curve = curve;
  }
  curve->points = curvePoints;
}

void LevelCameraPath::PrepareForGame() {
  if (!TemplateComplete(TemplateUse::Bake)) {
    AbandonBake();
    return;
  }
  CameraPath* path = cameraPath();
  HandCurvePoints();
  // The engine's id of the item, so that two paths of one level never share a name.
  if (!BeginBake(std::string(NAME_PREFIX) + std::to_string(GetInstanceID()))) return;
  // A plain reference: the path hears none of the level's events, it only gives it its samples.
  path->level = engine::Ref<Level>(BakedLevel());
  path->curveResolution = curveResolution;
  path->lengthResolution = lengthResolution;
  path->pointsStep = pointsStep;
  path->calculationRadius = calculationRadius;
  // Comes after the level, resolutions, step and radius are set, because the sampling works from
  // them.
  path->InitPointsPath();
  LevelItem::PrepareForGame();
}

}  // namespace game

/*
 * Scales a template ball to the chosen size, maps surface coordinates onto its sphere and bakes it
 * into a PushBall. Size is the diameter throughout: the preview uses it as scale, while the
 * surface and the mass use half of it as radius. The bake relies on the body and renderer that
 * MissingPiece asks for.
 */
#include "src/authoring/items/LevelPushBall.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "src/foundation/ObjectExtensions.h"
#include "src/foundation/SoundEmitterType.h"
#include "src/level/PushObject.h"
#include "src/level/SoundEmitter.h"

namespace game {
namespace {

// Rounding down, not toward zero, keeps negative input in range: -0.25 gives 0.75.
float Frac(float a) { return a - std::floor(a); }

}  // namespace

void LevelPushBall::Init() { LevelItem::Init(); }

void LevelPushBall::Refresh() {
  GetGameObject()->SetName(std::string(ITEM_PREFIX) + std::to_string(instanceId));
  if (TemplateComplete(TemplateUse::Preview)) {
    levelObject()->GetTransform()->SetLocalScale(engine::Vector3(size, size, size));
  }
  RefreshLocation();
}

std::string LevelPushBall::MissingPiece() {
  std::string missing = PlacedItem::MissingPiece();
  if (!missing.empty()) return missing;
  const engine::GameObject* object = levelObject();
  // The object is used unchecked, so the base check above has to come first.
  if (!object->GetComponent<engine::Rigidbody>()) return "Rigidbody on the level object";
  if (!object->GetComponent<engine::Renderer>()) return "renderer on the level object";
  return {};
}

engine::Vector2 LevelPushBall::GetSurfaceDefaultRelativePosition(int surfaceIndex) {
  (void)surfaceIndex;
  // With (0, 0) theta is pi, which is the bottom of the ball, looking up at the centre.
  return engine::Vector2(0, 0);
}

OrientedPoint LevelPushBall::GetSurfacePoint(int surfaceIndex,
                                             const engine::Vector2& relativePosition,
                                             engine::Space relativeTo) {
  (void)surfaceIndex;
  constexpr float PI = std::numbers::pi_v<float>;
  const float radius = size * 0.5f;
  // The quarter turn back puts x = 0 at -z: 0 - 0.25 + 1 = 0.75, or 270 degrees. At x = 0.25 the
  // sum is 1, which wraps to 0 degrees, the +x side.
  const float phi = 2 * PI * Frac(Frac(relativePosition.x) - 0.25f + 1);
  const float theta = PI * (1 - Frac(relativePosition.y));
  const engine::Vector3 position =
      radius * engine::Vector3(std::cos(phi) * std::sin(theta), std::cos(theta),
                               std::sin(phi) * std::sin(theta));
  const OrientedPoint local(position, LookAlong(-position));
  return InSpace(local, relativeTo);
}

void LevelPushBall::PrepareForGame() {
  if (!TemplateComplete(TemplateUse::Bake)) {
    AbandonBake();
    return;
  }
  engine::GameObject* object = levelObject();
  auto* part = ObjectExtensions::GetOrAddComponent_<PushBall>(*object);
  BindToLevel(*part);
  part->theRenderer = object->GetComponent<engine::Renderer>();
  object->SetName(std::string(BAKED_NAME));
  object->SetTag(std::string(TAG));
  MoveBeside(*object);
  AddSoundEmitter(*object, SoundEmitterType::PushBall);
  auto* body = object->GetComponent<engine::Rigidbody>();
  const float radius = size * 0.5f;
  // Volume times density: size 1 has radius 0.5 and a mass of about 1.31, and size 2 weighs eight
  // times as much.
  body->SetMass(4.0f / 3.0f * std::numbers::pi_v<float> * radius * radius * radius * density);
  body->SetMaxAngularVelocity(MAX_ANGULAR_VELOCITY);
  LevelItem::PrepareForGame();
}

}  // namespace game

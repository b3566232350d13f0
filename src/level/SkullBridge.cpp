/*
 * Runs a bridge that wears away under the ball. While the ball is in the trigger, the container's
 * LateUpdate finds the plank below the contact point and hits it, and the plank then plays its own
 * shrink and glow in Update. The same pass steers the head's eye rays and widens them by
 * plankScale. Init has to run before any of this, since it gives each plank its index, materials
 * and initial colours; a level reset relies on those and does not repeat it.
 */
#include "src/level/SkullBridge.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/math/Vec3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Ease.h"
#include "src/ball/Gameplay.h"
#include "src/ball/body/VantuTarget.h"
#include "src/foundation/Layers.h"

namespace game {

namespace {

const engine::Color OPAQUE_BLACK{0, 0, 0, 1};
const engine::Vector3 BALL_TO_CONTACT{0, -0.5f, 0};
constexpr float RAY_TARGET_LIFT = 0.3f;
// Share of the remaining distance the rays close per second: a 0.02 s frame covers 0.2 of it.
constexpr float RAY_FOLLOW_RATE = 10;
constexpr float GLOW_FADE_RATE = 5;

}  // namespace

// --- plank ---

void SkullBridgePlank::Init(int plankIndex) {
  index = plankIndex;
  engine::Renderer* renderer = theRenderer.Get();
  if (renderer) {
    // The plank tints clones, because writing to the shared materials would recolour everything
    // else that uses them. A missing slot leaves a null material, which the setters skip.
    const auto& shared = renderer->GetSharedMaterials();
    if (!shared.empty() && shared[0]) materialTop = shared[0]->Clone();
    if (shared.size() > 1 && shared[1]) materialSides = shared[1]->Clone();
    if (materialTop) initColorTop = materialTop->GetColor("_Color");
    if (materialSides) initColorSides = materialSides->GetColor("_Color");
    renderer->SetSharedMaterials({materialTop, materialSides});
  }
  scaleTo = scaleFrom = FULL_LENGTH;
  SetActualScale(FULL_LENGTH);
}

void SkullBridgePlank::SetActualScale(float scale) {
  const engine::Vector2 tiling{scale, 1};
  // Makes up a quarter tile for each unit of length lost: plank 1 at length 3 gets (4 - 3) * 0.25
  // + 0.5 = 0.75.
  const engine::Vector2 offset{(FULL_LENGTH - scale) * 0.25f + static_cast<float>(index % 2) * 0.5f,
                               0};
  for (engine::Material* material : {materialTop.get(), materialSides.get()}) {
    if (!material) continue;
    material->SetTextureScale("_MainTex", tiling);
    material->SetTextureOffset("_MainTex", offset);
  }
  GetTransform()->SetLocalScale({scale, 1, 1});
}

void SkullBridgePlank::SetShrinkTransition(float value) {
  const float eased =
      engine::Ease::Evaluate(engine::EaseType::OutCubic, std::clamp(value, 0.0f, 1.0f));
  // Most of the step comes early: halfway from 4 to 3 the eased fraction is 0.875, so the length
  // is already 3.125.
  SetActualScale(scaleFrom + (scaleTo - scaleFrom) * eased);
}

void SkullBridgePlank::Hit() {
  // Renewed even when the shrink is refused below, so a plank that is hit every frame stays lit
  // through its hold.
  currentTint = 1;
  // scaleTo is 0 from the fourth shrink on, and stopping there keeps the length from going
  // negative.
  if (shrinking || scaleTo <= 0.0001f) return;
  shrinking = true;
  scaleTo = scaleFrom - 1;
  shrinkTime = 0;
  SetShrinkTransition(0);
}

void SkullBridgePlank::SetColors(const engine::Color& top, const engine::Color& sides) {
  if (materialTop) materialTop->SetColor("_Color", top);
  if (materialSides) materialSides->SetColor("_Color", sides);
}

void SkullBridgePlank::Restore() {
  shrinking = false;
  shrinkTime = 0;
  currentTint = 0;
  scaleTo = scaleFrom = FULL_LENGTH;
  SetActualScale(FULL_LENGTH);
  SetColors(initColorTop, initColorSides);
  if (materialTop) materialTop->SetColor("_EmissionColor", OPAQUE_BLACK);
  // The last shrink switched the object off, so a plank that was gone must be switched on again.
  GetGameObject()->SetActive(true);
}

void SkullBridgePlank::Update() {
  const float dt = engine::Time::DeltaTime();
  if (shrinking) {
    shrinkTime += dt;
    // With the default timings the ease ends at 0.333 s and the clamped fraction then holds the
    // length until 1 s. Only after that can a hit start the next shrink.
    if (shrinkTime < shrinkInterval) {
      SetShrinkTransition(shrinkTime / shrinkDuration);
    } else {
      // Lands on the exact target even when the interval is shorter than the ease. The target
      // becomes the next start, so the lengths run 4, 3, 2, 1, 0.
      SetActualScale(scaleTo);
      shrinking = false;
      scaleFrom = scaleTo;
      SetColors(initColorTop, initColorSides);
      if (scaleFrom < 0.001f) {
        GetGameObject()->SetActive(false);
        return;
      }
    }
  }
  if (!materialTop) return;
  if (currentTint > 0.001f) {
    currentTint = std::clamp(currentTint - GLOW_FADE_RATE * dt, 0.0f, 1.0f);
    materialTop->SetColor("_Color", engine::Color::Lerp(initColorTop, tintColorTop, currentTint));
    materialTop->SetColor("_EmissionColor",
                          engine::Color::Lerp(OPAQUE_BLACK, tintColorTop, currentTint));
  } else {
    materialTop->SetColor("_EmissionColor", OPAQUE_BLACK);
  }
}

// --- head ---

void SkullBridgeHead::Update() {
  engine::Vector3 ball;
  const Gameplay* hub = Gameplay::Instance();
  const VantuTarget* target = hub ? hub->mainVantuTarget.Get() : nullptr;
  if (!target) return;
  ball = target->position;
  GetTransform()->LookAt(ball);
}

void SkullBridgeHead::SetRaysVisible(bool visible) {
  for (engine::LineRenderer* ray : {eyeRayL.Get(), eyeRayR.Get()}) {
    if (ray) ray->SetEnabled(visible);
  }
}

void SkullBridgeHead::SetRays(float spread, float length) {
  const float sides[2] = {-spread, spread};
  engine::LineRenderer* rays[2] = {eyeRayL.Get(), eyeRayR.Get()};
  for (int i = 0; i < 2; ++i) {
    if (!rays[i]) continue;
    // A line needs two points before its end can be moved. Only the last point is written, so the
    // earlier ones stay where they were set.
    if (rays[i]->GetPositionCount() < 2) rays[i]->SetPositionCount(2);
    rays[i]->SetPosition(rays[i]->GetPositionCount() - 1, {sides[i], 0, length});
  }
}

// --- bridge ---

bool SkullBridgeContainer::BallPosition(engine::Vector3& out) {
  const Gameplay* hub = Gameplay::Instance();
  const VantuTarget* target = hub ? hub->mainVantuTarget.Get() : nullptr;
  if (!target) return false;
  out = target->position;
  return true;
}

void SkullBridgeContainer::Start() {
  if (engine::Application::IsPlaying() && !engine::Application::IsAuthoringMode()) Init();
}

// Centres a plank in its slot: with the default step of 1.2, planks 0 and 1 sit at x 0.6 and 1.8.
// The jitter reaches 0.05 * 4 = 0.2 either way and is drawn anew on each call.
void SkullBridgeContainer::LayOut(SkullBridgePlank& plank, int plankIndex) {
  const float step = planksGap + plankWidth;
  const float jitter = engine::Random::Range(-HEIGHT_JITTER, HEIGHT_JITTER) * 4;
  engine::Transform* placed = plank.GetTransform();
  placed->SetLocalPosition({step * 0.5f + step * static_cast<float>(plankIndex), jitter, -0.125f});
  placed->SetLocalEulerAngles({0, 90, 90});
}

void SkullBridgeContainer::Init() {
  planksColliders.Clear();
  for (int i = 0; i < static_cast<int>(planks.size()); ++i) {
    SkullBridgePlank* plank = planks[i].Get();
    // An empty entry still takes up its slot, so the planks after it keep the index that PlankAt
    // computes.
    if (!plank) continue;
    plank->Init(i);
    LayOut(*plank, i);
    if (const engine::Collider* collider = plank->theCollider.Get()) {
      planksColliders.Insert(collider, plank);
    }
  }
  sphereEntered = false;
  UpdateSkullRays();
}

void SkullBridgeContainer::OnLevelReset() {
  for (const auto& plank : planks) {
    if (plank) plank->Restore();
  }
  plankScale = 3;
  // The ball is respawned after the reset: hitting the plank under where it stood would start a
  // restored plank shrinking at once. It counts as on the bridge again when it enters.
  sphereEntered = false;
  UpdateSkullRays();
}

bool SkullBridgeContainer::IsBall(const engine::Collider* other) const {
  if (!other) return false;
  const engine::Rigidbody* body = other->GetAttachedRigidbody();
  // A collider attached to a rigidbody is judged by the layer of the body's object, not by its
  // own.
  const engine::GameObject* object = body ? body->GetGameObject() : other->GetGameObject();
  return object->GetLayer() == Layers::VantuSphere;
}

void SkullBridgeContainer::OnTriggerEnter(engine::Collider* other) {
  if (!IsBall(other)) return;
  // Set before UpdateSkullRays, which would otherwise hide the rays and return without hitting a
  // plank.
  sphereEntered = true;
  engine::Vector3 ball;
  if (BallPosition(ball)) {
    raysTargetPosition = ball + BALL_TO_CONTACT + RAY_TARGET_LIFT * engine::Vec3::UP;
    // Starting the smoothed point on the target keeps the rays from sweeping in from where they
    // last pointed.
    raysTargetPositionCurr = raysTargetPosition;
  }
  UpdateSkullRays();
}

void SkullBridgeContainer::OnTriggerExit(engine::Collider* other) {
  if (!IsBall(other)) return;
  sphereEntered = false;
  UpdateSkullRays();
}

void SkullBridgeContainer::Update() {
  if (engine::Application::IsAuthoringMode()) EditorHelper();
}

void SkullBridgeContainer::LateUpdate() {
  if (sphereEntered) UpdateSkullRays();
}

SkullBridgePlank* SkullBridgeContainer::PlankAt(const engine::Vector3& worldPoint) const {
  const float x = GetTransform()->InverseTransformPoint(worldPoint).x;
  if (x <= 0) return nullptr;
  // Each slot holds a plank and half a gap on either side: at the default 1.2, x = 1.3 falls in
  // slot 1. A zero pitch gives infinity, which the range check rejects before the cast.
  const float slot = std::floor(x / (plankWidth + planksGap));
  if (slot < 0 || slot >= static_cast<float>(planks.size())) return nullptr;
  return planks[static_cast<size_t>(slot)].Get();
}

void SkullBridgeContainer::UpdateSkullRays() {
  SkullBridgeHead* head = skullBridgeHead.Get();
  engine::Vector3 ball;
  if (!sphereEntered || !BallPosition(ball)) {
    if (head) head->SetRaysVisible(false);
    return;
  }
  const engine::Vector3 contact = ball + BALL_TO_CONTACT;
  SkullBridgePlank* under = PlankAt(contact);
  if (under) {
    // Comes before the head is checked, so planks wear away on a bridge without a head too.
    under->Hit();
    raysTargetPosition = under->GetTransform()->GetPosition() + RAY_TARGET_LIFT * engine::Vec3::UP;
    // A length of 2.9 counts as 2, and the minimum keeps that value when the ball moves on to a
    // longer plank.
    plankScale = std::min(plankScale, std::floor(under->GetTransform()->GetLocalScale().x));
  } else {
    raysTargetPosition = contact + RAY_TARGET_LIFT * engine::Vec3::UP;
  }
  if (!head) return;
  // Clamped so that a frame longer than 0.1 s lands on the target instead of overshooting it.
  const float follow = std::clamp(RAY_FOLLOW_RATE * engine::Time::DeltaTime(), 0.0f, 1.0f);
  raysTargetPositionCurr = engine::Vec3::Lerp(raysTargetPositionCurr, raysTargetPosition, follow);
  engine::Transform* eyes = head->raycastPoint.Get();
  if (eyes) {
    eyes->LookAt(raysTargetPositionCurr);
    // plankScale 3 gives no spread, 2 gives 0.25, and 1 or 0 gives the full 0.5.
    const float spread = 0.5f * std::clamp(-0.5f * (plankScale - 3), 0.0f, 1.0f);
    // The rays are drawn in local space, so the world distance is divided by the scale: 6 at scale
    // 2 becomes 3. A zero scale keeps the plain distance.
    const float scale = eyes->GetLossyScale().x;
    const float distance = glm::length(raysTargetPositionCurr - eyes->GetPosition());
    head->SetRays(spread, scale != 0 ? distance / scale : distance);
  }
  // PlankAt still returns a plank that has shrunk away, so its inactive object is what hides the
  // rays over a gap.
  head->SetRaysVisible(under && under->GetGameObject()->IsActiveInHierarchy());
}

void SkullBridgeContainer::EditorHelper() {
  if (!engine::Application::IsAuthoringMode()) return;
  engine::Transform* own = GetTransform();
  if (!boxCollider) boxCollider = GetComponent<engine::BoxCollider>();
  if (!plank0 && own->GetChildCount() > 0) {
    plank0 = own->GetChild(0)->GetGameObject()->GetComponent<SkullBridgePlank>();
  }
  if (engine::BoxCollider* box = boxCollider.Get()) {
    box->SetCenter({bridgeLength * 0.5f, 0, -0.4f});
    box->SetSize({bridgeLength - planksGap, bridgeWidth, 1});
  }
  const float pitch = plankWidth + planksGap;
  const float planksForLength = std::floor(bridgeLength / pitch);
  // A zero pitch makes the quotient infinite or NaN, and both must be stopped before the cast to
  // int. The defaults give floor(10 / 1.2) = 8 planks.
  if (!(pitch > 0) || !std::isfinite(planksForLength) || planksForLength > MAX_PLANKS) {
    engine::Log::Error("[SkullBridgeContainer] " + GetGameObject()->GetName() +
                       ": no plank layout for length " + std::to_string(bridgeLength) +
                       " with planks of " + std::to_string(plankWidth) + " and gaps of " +
                       std::to_string(planksGap) + " (at most " + std::to_string(MAX_PLANKS) +
                       " planks)");
    return;
  }
  const int count = static_cast<int>(planksForLength);
  SkullBridgePlank* pattern = plank0.Get();
  // Every child counts as a plank here, and a rebuild destroys all of them except the pattern's
  // object.
  if (count >= 2 && pattern && count != own->GetChildCount()) {
    // Runs backwards because destroying a child shifts the indices of those after it.
    for (int i = own->GetChildCount() - 1; i >= 0; --i) {
      engine::GameObject* child = own->GetChild(i)->GetGameObject();
      if (child != pattern->GetGameObject()) engine::DestroyImmediate(child);
    }
    planks.clear();
    planks.emplace_back(pattern);
    for (int i = 1; i < count; ++i) {
      engine::GameObject* copy = engine::Instantiate(pattern->GetGameObject(), own);
      copy->SetName("Plank_" + std::string(i < 10 ? "0" : "") + std::to_string(i));
      planks.emplace_back(copy->GetComponent<SkullBridgePlank>());
    }
  }
  // Runs whether or not the planks were rebuilt, so every authoring update draws new jitter.
  for (int i = 0; i < static_cast<int>(planks.size()); ++i) {
    SkullBridgePlank* plank = planks[i].Get();
    if (!plank) continue;
    LayOut(*plank, i);
    if (!plank->theRenderer) plank->theRenderer = plank->GetComponent<engine::Renderer>();
    if (!plank->theCollider) plank->theCollider = plank->GetComponent<engine::Collider>();
  }
}

}  // namespace game

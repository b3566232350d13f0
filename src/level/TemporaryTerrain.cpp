/*
 * Runs a tile through touch, fade and disappearance, and back to solid. A collision calls
 * Activate, FixedUpdate counts passedTime and passes the remaining share to SetFade, and Disappear
 * ends the cycle. ResetActivation undoes it from any stage, whether called by a level reset or by
 * the two respawn events. The fade works on the material copies and starting colours gathered by
 * InitMaterials, which therefore has to run again whenever the renderer's materials are replaced.
 */
#include "src/level/TemporaryTerrain.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "src/ball/Gameplay.h"
#include "src/ball/body/GhostRespawnEvents.h"
#include "src/ball/body/TemporaryTerrainEvents.h"
#include "src/foundation/Layers.h"
#include "src/foundation/LevelTheme.h"

namespace game {

namespace {

// The rigidbody's object decides when there is one, so a collider on a child object counts by the
// layer of its body.
bool IsBallOrGhost(const engine::Collision& collision) {
  const engine::Rigidbody* body = collision.GetRigidbody();
  const engine::GameObject* other = body ? body->GetGameObject() : collision.GetGameObject();
  if (!other) return false;
  const int layer = other->GetLayer();
  return layer == Layers::VantuSphere || layer == Layers::VantuSphereGhost;
}

}  // namespace

void TemporaryTerrain::OnLevelInit() {
  theRenderer = GetComponent<engine::Renderer>();
  theCollider = GetComponent<engine::Collider>();
  InitMaterials();
  // Dropping earlier subscriptions first keeps a repeated init from resetting the tile twice per
  // respawn.
  Unsubscribe();
  Gameplay* found = Gameplay::Instance();
  if (!found) {
    engine::Log::Warning("TemporaryTerrain: no gameplay instance found");
    return;
  }
  hub = found;
  respawnToken = found->OnSphereRespawned.Add(this, [this] { ResetActivation(); });
  ghostToken = GhostRespawnEvents::OnGhostRespawned.Add(this, [this] { ResetActivation(); });
}

void TemporaryTerrain::OnLevelReset() { ResetActivation(); }

void TemporaryTerrain::OnLevelDestroy() { Unsubscribe(); }

void TemporaryTerrain::OnDestroy() {
  Unsubscribe();
  LevelPart::OnDestroy();
}

// The callbacks capture this tile, so they must be gone before it is. Clearing the hub and tokens
// leaves no stale link for a later call.
void TemporaryTerrain::Unsubscribe() {
  if (Gameplay* linked = hub.Get()) linked->OnSphereRespawned.Remove(respawnToken);
  GhostRespawnEvents::OnGhostRespawned.Remove(ghostToken);
  hub = nullptr;
  respawnToken = {};
  ghostToken = {};
}

void TemporaryTerrain::OnLevelThemeChanged(const std::shared_ptr<LevelTheme>& levelTheme) {
  const MaterialsTerrain* set = levelTheme ? levelTheme->terrainTemporary.get() : nullptr;
  if (engine::Renderer* renderer = theRenderer.Get(); renderer && set) {
    renderer->SetSharedMaterials({set->sides, set->topSides, set->top, set->bottom});
  }
  // Runs after the slots are set, so that copies and starting colours come from the new materials.
  InitMaterials();
}

void TemporaryTerrain::FixedUpdate() {
  if (!activated || disappeared) return;
  passedTime += engine::Time::FixedDeltaTime();
  // A fadeTime of zero or less goes straight to Disappear on the first step, so the division never
  // sees zero.
  if (fadeTime > passedTime) {
    SetFade(1 - passedTime / fadeTime);
  } else {
    Disappear();
  }
}

void TemporaryTerrain::OnCollisionEnter(const engine::Collision& collision) {
  if (activated || !IsBallOrGhost(collision)) return;
  Activate();
}

void TemporaryTerrain::Activate() {
  activated = true;
  disappeared = false;
  passedTime = 0;
}

void TemporaryTerrain::SetFade(float fadeValue) {
  if (!theRenderer || initialColors.empty()) return;
  // Maps 1 to 1 and 0 to 0.25. Halfway through a 2 second fade the value is 0.5, giving 0.625, and
  // a red of 1 becomes 0.28 + 0.72 * 0.625 = 0.73.
  const float saturation = 0.75f * fadeValue + 0.25f;
  const float mix = std::clamp(saturation, 0.0f, 1.0f);
  for (size_t i = 0; i < materials.size() && i < initialColors.size(); ++i) {
    engine::Material* material = materials[i].get();
    if (!material) continue;
    material->SetFloat("_Saturation", saturation);
    material->SetColor("_Color", finalColor + (initialColors[i] - finalColor) * mix);
  }
}

void TemporaryTerrain::Disappear() {
  disappeared = true;
  engine::Collider* collider = theCollider.Get();
  if (collider) collider->SetEnabled(false);
  if (engine::Renderer* renderer = theRenderer.Get()) renderer->SetEnabled(false);
  // Sent last, so listeners find the collider already off; it is null for a tile without one.
  TemporaryTerrainEvents::FireOnTemporaryTerrainDisappeared(collider);
}

void TemporaryTerrain::ResetActivation() {
  activated = false;
  disappeared = false;
  if (engine::Collider* collider = theCollider.Get()) collider->SetEnabled(true);
  if (engine::Renderer* renderer = theRenderer.Get()) renderer->SetEnabled(true);
  // A full fade value puts the starting colours back; passedTime can stay, as Activate zeroes it.
  SetFade(1);
}

void TemporaryTerrain::InitMaterials() {
  materials.clear();
  initialColors.clear();
  finalColor = FINAL_COLOR;
  engine::Renderer* renderer = theRenderer.Get();
  if (!renderer) return;
  // The renderer's own copies, so fading one tile leaves the theme's materials alone.
  renderer->GetMaterials();
  materials = renderer->GetSharedMaterials();
  for (const auto& material : materials) {
    // An empty slot still gets a colour, white, because SetFade pairs the two lists by index.
    initialColors.push_back(material ? material->GetColor("_Color") : engine::Color(1, 1, 1, 1));
  }
}

}  // namespace game

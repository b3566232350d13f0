/*
 * Keeps a checkpoint's light, particles and trigger in step with its activated flag, and turns a
 * separate marker towards the camera. SetActivated is the hub: it stores the flag, then drives the
 * trigger, the light and the three particle systems from it, and a level reset goes through it
 * too. The light can show a state only once TakeLedMaterial has stored the pad's own material
 * copy, so ShowLight does nothing before that.
 */
#include "src/level/Spawnpoint.h"

#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/render/Renderer.h"
#include "src/foundation/ColorUtils.h"
#include "src/foundation/LevelTheme.h"

namespace game {
namespace {

void Show(const engine::Ref<engine::ParticleSystem>& particles, bool shown) {
  engine::ParticleSystem* system = particles.Get();
  if (!system) return;
  system->GetGameObject()->SetActive(shown);
  if (shown) system->Play();
}

}  // namespace

void Spawnpoint::SetMaterials(const MaterialsSpawnpoint& materials) {
  engine::GameObject* pad = body.Get();
  engine::Renderer* renderer = pad ? pad->GetComponent<engine::Renderer>() : nullptr;
  if (!renderer) return;
  // Replacing the slots also drops the pad's own light copy. If none was taken yet, ledMaterial is
  // empty and taking it is left to Init.
  renderer->SetSharedMaterials({materials.main, materials.led});
  // The old copy is no longer drawn: the light shows its state on a copy of the new one.
  if (ledMaterial) {
    TakeLedMaterial();
    ShowLight();
  }
}

void Spawnpoint::Init() {
  if (body) TakeLedMaterial();
}

void Spawnpoint::TakeLedMaterial() {
  engine::GameObject* pad = body.Get();
  engine::Renderer* renderer = pad ? pad->GetComponent<engine::Renderer>() : nullptr;
  // The light sits in slot 1, so a renderer with fewer than two materials has none to take.
  if (!renderer || renderer->GetSharedMaterials().size() < 2) return;
  // This call comes first because it puts the pad's own copy in the slot; the list read after it
  // then yields that copy as a shared pointer. Read the other way round, colouring the light would
  // recolour the theme's material.
  if (!renderer->GetMaterial(1)) return;
  ledMaterial = renderer->GetSharedMaterials()[1];
}

void Spawnpoint::ShowLight() {
  if (!ledMaterial) return;
  const auto color = ColorUtils::FromHex(activated ? ACTIVATED_COLOR : NOT_ACTIVATED_COLOR);
  if (color) ledMaterial->SetColor("_Color", *color);
}

void Spawnpoint::EnablePhysics(bool state) {
  if (engine::Collider* trigger = triggerCollider.Get()) trigger->SetEnabled(state);
}

void Spawnpoint::SetActivated(bool state) {
  activated = state;
  // The trigger is on exactly when the pad is not activated, so the reset's SetActivated(false)
  // also arms it again.
  EnablePhysics(!state);
  ShowLight();
  Show(particlesOnRay, state);
  Show(particlesOnSparkle, state);
  Show(particlesOffSparkle, !state);
}

void Spawnpoint::OnLevelInit() { Init(); }

void Spawnpoint::OnLevelReset() {
  SetActivated(false);
  const std::string name = "Spawnpoint " + std::to_string(spawnpointNumber);
  GetGameObject()->SetName(name);
  if (engine::Collider* trigger = triggerCollider.Get()) {
    trigger->GetGameObject()->SetName("Trigger " + name);
  }
}

void Spawnpoint::OnLevelEnablePhysics(bool state) { EnablePhysics(state); }

void Spawnpoint::OnLevelThemeChanged(const std::shared_ptr<LevelTheme>& levelTheme) {
  if (levelTheme && levelTheme->spawnpoint) SetMaterials(*levelTheme->spawnpoint);
}

void SpawnpointNoNet::LateUpdate() {
  const Spawnpoint* followed = spawnpoint.Get();
  if (!followed) return;
  engine::Transform* own = GetTransform();
  own->SetLocalPosition(followed->GetTransform()->TransformPoint(spawnpointPositionOffset));
  if (const engine::Camera* camera = theCamera.Get()) {
    const engine::Vector3 away = own->GetPosition() - camera->GetTransform()->GetPosition();
    // A marker at the camera's own position has no direction to look in and keeps its last
    // rotation. The vector runs from camera to marker, so the marker's forward points away from
    // the viewer.
    if (glm::length(away) > 1e-6f) own->SetLocalRotation(engine::Quat::LookRotation(away));
  }
}

}  // namespace game

/*
 * Cycles a renderer through a list of materials at a fixed interval while switched on.
 */
#include "src/level/GateChristmassLightShow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

engine::Renderer* GateChristmassLightShow::TheRenderer() {
  if (!theRenderer) theRenderer = GetGameObject()->GetComponent<engine::Renderer>();
  return theRenderer.Get();
}

// A missing renderer or an empty material slot leaves the current look in place.
void GateChristmassLightShow::Show(const std::shared_ptr<engine::Material>& material) {
  engine::Renderer* renderer = TheRenderer();
  if (renderer && material) renderer->SetSharedMaterial(material);
}

void GateChristmassLightShow::Awake() { TheRenderer(); }

void GateChristmassLightShow::SetActive(bool state) {
  isActive = state;
  if (!state) {
    Show(defaultMaterial);
    return;
  }
  if (!materials.empty()) Show(materials.back());
  // One before the first, so the next change shows index 0. With three materials the order is 2,
  // then 0, 1, 2, 0.
  currentMaterialIndex = -1;
  lastChangeTime = engine::Time::GameTime();
}

void GateChristmassLightShow::Update() {
  if (!isActive || materials.empty()) return;
  const float now = engine::Time::GameTime();
  if (now - lastChangeTime < changeInterval) return;
  // Counts from this frame, so a long frame causes one change rather than several.
  lastChangeTime = now;
  currentMaterialIndex = (currentMaterialIndex + 1) % static_cast<int32_t>(materials.size());
  Show(materials[static_cast<size_t>(currentMaterialIndex)]);
}

}  // namespace game

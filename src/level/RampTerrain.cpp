/*
 * Runs a per-frame routine that moves a texture offset on a private copy of a renderer's material.
 * Each pass first lets PrepareMaterials check which material the renderer holds, then scrolls only
 * if that one has the property.
 */
#include "src/level/RampTerrain.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void RampTerrain::OnEnable() {
  // Without this, a second enable could leave two loops moving the same offset.
  StopRoutine(animation);
  animation = StartRoutine(Animation());
}

engine::Routine RampTerrain::Animation() {
  co_await engine::NextFrame{};
  while (true) {
    PrepareMaterials();
    if (topMaterialIsValid && topMaterial) {
      offset.y -= speed * engine::Time::DeltaTime();
      // Wraps into 0..1: 0.01 less a step of 0.03 gives -0.02, which becomes 0.98.
      if (offset.y < 0) offset.y += 1;
      topMaterial->SetTextureOffset(propertyName, offset);
    }
    co_await engine::NextFrame{};
  }
}

void RampTerrain::PrepareMaterials() {
  engine::Renderer* target = renderer.Get();
  const std::shared_ptr<engine::Material> current =
      target && target->GetSharedMaterials().size() > TOP_SLOT
          ? target->GetSharedMaterials()[TOP_SLOT]
          : nullptr;
  if (!current) {
    // Nothing to scroll: a terrain without its top slot is content at fault.
    topMaterial = nullptr;
    topMaterialIsValid = false;
    if (!missingSlotReported) {
      missingSlotReported = true;
      engine::Log::Warning("[RampTerrain] " + GetGameObject()->GetName() +
                           ": no renderer with a top material to scroll");
    }
    return;
  }
  if (topMaterial == current) return;
  topMaterialIsValid = current->HasProperty(propertyName);
  if (!topMaterialIsValid) {
    // Remembering the unsuitable material lets the comparison above end later passes early.
    topMaterial = current;
    return;
  }
  topMaterial = current->Clone();
  std::vector<std::shared_ptr<engine::Material>> materials = target->GetSharedMaterials();
  // With the copy in the renderer's slot, the next pass finds it as current and does not clone
  // again.
  materials[TOP_SLOT] = topMaterial;
  target->SetSharedMaterials(std::move(materials));
  offset = topMaterial->GetTextureOffset(propertyName);
}

}  // namespace game

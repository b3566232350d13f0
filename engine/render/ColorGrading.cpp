#include "engine/render/ColorGrading.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace engine {

void ColorGrading::OnEnable() { Apply(); }

void ColorGrading::OnDisable() { Release(); }

void ColorGrading::OnDestroy() { Release(); }

void ColorGrading::SetLookupTable(std::shared_ptr<Texture2D> table) {
  lookupTable = std::move(table);
  Apply();
}

void ColorGrading::SetBlend(float value) {
  blend = std::clamp(value, 0.0f, 1.0f);
  Apply();
}

void ColorGrading::Apply() {
  if (!IsActiveAndEnabled()) return;
  Camera* camera = GetComponent<Camera>();
  if (!camera) return;
  camera->colorGradingLut = lookupTable;
  // The camera counts how much of the table shows; the filter counts how much it fades away.
  camera->colorGradingContribution = 1 - blend;
}

void ColorGrading::Release() {
  Camera* camera = GetComponent<Camera>();
  if (!camera || camera->colorGradingLut != lookupTable) return;
  camera->colorGradingLut = nullptr;
  camera->colorGradingContribution = 1;
}

}  // namespace engine

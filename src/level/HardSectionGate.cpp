/*
 * Drives a gate's glow from a looping tween. OnEnable prepares a private body material once, then
 * starts a rise and a fall that both feed SetIntensity, the one place that changes line widths and
 * colour. OnDisable ends the loop, and the next enable builds a new one.
 */
#include "src/level/HardSectionGate.h"

#include <algorithm>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/tween/Tweens.h"
#include "src/foundation/ColorUtils.h"

namespace game {
namespace {
const std::string TAG = "[HardSectionGate] ";
}

// The material and the tween are left out on purpose: a shared material would tint both gates, and
// the tween's setters capture the gate that made it.
HardSectionGate::HardSectionGate(const HardSectionGate& other)
    : engine::Component(other),
      theRenderer(other.theRenderer),
      light1(other.light1),
      light2(other.light2),
      light3(other.light3) {}

void HardSectionGate::OnEnable() {
  if (!materialBodyLight) {
    if (engine::Renderer* body = theRenderer.Get()) {
      std::vector<std::shared_ptr<engine::Material>> materials = body->GetSharedMaterials();
      if (materials.size() > BODY_LIGHT_MATERIAL && materials[BODY_LIGHT_MATERIAL]) {
        materialBodyLight = materials[BODY_LIGHT_MATERIAL]->Clone();
        // The clone must go back into the renderer's list, otherwise the pulse would colour a
        // material that nothing draws.
        materials[BODY_LIGHT_MATERIAL] = materialBodyLight;
        body->SetSharedMaterials(std::move(materials));
      } else {
        engine::Log::Error(TAG + GetGameObject()->GetName() +
                           ": the body has no light material; only the lines pulse");
      }
    }
  }
  // Without this, a second enable would leave two loops writing the intensity.
  KillLights();
  // Constant start values: every loop rises from dark and falls from lit, whatever was shown.
  engine::Tween rise =
      engine::Tweens::To([] { return 0.0f; }, [this](const float& v) { SetIntensity(v); }, 1.0f,
                         PULSE_SECONDS)
          .SetEase(engine::EaseType::InCubic);
  // The fall starts at the 1 where the rise ended. Halfway through either part the eased value is
  // 0.125, a line width of 1.1875, so the gate is bright only briefly around the peak.
  engine::Tween fall =
      engine::Tweens::To([] { return 1.0f; }, [this](const float& v) { SetIntensity(v); }, 0.0f,
                         PULSE_SECONDS)
          .SetEase(engine::EaseType::OutCubic);
  engine::Sequence pulse = engine::Tweens::CreateSequence();
  pulse.Append(rise).Append(fall);
  pulse.SetLoops(-1, engine::LoopType::Restart).SetTarget(this);
  aniLights = pulse;
}

void HardSectionGate::OnDisable() { KillLights(); }

void HardSectionGate::KillLights() {
  if (aniLights) aniLights->Kill();
  aniLights.reset();
}

void HardSectionGate::SetIntensity(float value) {
  intensity = std::clamp(value, 0.0f, 1.0f);
  const float width = LINE_WIDTH_DARK + LINE_WIDTH_GROWTH * intensity;
  for (const auto& line : {light1, light2, light3}) {
    if (engine::LineRenderer* renderer = line.Get()) renderer->SetWidth(width, width);
  }
  if (!materialBodyLight) return;
  static const engine::Color dark = *ColorUtils::FromHex(COLOR_DARK);
  static const engine::Color lit = *ColorUtils::FromHex(COLOR_LIT);
  materialBodyLight->SetColor(COLOR_PROPERTY, engine::Color::Lerp(dark, lit, intensity));
}

}  // namespace game

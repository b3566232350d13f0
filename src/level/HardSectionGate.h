#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/effects/LineRenderer.h"
#include "engine/json/Field.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Material.h"
#include "engine/tween/Sequence.h"

namespace game {

// The glowing gate at the start of a hardcore detour: while enabled its body light and its three
// light lines pulse, up in 0.3 s and down in 0.3 s, endlessly.
class HardSectionGate : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "HardSectionGate";
  static constexpr float PULSE_SECONDS = 0.3f;
  static constexpr std::string_view COLOR_PROPERTY = "_Color";
  // The body light's colour dark and lit, as hexadecimal RGB.
  static constexpr std::string_view COLOR_DARK = "B1320C";
  static constexpr std::string_view COLOR_LIT = "E0A771";
  static constexpr float LINE_WIDTH_DARK = 1;
  static constexpr float LINE_WIDTH_GROWTH = 1.5f;
  // The body light is the renderer's second material.
  static constexpr size_t BODY_LIGHT_MATERIAL = 1;

  engine::Ref<engine::Renderer> theRenderer;
  engine::Ref<engine::LineRenderer> light1;
  engine::Ref<engine::LineRenderer> light2;
  engine::Ref<engine::LineRenderer> light3;
  // Copied from the body on the first enable, so each gate glows on its own.
  std::shared_ptr<engine::Material> materialBodyLight;
  std::optional<engine::Sequence> aniLights;

  HardSectionGate() = default;
  // A copy glows with a material and a pulse of its own.
  HardSectionGate(const HardSectionGate& other);

  void OnEnable() override;
  void OnDisable() override;
  // Clamped to [0, 1]: line widths 1 + 1.5 v, the body light blended from dark to lit.
  void SetIntensity(float value);
  float Intensity() const { return intensity; }

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("theRenderer", &HardSectionGate::theRenderer),
                           engine::Field("light1", &HardSectionGate::light1),
                           engine::Field("light2", &HardSectionGate::light2),
                           engine::Field("light3", &HardSectionGate::light3));
  }

 private:
  void KillLights();

  float intensity = 0;
};

}  // namespace game

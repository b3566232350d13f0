#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Material.h"

namespace game {

// The police skin's lamp: bursts of red and blue strobes, a pause, a run of slow red-blue
// alternations, another pause, over and over; with `randomize` the pauses and the run lengths
// are drawn anew each time from the global generator. Runs on game time.
class SphereCopLights : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "SphereCopLights";

  engine::Ref<engine::Renderer> theRenderer;
  std::shared_ptr<engine::Material> materialRed;
  std::shared_ptr<engine::Material> materialBlue;
  std::shared_ptr<engine::Material> materialOff;
  float intervalStrobe = 0.04f;
  float intervalNormal = 0.25f;
  std::vector<std::shared_ptr<engine::Material>> materialSequenceStrobe;
  int32_t strobesRepetitions = 3;
  int32_t normalRepetitions = 6;
  float pause1 = 1;
  float pause2 = 1;
  bool randomize = true;
  float lastTime = 0;
  int32_t currentIdx = 0;
  // 0 strobe, 1 pause, 2 alternate, 3 pause.
  int32_t currentPlay = 0;
  int32_t currentRepetition = 0;

  void Start() override;
  void Update() override;

  // The material the lamp shows now.
  std::shared_ptr<engine::Material> Shown() const { return shown; }

  static constexpr auto Fields() {
    return std::make_tuple(
        engine::Field("theRenderer", &SphereCopLights::theRenderer),
        engine::Field("intervalStrobe", &SphereCopLights::intervalStrobe),
        engine::Field("intervalNormal", &SphereCopLights::intervalNormal),
        engine::Field("strobesRepetitions", &SphereCopLights::strobesRepetitions),
        engine::Field("normalRepetitions", &SphereCopLights::normalRepetitions),
        engine::Field("pause1", &SphereCopLights::pause1),
        engine::Field("pause2", &SphereCopLights::pause2),
        engine::Field("randomize", &SphereCopLights::randomize));
  }

 private:
  void Show(const std::shared_ptr<engine::Material>& material);
  void GoTo(int32_t phase);

  std::shared_ptr<engine::Material> shown;
};

}  // namespace game

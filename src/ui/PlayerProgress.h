#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/ui/Slider.h"
#include "src/ui/WorldAnchoredMarker.h"

namespace game {

// The power-bomb timer bar over a ball: 1.2 units above it, shown only while the ball holds a
// bomb and its point is on the canvas.
class PlayerProgress : public WorldAnchoredMarker {
 public:
  static constexpr std::string_view TYPE_NAME = "PlayerProgress";
  static constexpr float HEIGHT_ABOVE = 1.2f;

  engine::Ref<engine::Slider> slider;

  void SetSliderValue(float value);

  void Update() override;

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("_rectTransform", &PlayerProgress::_rectTransform),
                           engine::Field("slider", &PlayerProgress::slider),
                           engine::Field("theCamera", &PlayerProgress::theCamera),
                           engine::Field("vantuTarget", &PlayerProgress::vantuTarget),
                           engine::Field("vantuTargetPlayer", &PlayerProgress::vantuTargetPlayer));
  }

 protected:
  void ShowSlider(bool state);
  std::string_view Tag() const override { return TYPE_NAME; }
};

}  // namespace game

#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace game {

// Switches the image on its object on and off every `blinkInterval` seconds of game time, so a
// paused game holds it. Enabling the object starts with the image shown.
class BlinkImage : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "BlinkImage";

  float blinkInterval = 0;
  engine::Ref<engine::Image> image;
  float lastBlinkTime = 0;

  void OnEnable() override;
  void Update() override;

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("blinkInterval", &BlinkImage::blinkInterval));
  }
};

// The same for the text label on its object.
class BlinkText : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "BlinkText";

  float blinkInterval = 0.5f;
  engine::Ref<engine::Label> target;
  float lastBlinkTime = 0;

  void OnEnable() override;
  void Update() override;

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("blinkInterval", &BlinkText::blinkInterval));
  }
};

}  // namespace game

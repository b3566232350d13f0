#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace game {

// A row of dots (the images of its children) lit one after the other, one step every `interval`
// seconds of real time, so it moves through pauses and ads alike. With `allOff` the cycle has a
// step with no dot lit: with three dots 0, 1, 2, none, 0 ...
class LoadingDots : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "LoadingDots";

  engine::Color colorOff{0.5f, 0.5f, 0.5f, 1};
  engine::Color colorOn{1, 1, 1, 1};
  float sizeOff = 30;
  float sizeOn = 35;
  float interval = 1;
  bool allOff = true;
  std::vector<engine::Ref<engine::Image>> dots;
  int dotsCount = 0;
  int dotOn = -1;
  float lastTime = -999;

  void OnEnable() override;
  void Start() override;
  void Update() override;

  void UpdateDots();

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("colorOff", &LoadingDots::colorOff),
                           engine::Field("colorOn", &LoadingDots::colorOn),
                           engine::Field("sizeOff", &LoadingDots::sizeOff),
                           engine::Field("sizeOn", &LoadingDots::sizeOn),
                           engine::Field("interval", &LoadingDots::interval),
                           engine::Field("allOff", &LoadingDots::allOff));
  }
};

// A label that reads the prefix and then one to three " ." in turn, a step every `interval`
// seconds of unscaled time.
class LoadingDotsText : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "LoadingDotsText";

  engine::Ref<engine::Label> label;
  float interval = 0.2f;
  std::string prefix;
  float lastUpdate = 0;
  int dots = 0;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  void UpdateLabel();

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("interval", &LoadingDotsText::interval),
                           engine::Field("prefix", &LoadingDotsText::prefix));
  }
};

}  // namespace game

#pragma once

#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"

namespace game {

// Cycles the image on its object through `sprites` at `fps` frames a second of unscaled time, so
// it keeps moving while the game is paused; never more than one frame change per engine frame.
class SpritesheetAnimation : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "SpritesheetAnimation";

  int fps = 8;
  std::vector<std::shared_ptr<engine::Sprite>> sprites;
  engine::Ref<engine::Image> target;
  int currentSprite = 0;
  float frameTime = 0;

  void Awake() override;
  void Update() override;

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("fps", &SpritesheetAnimation::fps),
                           engine::Field("sprites", &SpritesheetAnimation::sprites),
                           engine::Field("currentSprite", &SpritesheetAnimation::currentSprite));
  }

 private:
  void ShowCurrent();
};

}  // namespace game

#pragma once

#include <memory>
#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"
#include "src/ui/UIButton.h"

namespace game {

// A switch drawn with one of two sprites. A click does not flip it: the owner shows the setting
// it holds with SetToggle (the sound and music switches).
class UIButtonToggle : public UIButton {
 public:
  static constexpr std::string_view TYPE_NAME = "UIButtonToggle";

  engine::Ref<engine::Image> image;
  std::shared_ptr<engine::Sprite> spriteOn;
  std::shared_ptr<engine::Sprite> spriteOff;

  void SetToggle(bool isOn);

  static constexpr auto Fields() {
    return std::tuple_cat(UIButton::Fields(),
                          std::make_tuple(engine::Field("image", &UIButtonToggle::image),
                                          engine::Field("spriteOn", &UIButtonToggle::spriteOn),
                                          engine::Field("spriteOff", &UIButtonToggle::spriteOff)));
  }
};

}  // namespace game

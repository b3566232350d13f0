#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace game {

// A layout-time aid: while a layout is being authored, keeps a sliced image's pixels-per-unit
// multiplier at its sprite's height over the image's height, so the borders keep their look as
// the rectangle is resized. In play it removes itself, leaving the multiplier the layout saved.
class PixelPerUnitSetter : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "PixelPerUnitSetter";

  engine::Image* image();
  void Awake() override;
  void Update() override;

  // Play is a running engine outside the authoring tools.
  static bool InPlay();

 private:
  engine::Ref<engine::Image> _image;
};

}  // namespace game

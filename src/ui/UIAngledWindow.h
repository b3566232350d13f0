#pragma once

#include <memory>
#include <string_view>
#include <tuple>

#include "engine/json/Field.h"
#include "engine/math/Color.h"
#include "engine/resources/Material.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Texture2D.h"
#include "engine/ui/Image.h"

namespace game {

// A window background: a picture with an optional tiled pattern over it and a mask, drawn by a
// material of its own made from the "UI/Angled Window" shader. Unlike the bars it passes its
// parameters as material properties, pushed on its first frame and on every Refresh only, so a
// later change of its size shows after the next Refresh.
class UIAngledWindow : public engine::Image {
 public:
  static constexpr std::string_view TYPE_NAME = "UIAngledWindow";
  static constexpr std::string_view SHADER = "UI/Angled Window";
  // Pattern repeats per rectangle width, counted in pattern widths at one pixel per unit.
  static constexpr float patternTilling = 2;

  std::shared_ptr<engine::Sprite> backgroundTexture;
  std::shared_ptr<engine::Texture2D> patternTexture;
  // Pattern pixels of this colour leave the picture untouched.
  engine::Color patternIgnoreColor{1, 1, 1, 1};
  std::shared_ptr<engine::Texture2D> maskTexture;
  std::shared_ptr<engine::Material> theMaterial;

  void Start() override;

  void Init();
  void SetValues();
  void Refresh();

  static constexpr auto Fields() {
    return std::tuple_cat(
        engine::Image::Fields(),
        std::make_tuple(engine::Field("backgroundTexture", &UIAngledWindow::backgroundTexture),
                        engine::Field("patternTexture", &UIAngledWindow::patternTexture),
                        engine::Field("patternIgnoreColor", &UIAngledWindow::patternIgnoreColor),
                        engine::Field("maskTexture", &UIAngledWindow::maskTexture),
                        engine::Field("theMaterial", &UIAngledWindow::theMaterial)));
  }
};

}  // namespace game

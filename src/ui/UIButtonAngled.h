#pragma once

#include <array>
#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/ui/Image.h"
#include "src/ui/UIAngledImage.h"
#include "src/ui/UIButton.h"

namespace game {

// A slanted button in one of three colour styles and three heights. Its sprite is drawn at a
// fixed 91 x 102 and scaled down to the chosen height; changing the height keeps the width seen
// on screen. All of its own layout runs through Refresh, which templates are built with.
class UIButtonAngled : public UIButton {
 public:
  static constexpr std::string_view TYPE_NAME = "UIButtonAngled";

  enum class Style { Default = 0, Primary = 1, Disabled = 2 };
  enum class VerticalSize { Small = 0, Medium = 1, Big = 2 };

  static constexpr float spriteWidth = 91;
  static constexpr float spriteHeight = 102;

  engine::Ref<UIAngledImage> angledImage;
  // The button's own image, found by Init.
  engine::Ref<engine::Image> image;
  Style style = Style::Default;
  VerticalSize verticalSize = VerticalSize::Medium;
  // Heights seen on screen, by size.
  std::array<float, 3> heights{36, 42, 58};
  // The vertical scale last applied.
  float oldScale = 1;

  UIButtonAngled() = default;
  UIButtonAngled(const UIButtonAngled& other);

  // The fill colour of each style (opaque); white for anything else.
  static engine::Color StyleColor(Style style);

  void Init() override;
  void Refresh() override;

  // The height of the chosen size: the argument is not consulted.
  virtual float GetHeight(VerticalSize size);
  virtual float GetTotalWidth();
  virtual void RefreshStyle();

  // No press tint (the style colours are the state), and a second click sound.
  void ConfigureButton();
  // Scales the sprite to the chosen height, widening the rectangle so the width on screen stays
  // (never narrower than the sprite).
  void RefreshVerticalSize();

  static constexpr auto Fields() {
    return std::tuple_cat(
        UIButton::Fields(),
        std::make_tuple(engine::Field("angledImage", &UIButtonAngled::angledImage),
                        engine::Field("style", &UIButtonAngled::style),
                        engine::Field("verticalSize", &UIButtonAngled::verticalSize),
                        engine::Field("oldScale", &UIButtonAngled::oldScale)));
  }

 private:
  void RaiseClicked();
};

}  // namespace game

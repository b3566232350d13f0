#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Font.h"
#include "src/ui/UIButtonAngled.h"

namespace engine {
class Component;
class Image;
class Label;
}  // namespace engine

namespace game {

class UIAngledProgress;
class UIButton;
class UIButtonShine;
class UIButtonToggle;

// The game's one look, read by every screen and template instead of colours and sizes of their
// own: the palette, the caption font and its outline, the rounded panel and pill pictures of the
// interface atlas, and the smallest area a finger can hit. Layouts are made for a portrait phone
// at the 1080 x 1920 reference; every size here is in reference units.
class UIStyle {
 public:
  UIStyle() = delete;

  static constexpr float REFERENCE_WIDTH = 1080;
  static constexpr float REFERENCE_HEIGHT = 1920;
  // Every tap area is at least this wide and high, whatever its picture.
  static constexpr float MIN_TOUCH_TARGET = 120;

  // Palette. The angled buttons' styles: call to action, confirm, unavailable.
  static constexpr engine::Color ANGLED_DEFAULT{250 / 255.0f, 70 / 255.0f, 16 / 255.0f, 1};
  static constexpr engine::Color ANGLED_PRIMARY{0, 198 / 255.0f, 25 / 255.0f, 1};
  static constexpr engine::Color ANGLED_DISABLED{184 / 255.0f, 184 / 255.0f, 184 / 255.0f, 1};
  // A background that cannot be used now.
  static constexpr engine::Color NOT_INTERACTABLE{170 / 255.0f, 170 / 255.0f, 170 / 255.0f, 1};
  // Titles of bonus levels and the side modes' "GO!".
  static constexpr engine::Color EMPHASIS{1, 235 / 255.0f, 4 / 255.0f, 1};
  static constexpr engine::Color WARNING{1, 0, 0, 1};
  static constexpr engine::Color CAPTION{1, 1, 1, 1};
  static constexpr engine::Color CAPTION_OUTLINE{0.08f, 0.09f, 0.16f, 1};
  static constexpr engine::Color PANEL{1, 1, 1, 1};

  // Caption sizes.
  static constexpr int TITLE_SIZE = 64;
  static constexpr int BUTTON_SIZE = 44;
  static constexpr int BODY_SIZE = 40;
  static constexpr int SMALL_SIZE = 32;
  // The outline's offset grows with the caption, so small and large text look alike.
  static constexpr float OUTLINE_PER_SIZE = 1.0f / 16.0f;

  // DejaVu Sans; captions use its bold face. Null when the fonts are missing (labels then draw
  // nothing; the game goes on).
  static std::shared_ptr<engine::Font> CaptionFont();
  static constexpr engine::FontStyle CAPTION_STYLE = engine::FontStyle::Bold;
  // Sliced pictures of the interface atlas, white so an image colour tints them.
  static std::shared_ptr<engine::Sprite> PanelSprite();
  static std::shared_ptr<engine::Sprite> PillSprite();

  // A white bold caption with the dark outline, centred in its rectangle.
  static void Caption(engine::Label& label, int fontSize);
  // A rounded panel or pill picture in the given colour.
  static void Panel(engine::Image& image, const engine::Color& color = PANEL);
  static void Pill(engine::Image& image, const engine::Color& color = PANEL);

  // The visible size grown to the touch target where it is smaller.
  static engine::Vector2 TouchTargetSize(const engine::Vector2& visible);
  // Gives the button a hit area of at least the touch target on the canvas, centred on it and
  // behind everything it draws: its hotspot, made (invisible) when it has none. The button's own
  // scale is taken into account. The hotspot keeps that size through later layouts of the button
  // (its autosizing is turned off); fit again after changing the button's size.
  static void FitTouchTarget(UIButton& button);

  // Parts built in the look, for templates made in code. Each is a new object centred in
  // `parent`, sized in the parent's units, laid out, captioned and given its touch target; the
  // caller places it through its rectangle.
  //
  // A slanted button `width` wide on screen at the chosen height, its caption 0.6 of the height.
  static UIButtonAngled* AngledButton(engine::Component& parent, const std::string& name,
                                      const std::string& caption, UIButtonAngled::Style style,
                                      UIButtonAngled::VerticalSize size, float width);
  // A rounded button of the given colour whose face bobs and whose stripe sweeps.
  static UIButtonShine* ShineButton(engine::Component& parent, const std::string& name,
                                    const std::string& caption, engine::Vector2 size,
                                    const engine::Color& color = ANGLED_PRIMARY);
  // A two-sprite switch showing `isOn`.
  static UIButtonToggle* Toggle(engine::Component& parent, const std::string& name,
                                std::shared_ptr<engine::Sprite> spriteOn,
                                std::shared_ptr<engine::Sprite> spriteOff, engine::Vector2 size,
                                bool isOn);
  // A progress bar filled to `fill` in `fillColor` over a dark grey.
  static UIAngledProgress* ProgressBar(engine::Component& parent, const std::string& name,
                                       engine::Vector2 size, float fill,
                                       const engine::Color& fillColor = ANGLED_PRIMARY);

  static constexpr float CAPTION_SHARE_OF_HEIGHT = 0.6f;
  static constexpr engine::Color BAR_BACKGROUND{0.16f, 0.17f, 0.22f, 1};
  // The shine stripe: a quarter of the button wide, see-through white.
  static constexpr engine::Color SHINE{1, 1, 1, 0.35f};
};

}  // namespace game

/*
 * Builds interface parts in code and gives labels, images and tap areas their shared look. The
 * builders start from Part, a new centred rectangle under the given parent, add components to it,
 * fill in their fields and return the main one. Both captioned buttons and the toggle end with
 * FitTouchTarget, which comes last because it measures the button's rectangle and scale as they
 * are at that moment. No state is kept here between calls.
 */
#include "src/ui/UIStyle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "src/ui/UIAngledImage.h"
#include "src/ui/UIAngledProgress.h"
#include "src/ui/UIButton.h"
#include "src/ui/UIButtonShine.h"
#include "src/ui/UIButtonToggle.h"

namespace game {
namespace {

// A new rectangle centred in its parent.
engine::RectTransform* Part(engine::Component& parent, const std::string& name,
                            engine::Vector2 size) {
  engine::GameObject* object = engine::GameObject::Create(name);
  object->GetTransform()->SetParent(parent.GetTransform(), false);
  auto* rect = object->AddComponent<engine::RectTransform>();
  rect->SetSizeDelta(size);
  return rect;
}

// A rectangle covering its parent.
engine::RectTransform* Cover(engine::Component& parent, const std::string& name) {
  // Zero size on top of anchors at the parent's corners gives exactly the parent's size.
  engine::RectTransform* rect = Part(parent, name, {0, 0});
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  return rect;
}

// Long text runs past the rectangle instead of wrapping or being cut. The font size is rounded and
// kept at 1 or more: 26.4 becomes 26 and 0.3 becomes 1.
engine::Label* CaptionOver(engine::Component& parent, const std::string& text, float fontSize) {
  auto* label = Cover(parent, "Caption")->GetGameObject()->AddComponent<engine::Label>();
  label->SetText(text);
  label->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
  label->SetVerticalOverflow(engine::VerticalWrapMode::Overflow);
  UIStyle::Caption(*label, std::max(1, static_cast<int>(std::lround(fontSize))));
  return label;
}

}  // namespace

std::shared_ptr<engine::Font> UIStyle::CaptionFont() { return engine::Font::Default(); }

std::shared_ptr<engine::Sprite> UIStyle::PanelSprite() {
  return engine::SpriteAtlas::Default().Get("panel");
}

std::shared_ptr<engine::Sprite> UIStyle::PillSprite() {
  return engine::SpriteAtlas::Default().Get("pill");
}

void UIStyle::Caption(engine::Label& label, int fontSize) {
  label.SetFont(CaptionFont());
  label.SetFontStyle(CAPTION_STYLE);
  label.SetFontSize(fontSize);
  label.SetColor(CAPTION);
  label.SetAlignment(engine::TextAnchor::MiddleCenter);
  // Text lies over the thing to be tapped, so it must not take the tap itself.
  label.raycastTarget = false;
  engine::GameObject* object = label.GetGameObject();
  // An outline already on the object is reused, so styling a label again does not stack a second
  // one.
  auto* outline = object->GetComponent<engine::Outline>();
  if (!outline) outline = object->AddComponent<engine::Outline>();
  // Whole units, at least 1: size 44 gives 2.75, rounded to 3, and size 6 would round to 0 without
  // the floor.
  const float offset = std::max(1.0f, std::round(static_cast<float>(fontSize) * OUTLINE_PER_SIZE));
  outline->SetEffectColor(CAPTION_OUTLINE);
  outline->SetEffectDistance({offset, -offset});
  outline->SetUseGraphicAlpha(true);
}

// Slicing keeps the rounded corners at their own size while the middle stretches, so one picture
// serves many sizes.
void UIStyle::Panel(engine::Image& image, const engine::Color& color) {
  image.SetSprite(PanelSprite());
  image.SetType(engine::Image::Type::Sliced);
  image.SetColor(color);
}

void UIStyle::Pill(engine::Image& image, const engine::Color& color) {
  image.SetSprite(PillSprite());
  image.SetType(engine::Image::Type::Sliced);
  image.SetColor(color);
}

// Each axis grows on its own: 300 x 80 becomes 300 x 120.
engine::Vector2 UIStyle::TouchTargetSize(const engine::Vector2& visible) {
  return {std::max(visible.x, MIN_TOUCH_TARGET), std::max(visible.y, MIN_TOUCH_TARGET)};
}

void UIStyle::FitTouchTarget(UIButton& button) {
  engine::RectTransform* own = button.rectTransform();
  if (!own) return;
  // A hotspot the button already has is kept and only laid out again, so repeated fitting adds no
  // objects.
  if (!button.hotspot) {
    engine::GameObject* spot = engine::GameObject::Create(button.GetName() + " hotspot");
    spot->GetTransform()->SetParent(button.GetTransform(), false);
    spot->AddComponent<engine::RectTransform>();
    auto* image = spot->AddComponent<engine::Image>();
    image->SetColor(engine::Color(1, 1, 1, 0));  // catches taps, draws nothing
    button.hotspot = image;
  }
  engine::RectTransform* spot = button.hotspot->GetRectTransform();
  spot->GetTransform()->SetAsFirstSibling();
  spot->SetAnchorMin({0.5f, 0.5f});
  spot->SetAnchorMax({0.5f, 0.5f});
  spot->SetPivot({0.5f, 0.5f});
  spot->SetAnchoredPosition({0, 0});
  // The hotspot lives in the button's units; the target is in the canvas's.
  const engine::Canvas* canvas = button.hotspot->GetCanvas();
  const engine::Vector3 scale = button.GetTransform()->GetLossyScale();
  const engine::Vector3 canvasScale =
      canvas ? canvas->GetTransform()->GetLossyScale() : engine::Vector3(1, 1, 1);
  // The absolute value keeps a mirrored button's size positive, and a zero button scale counts as
  // 1 so the division back below never divides by it.
  const float sx = scale.x != 0 ? std::abs(scale.x / canvasScale.x) : 1;
  const float sy = scale.y != 0 ? std::abs(scale.y / canvasScale.y) : 1;
  const engine::Rect r = own->GetRect();
  const engine::Vector2 onCanvas = TouchTargetSize({r.width * sx, r.height * sy});
  // Back from canvas units to the button's: a 200 x 80 button at half the canvas's scale shows as
  // 100 x 40, grows to 120 x 120 there and so needs a 240 x 240 hotspot.
  spot->SetSizeDelta({onCanvas.x / sx, onCanvas.y / sy});
  button.autosizeHotspot = false;
}

UIButtonAngled* UIStyle::AngledButton(engine::Component& parent, const std::string& name,
                                      const std::string& caption, UIButtonAngled::Style style,
                                      UIButtonAngled::VerticalSize size, float width) {
  // The rectangle takes the sprite's own height; the chosen height enters through verticalSize
  // below.
  engine::RectTransform* rect = Part(parent, name, {width, UIButtonAngled::spriteHeight});
  engine::GameObject* object = rect->GetGameObject();
  auto* image = object->AddComponent<UIAngledImage>();
  auto* toolkit = object->AddComponent<engine::Button>();
  toolkit->targetGraphic = image;
  auto* button = object->AddComponent<UIButtonAngled>();
  button->angledImage = image;
  button->style = style;
  button->verticalSize = size;
  button->Refresh();
  // The caption sits inside the button, which is scaled to the chosen height: in its units the
  // button is always the sprite's height.
  CaptionOver(*button, caption, CAPTION_SHARE_OF_HEIGHT * UIButtonAngled::spriteHeight);
  FitTouchTarget(*button);
  return button;
}

// The root stays still and takes the taps, while Face, a child of the same size, carries the
// panel, stripe and caption and is the part that moves. The tap area therefore does not bob with
// the picture.
UIButtonShine* UIStyle::ShineButton(engine::Component& parent, const std::string& name,
                                    const std::string& caption, engine::Vector2 size,
                                    const engine::Color& color) {
  engine::RectTransform* rect = Part(parent, name, size);
  engine::GameObject* object = rect->GetGameObject();
  // The fields are in place before the button wakes and starts its loops.
  object->SetActive(false);
  auto* hit = object->AddComponent<engine::Image>();
  hit->SetColor(engine::Color(1, 1, 1, 0));
  auto* toolkit = object->AddComponent<engine::Button>();
  engine::RectTransform* face = Part(*rect, "Face", size);
  auto* bg = Cover(*face, "Bg")->GetGameObject()->AddComponent<engine::Image>();
  Panel(*bg, color);
  // The stripe is cut to the rounded panel itself, not its rectangle.
  bg->GetGameObject()->AddComponent<engine::Mask>();
  // For a 400 x 200 button the stripe is 100 x 320: the extra height keeps its ends outside the
  // panel once it is tilted by 20 degrees, and the mask cuts off what sticks out.
  engine::RectTransform* stripe = Part(*bg, "Shine", {size.x * 0.25f, size.y * 1.6f});
  stripe->GetTransform()->SetLocalEulerAngles({0, 0, -20});
  auto* stripeImage = stripe->GetGameObject()->AddComponent<engine::Image>();
  stripeImage->SetColor(SHINE);
  stripeImage->raycastTarget = false;
  // Added after the panel, so it draws over the stripe. Its size comes to 0.6 * 0.75 = 0.45 of the
  // height: 90 for a button 200 high.
  CaptionOver(*face, caption, size.y * CAPTION_SHARE_OF_HEIGHT * 0.75f);
  toolkit->targetGraphic = bg;
  auto* button = object->AddComponent<UIButtonShine>();
  button->autoMove = true;
  button->moveVertical = true;
  button->moveTarget = face;
  button->shine = stripe;
  button->bg = bg;
  object->SetActive(true);
  FitTouchTarget(*button);
  return button;
}

UIButtonToggle* UIStyle::Toggle(engine::Component& parent, const std::string& name,
                                std::shared_ptr<engine::Sprite> spriteOn,
                                std::shared_ptr<engine::Sprite> spriteOff, engine::Vector2 size,
                                bool isOn) {
  engine::RectTransform* rect = Part(parent, name, size);
  engine::GameObject* object = rect->GetGameObject();
  auto* image = object->AddComponent<engine::Image>();
  image->SetPreserveAspect(true);
  object->AddComponent<engine::Button>()->targetGraphic = image;
  auto* toggle = object->AddComponent<UIButtonToggle>();
  toggle->image = image;
  toggle->spriteOn = std::move(spriteOn);
  toggle->spriteOff = std::move(spriteOff);
  // The image and both sprites are set before the first state is applied, since that state chooses
  // between them.
  toggle->SetToggle(isOn);
  FitTouchTarget(*toggle);
  return toggle;
}

UIAngledProgress* UIStyle::ProgressBar(engine::Component& parent, const std::string& name,
                                       engine::Vector2 size, float fill,
                                       const engine::Color& fillColor) {
  engine::RectTransform* rect = Part(parent, name, size);
  auto* bar = rect->GetGameObject()->AddComponent<UIAngledProgress>();
  bar->fillValue = fill;
  bar->backgroundColor = BAR_BACKGROUND;
  bar->fillColor = fillColor;
  // A bar only shows a value, so it leaves taps to whatever lies behind it.
  bar->raycastTarget = false;
  return bar;
}

}  // namespace game

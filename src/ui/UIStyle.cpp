#include "src/ui/UIStyle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "src/ui/UIButton.h"

namespace game {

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
  label.raycastTarget = false;
  engine::GameObject* object = label.GetGameObject();
  auto* outline = object->GetComponent<engine::Outline>();
  if (!outline) outline = object->AddComponent<engine::Outline>();
  const float offset = std::max(1.0f, std::round(static_cast<float>(fontSize) * OUTLINE_PER_SIZE));
  outline->SetEffectColor(CAPTION_OUTLINE);
  outline->SetEffectDistance({offset, -offset});
  outline->SetUseGraphicAlpha(true);
}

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

engine::Vector2 UIStyle::TouchTargetSize(const engine::Vector2& visible) {
  return {std::max(visible.x, MIN_TOUCH_TARGET), std::max(visible.y, MIN_TOUCH_TARGET)};
}

void UIStyle::FitTouchTarget(UIButton& button) {
  engine::RectTransform* own = button.rectTransform();
  if (!own) return;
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
  const float sx = scale.x != 0 ? std::abs(scale.x / canvasScale.x) : 1;
  const float sy = scale.y != 0 ? std::abs(scale.y / canvasScale.y) : 1;
  const engine::Rect r = own->GetRect();
  const engine::Vector2 onCanvas = TouchTargetSize({r.width * sx, r.height * sy});
  spot->SetSizeDelta({onCanvas.x / sx, onCanvas.y / sy});
}

}  // namespace game

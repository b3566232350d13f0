/*
 * Builds small UI pieces by creating an object, parenting it, and giving it a rectangle and then
 * the visible component. Part makes the bare rectangle, and both Picture and Text start from it,
 * so size and placement are handled in one place. The remaining helpers switch or scale such
 * pieces and order a window among the canvas's children.
 */
#include "src/ui/CodeBuiltLayout.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "src/ui/UI.h"
#include "src/ui/UIStyle.h"

namespace game {

engine::RectTransform* CodeBuiltLayout::Part(engine::Component& parent, const std::string& name,
                                             engine::Vector2 size, engine::Vector2 position) {
  engine::GameObject* object = engine::GameObject::Create(name);
  object->GetTransform()->SetParent(parent.GetTransform(), false);
  auto* rect = object->AddComponent<engine::RectTransform>();
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return rect;
}

engine::Image* CodeBuiltLayout::Picture(engine::Component& parent, const std::string& name,
                                        std::string_view sprite, engine::Vector2 size,
                                        const engine::Color& color, engine::Vector2 position) {
  auto* image = Part(parent, name, size, position)->GetGameObject()->AddComponent<engine::Image>();
  image->SetSprite(engine::SpriteAtlas::Default().Get(sprite));
  image->SetColor(color);
  image->raycastTarget = false;
  return image;
}

engine::Label* CodeBuiltLayout::Text(engine::Component& parent, const std::string& name,
                                     const std::string& text, int size, engine::Vector2 box,
                                     engine::Vector2 position) {
  auto* label = Part(parent, name, box, position)->GetGameObject()->AddComponent<engine::Label>();
  label->SetText(text);
  // With overflow in both directions the box sets only the rectangle's size, so a longer text
  // spills past it.
  label->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
  label->SetVerticalOverflow(engine::VerticalWrapMode::Overflow);
  UIStyle::Caption(*label, size);
  return label;
}

void CodeBuiltLayout::SetActive(engine::RectTransform* rect, bool state) {
  if (rect) rect->GetGameObject()->SetActive(state);
}

void CodeBuiltLayout::SetScale(engine::RectTransform* rect, float scale) {
  if (rect) rect->GetTransform()->SetLocalScale({scale, scale, scale});
}

// Sibling indexes compare only under one parent, so the loop climbs from the counter to its
// ancestor directly under the canvas. It ends on null when the counter is not below that canvas,
// and nothing moves then or when the window itself holds the counter.
void CodeBuiltLayout::PlaceBelowCounters(engine::Component& window, const UI& ui) {
  if (!ui.displayCoins || !ui.canvasMainRT) return;
  engine::Transform* canvas = ui.canvasMainRT->GetTransform();
  engine::Transform* branch = ui.displayCoins->GetTransform();
  while (branch && branch->GetParent() != canvas) branch = branch->GetParent();
  if (!branch || branch == window.GetTransform()) return;
  const int at = branch->GetSiblingIndex();
  // Taking the window out shifts later siblings down by one. With the window at 2 and the branch
  // at 5, the target is 4 and the branch ends at 5; with the window at 7, the target is 5 and the
  // branch moves up to 6.
  window.GetTransform()->SetSiblingIndex(window.GetTransform()->GetSiblingIndex() < at ? at - 1
                                                                                       : at);
}

}  // namespace game

/*
 * Builds the small interface pieces the sheets are made of. Place creates a positioned rectangle,
 * and the other functions hang an image or a label on the rectangle they are given, returning the
 * new component for further changes.
 */
#include "app/tools/gallery/SheetParts.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/SpriteAtlas.h"
#include "src/ui/UIStyle.h"

namespace vantu {

engine::RectTransform* Place(const std::string& name, engine::Component* parent,
                             engine::Vector2 anchor, engine::Vector2 centre, engine::Vector2 size,
                             int layer) {
  engine::GameObject* go = engine::GameObject::Create(name);
  // Layer 0 means the new object's own layer is left alone.
  if (layer != 0) go->SetLayer(layer);
  go->GetTransform()->SetParent(parent->GetTransform(), false);
  auto* rect = go->AddComponent<engine::RectTransform>();
  // Both anchors sit on one point, so the size delta is the rectangle's actual size and does not
  // follow the parent's.
  rect->SetAnchorMin(anchor);
  rect->SetAnchorMax(anchor);
  rect->SetAnchoredPosition(centre);
  rect->SetSizeDelta(size);
  return rect;
}

engine::Image* Picture(engine::RectTransform* rect, std::shared_ptr<engine::Sprite> sprite,
                       const engine::Color& color) {
  auto* image = rect->GetGameObject()->AddComponent<engine::Image>();
  image->SetSprite(std::move(sprite));
  image->SetColor(color);
  image->raycastTarget = false;
  return image;
}

engine::Image* AtlasPicture(engine::RectTransform* rect, const char* name,
                            const engine::Color& color) {
  return Picture(rect, engine::SpriteAtlas::Default().Get(name), color);
}

engine::Label* Caption(engine::RectTransform* rect, const std::string& text, int size) {
  auto* label = rect->GetGameObject()->AddComponent<engine::Label>();
  game::UIStyle::Caption(*label, size);
  label->SetText(text);
  return label;
}

}  // namespace vantu

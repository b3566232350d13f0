/*
 * Awake removes the component in play; otherwise Update recomputes the multiplier from the current
 * rectangle.
 */
#include "src/ui/PixelPerUnitSetter.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace game {

bool PixelPerUnitSetter::InPlay() {
  return engine::Application::IsPlaying() && !engine::Application::IsAuthoringMode();
}

engine::Image* PixelPerUnitSetter::image() {
  if (!_image) _image = GetComponent<engine::Image>();
  return _image.Get();
}

void PixelPerUnitSetter::Awake() {
  if (InPlay()) engine::Destroy(this);
}

void PixelPerUnitSetter::Update() {
  // Leaves the saved multiplier alone should an Update still run in play.
  if (InPlay()) return;
  engine::Image* target = image();
  if (!target || target->GetType() != engine::Image::Type::Sliced || !target->GetSprite()) return;
  const float height = target->GetRectTransform()->GetRect().height;
  if (height <= 0) return;  // a collapsed rectangle has no ratio to keep
  // A sprite 64 high gives 2 in a rectangle 32 high, and 0.5 in one 128 high.
  target->SetPixelsPerUnitMultiplier(target->GetSprite()->rect.height / height);
}

}  // namespace game

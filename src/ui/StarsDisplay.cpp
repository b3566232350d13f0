/*
 * Draws a row of stars whose full, empty or partly filled look comes from a shader value and the
 * image's fill amount. StarsDisplay turns a count or a range into calls on single stars, and a
 * Star drives its own material copy and pop animation. Show and Hide stop a running pop first, so
 * a later ShowStars or HideAll wins over an earlier ShowAnimated.
 */
#include "src/ui/StarsDisplay.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "src/foundation/UIPublicEvents.h"

namespace game {

// Copies only the image and the source material. The material copy, the sequence and the
// initialized flag start fresh, so the new star makes its own material in Init instead of sharing
// the other's.
Star::Star(const Star& other)
    : engine::Component(other), image(other.image), material(other.material) {}

// Does its work once; SetHiddenAmount calls it too, so a star can be shown or emptied before
// anything else has set it up.
void Star::Init() {
  if (initialized) return;
  initialized = true;
  if (!image) image = GetComponent<engine::Image>();
  imageMaterial =
      material ? material->Clone() : std::make_shared<engine::Material>(std::string(SHADER));
  if (image) image->SetMaterial(imageMaterial);
}

void Star::SetHiddenAmount(float amount) {
  Init();
  // The amount counts emptiness and the shader fullness, so hidden 1 becomes interpolation 0.
  imageMaterial->SetFloat(INTERPOLATION, 1 - amount);
}

void Star::SetScale(float scale) { GetTransform()->SetLocalScale(engine::Vector3(scale)); }

void Star::SetAlpha(float alpha) {
  if (!image) return;
  engine::Color color = image->GetColor();
  color.a = alpha;
  image->SetColor(color);
}

void Star::StopShowSequence() {
  if (!showSequence.IsActive()) return;
  showSequence.Kill();
  showSequence = engine::Sequence();
  // A kill can leave the star in mid-pop, say at scale 2, so its normal size is put back.
  SetScale(1);
}

void Star::Show(float amount) {
  Init();
  StopShowSequence();
  GetGameObject()->SetActive(true);
  SetHiddenAmount(0);
  if (image) image->SetFillAmount(amount);
  SetScale(1);
}

void Star::Hide() {
  Init();
  StopShowSequence();
  GetGameObject()->SetActive(true);
  SetHiddenAmount(1);
  if (image) image->SetFillAmount(1);
  SetScale(1);
}

// Does not activate the object itself; the row's ShowAnimated calls HideAll first, which does.
void Star::ShowAnimated(float duration, float delay) {
  StopShowSequence();
  SetHiddenAmount(1);
  if (image) image->SetFillAmount(1);
  showSequence = engine::Tweens::CreateSequence();
  showSequence.SetLink(GetGameObject());
  showSequence.AppendInterval(delay);
  showSequence.AppendCallback([this] {
    SetHiddenAmount(0);
    SetScale(1);
    UIPublicEvents::FireUIStarAppeared();
  });
  // The pop starts from its own size, read when the delay is over, not shown during it.
  showSequence.Append(engine::Tweens::To([] { return POP_SCALE; },
                                         [this](const float& s) { SetScale(s); }, 1.0f, duration)
                          .SetEase(engine::EaseType::OutSine));
}

void StarsDisplay::HideAll() {
  for (const engine::Ref<Star>& star : starList) {
    if (star) star->Hide();
  }
}

void StarsDisplay::ShowStars(int n) {
  HideAll();
  const int shown = std::clamp(n, 0, StarCount());
  for (int i = 0; i < shown; ++i) {
    if (Star* star = starList[static_cast<size_t>(i)].Get()) star->Show(1);
  }
}

void StarsDisplay::ShowStars(float n) {
  for (int i = 0; i < StarCount(); ++i) {
    Star* star = starList[static_cast<size_t>(i)].Get();
    // A star gets the part of n left for it: n = 2.5 fills the first two, fills the third to 0.5
    // and gives the rest 0. Those are shown with no fill, not as empty stars.
    if (star) star->Show(std::clamp(n - static_cast<float>(i), 0.0f, 1.0f));
  }
}

void StarsDisplay::SetNumberOfStars(int n) { ShowStars(std::clamp(n, 0, StarCount())); }

void StarsDisplay::SetNumberOfStars(float n) { ShowStars(n); }

void StarsDisplay::ShowAnimated(int from, int to, float duration, float interval) {
  const int count = StarCount();
  if (to > count || from < 0 || from > to) {
    engine::Log::Error("[StarsDisplay] " + GetGameObject()->GetName() + ": stars " +
                       std::to_string(from) + " to " + std::to_string(to) + " asked of a row of " +
                       std::to_string(count) + "; shown within the row");
  }
  // The end is clamped first and then bounds the start, so first never passes last: 4 to 7 in a
  // row of 5 pops one star, and 6 to 3 pops none.
  const int last = std::clamp(to, 0, count);
  const int first = std::clamp(from, 0, last);
  HideAll();
  ShowStars(first);
  for (int i = first; i < last; ++i) {
    Star* star = starList[static_cast<size_t>(i)].Get();
    // Delays count from the first star that pops: 1 to 3 at interval 0.2 gives 0 and 0.2 seconds.
    if (star) star->ShowAnimated(duration, static_cast<float>(i - first) * interval);
  }
}

Star* StarsDisplay::GetStar(int number) const {
  if (number < 1 || number > StarCount()) {
    engine::Log::Error("[StarsDisplay] " + GetGameObject()->GetName() + ": no star " +
                       std::to_string(number) + " in a row of " + std::to_string(StarCount()));
    return nullptr;
  }
  return starList[static_cast<size_t>(number - 1)].Get();
}

void StarsDisplay::SetActive(bool state) { GetGameObject()->SetActive(state); }

}  // namespace game

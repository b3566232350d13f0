/*
 * Drives the two event bars, either by setting an amount at once or by animating between two
 * amounts. Both ways end in SetProgressSlider, which stores the amount and updates the digits, the
 * slider and, on the road trip's bar, the van. Each bar holds one tween handle, and both
 * SetProgress overloads stop it first so that an older animation cannot overwrite the newer
 * amount.
 */
#include "src/ui/seasonal/UIEventProgressBars.h"

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "src/ui/seasonal/EventBarRules.h"

namespace game {

namespace {

// The shared animation of both bars: the start value at once, then whole steps rounded down.
engine::Tween AnimateBar(engine::Object* owner, int from, int to, float duration, float delay,
                         std::function<void(int)> set) {
  set(from);
  // The getter and the setter share this value on the heap, since both lambdas outlive this call.
  auto value = std::make_shared<float>(static_cast<float>(from));
  const engine::Ref<engine::Object> alive = owner;
  return engine::Tweens::To([value] { return *value; },
                            [value, set, alive](const float& v) {
                              *value = v;
                              // The set callback captures the bar as a bare pointer, so it runs
                              // only while the owner still exists. Going from 10 to 13, a value of
                              // 12.9 still shows 12, and 13 appears only at the end.
                              if (alive.Get()) set(static_cast<int>(std::floor(v)));
                            },
                            static_cast<float>(to), duration)
      .SetEase(engine::EaseType::InSine)
      .SetDelay(delay)
      .SetTarget(owner);
}

void SetSlider(engine::Slider* slider, float low, float high, float t) {
  // Maps 0..1 onto the slider's own range: from 0.2 to 0.8, t = 0.5 gives 0.5.
  if (slider) slider->SetValue(low + (high - low) * t);
}

}  // namespace

void UISeasonProgressBar::SetProgress(int amount) {
  StopAni();
  SetProgressSlider(amount);
}

void UISeasonProgressBar::SetProgress(int amountFrom, int amountTo, float duration, float delay) {
  StopAni();
  ani = AnimateBar(this, amountFrom, amountTo, duration, delay,
                   [this](int amount) { SetProgressSlider(amount); });
}

void UISeasonProgressBar::SetProgressSlider(int amount) {
  // The stored and printed amount is not clamped, only the slider is: 120 on a bar of 0 to 100
  // reads "120" with a full slider.
  amount_ = amount;
  if (progressLabel) progressLabel->SetText(std::to_string(amount));
  SetSlider(progressSlider.Get(), progressSliderMin, progressSliderMax,
            event_bar::Fraction(amount, amountMin, amountMax));
}

void UISeasonProgressBar::SetCompletedMilestones(int n) {
  for (size_t i = 0; i < milestones.size(); ++i) {
    if (engine::GameObject* marker = milestones[i].Get()) {
      // With n = 2 and four markers, the first two are hidden and the last two shown; n = 0 shows
      // them all.
      marker->SetActive(static_cast<int>(i) >= n);
    }
  }
}

void UISeasonProgressBar::StopAni() {
  if (ani.IsActive()) ani.Kill();
  ani = engine::Tween();
}

void UIRoadTripProgressBar::SetSticker(int roadTrip) {
  if (stickerImage) stickerImage->SetSprite(GetStickerSprite(roadTrip));
}

std::shared_ptr<engine::Sprite> UIRoadTripProgressBar::GetStickerSprite(int sticker) const {
  // Stickers count from 1, so 0 and numbers past the list give null.
  if (sticker < 1 || static_cast<size_t>(sticker) > stickerSprites.size()) return nullptr;
  return stickerSprites[static_cast<size_t>(sticker - 1)];
}

void UIRoadTripProgressBar::SetProgress(int amount) {
  StopAni();
  SetProgressSlider(amount);
}

void UIRoadTripProgressBar::SetProgress(int amountFrom, int amountTo, float duration, float delay) {
  StopAni();
  ani = AnimateBar(this, amountFrom, amountTo, duration, delay,
                   [this](int amount) { SetProgressSlider(amount); });
}

void UIRoadTripProgressBar::SetProgressSlider(int amount) {
  amount_ = amount;
  if (progressLabel) progressLabel->SetText(std::to_string(amount));
  const float t = event_bar::Fraction(amount, amountMin, amountMax);
  SetSlider(progressSlider.Get(), progressSliderMin, progressSliderMax, t);
  if (engine::RectTransform* van = progressVan.Get()) {
    const event_bar::VanPose pose = event_bar::VanAt(t);
    // The anchored x is held at 0; only height and tilt follow the amount. On a bar of 0 to 30, an
    // amount of 15 puts the van at height 2 with no tilt.
    van->SetAnchoredPosition({0.0f, pose.height});
    van->GetTransform()->SetLocalEulerAngles({0.0f, 0.0f, pose.tilt});
  }
}

void UIRoadTripProgressBar::StopAni() {
  if (ani.IsActive()) ani.Kill();
  ani = engine::Tween();
}

}  // namespace game

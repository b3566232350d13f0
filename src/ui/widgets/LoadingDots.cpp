/*
 * Two timers that look at a clock every frame and move on when a step is due: one lights a single
 * child image at a time, the other rewrites a label's text. Both store the moment of the last
 * step, so a late frame brings one step and not several. OnEnable rewinds either cycle.
 */
#include "src/ui/widgets/LoadingDots.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace game {

void LoadingDots::OnEnable() {
  dotOn = -1;
  // Far enough back that, at ordinary intervals, the first Update with dots to show lights dot 0
  // without waiting.
  lastTime = -999;
}

void LoadingDots::Start() {
  dots.clear();
  engine::Transform* own = GetTransform();
  for (int i = 0; i < own->GetChildCount(); ++i) {
    if (auto* image = own->GetChild(i)->GetGameObject()->GetComponent<engine::Image>()) {
      dots.emplace_back(image);
    }
  }
  dotsCount = static_cast<int>(dots.size());
  UpdateDots();
}

void LoadingDots::Update() {
  const float now = engine::Time::RealtimeSinceStartup();
  if (now - lastTime <= interval || dotsCount == 0) return;
  const int next = dotOn + 1;
  if (allOff) {
    // With three dots, after dot 2 next is 3: that gives -1 (none lit) here and 0 in the other
    // branch.
    dotOn = next == dotsCount ? -1 : next;
  } else {
    dotOn = next % dotsCount;
  }
  lastTime = now;
  UpdateDots();
}

void LoadingDots::UpdateDots() {
  for (size_t i = 0; i < dots.size(); ++i) {
    engine::Image* dot = dots[i].Get();
    if (!dot) continue;
    const bool on = static_cast<int>(i) == dotOn;
    dot->SetColor(on ? colorOn : colorOff);
    const float size = on ? sizeOn : sizeOff;
    if (auto* rect = dot->GetRectTransform()) rect->SetSizeDelta({size, size});
  }
}

void LoadingDotsText::Awake() { label = GetComponent<engine::Label>(); }

void LoadingDotsText::OnEnable() {
  lastUpdate = engine::Time::UnscaledTime();
  dots = 0;
  UpdateLabel();
}

void LoadingDotsText::Update() {
  const float now = engine::Time::UnscaledTime();
  if (!label || now <= lastUpdate + interval) return;
  lastUpdate = now;
  // Runs 0, 1, 2, 3 and back to 0, so one step in four shows no dots.
  dots = dots >= 3 ? 0 : dots + 1;
  UpdateLabel();
}

void LoadingDotsText::UpdateLabel() {
  if (!label) return;
  std::string text = prefix;
  if (dots == 0) text += " ";
  for (int i = 0; i < dots; ++i) text += " .";
  label->SetText(std::move(text));
}

}  // namespace game

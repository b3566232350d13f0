/*
 * Fills the level title and the group's cells for a level number and runs an endless scale pulse
 * on the current cell. SetCurrentLevel first stops any running pulse, then resets each cell before
 * choosing its look, so it can be called repeatedly with any level. The pulse writes through
 * tweenTarget, which StopAnimation returns to normal size and clears. Disabling the component also
 * stops the pulse.
 */
#include "src/ui/LevelsGroupDisplay.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Tweens.h"
#include "src/foundation/Localization.h"
#include "src/ui/UIStyle.h"

namespace game {
namespace {

void SetShown(engine::Component* part, bool state) {
  if (part) part->GetGameObject()->SetActive(state);
}

}  // namespace

void LevelsGroupDisplay::Init() {
  UIItem::Init();
  if (levels.size() != GROUP_SIZE) {
    engine::Log::Error("[LevelsGroupDisplay] " + GetGameObject()->GetName() + " has " +
                       std::to_string(levels.size()) + " cells instead of " +
                       std::to_string(GROUP_SIZE));
  }
}

void LevelsGroupDisplay::OnDisable() {
  StopAnimation();
  UIItem::OnDisable();
}

int LevelsGroupDisplay::FirstLevelOfGroup(int level) {
  // Level 8 gives 7 / 4 = 1 and so 5; level 9 gives 2 and so 9. For level 0 the division -1 / 4
  // truncates to 0, which yields 1.
  return ((level - 1) / GROUP_SIZE) * GROUP_SIZE + 1;
}

void LevelsGroupDisplay::SetCurrentLevel(int n, bool isFinished, bool isBonus, bool animate) {
  StopAnimation();
  if (label) {
    // Without a Localization instance the title falls back to fixed English text.
    const Localization* texts = Localization::instance();
    const std::string number = std::to_string(n);
    if (isBonus) {
      label->SetText(texts ? texts->txtBonusLevel + " " + number : "BONUS LEVEL " + number);
      label->SetColor(UIStyle::EMPHASIS);
    } else {
      label->SetText(texts ? texts->txtLevel + " " + number : "LEVEL " + number);
      label->SetColor(engine::Color(1, 1, 1, 1));
    }
  }
  const int first = FirstLevelOfGroup(n);
  const int cells = std::min<int>(GROUP_SIZE, static_cast<int>(levels.size()));
  for (int i = 0; i < cells; ++i) {
    LevelsGroupLevel* cell = levels[i].Get();
    if (!cell) continue;
    const int k = first + i;
    // Decided by place in the group alone; isBonus affects only the title.
    const bool bonusCell = i == GROUP_SIZE - 1;
    if (cell->bgContainer) cell->bgContainer->GetTransform()->SetLocalScale({1, 1, 1});
    if (cell->labelNumber) cell->labelNumber->SetText(std::to_string(k));
    const std::initializer_list<engine::Component*> parts = {
        cell->labelNumber.Get(), cell->iconCheck.Get(), cell->bgDone.Get(),
        cell->bgCurrent.Get(),   cell->bgNext.Get(),    cell->bgCoin.Get()};
    for (engine::Component* part : parts) {
      SetShown(part, false);
    }
    // For level 6 unfinished, the cells 5 to 8 show a check, the current background, the next
    // background and the coin. A passed cell shows the check instead of its number.
    if (k < n || (k == n && isFinished)) {
      SetShown(cell->iconCheck.Get(), true);
      SetShown(cell->bgDone.Get(), true);
    } else {
      SetShown(cell->labelNumber.Get(), true);
      // The bonus test comes first, so an unfinished level 8 shows the coin even while it is the
      // current level.
      SetShown(
          bonusCell ? cell->bgCoin.Get() : (k == n ? cell->bgCurrent.Get() : cell->bgNext.Get()),
          true);
    }
    // At most one cell matches n, so a single tweenTarget is enough.
    if (k == n && animate) StartAnimation(cell->bgContainer.Get());
  }
}

void LevelsGroupDisplay::StartAnimation(engine::RectTransform* target) {
  tweenTarget = target;
  auto pulse = [this](float from, float to, float duration, engine::EaseType ease) {
    return engine::Tweens::To([from] { return from; },
                              [this](const float& v) { SetTransitionValue(v); }, to, duration)
        .SetEase(ease);
  };
  tween = engine::Tweens::CreateSequence();
  tween.SetLink(GetGameObject());
  tween.Append(pulse(0, 1, PULSE_IN, engine::EaseType::InQuad));
  tween.Append(pulse(1, 0, PULSE_OUT, engine::EaseType::OutQuad));
  // The second leg ends at 0, where the first begins, so the 0.9 s cycle restarts without a jump
  // in size.
  tween.SetLoops(-1, engine::LoopType::Restart);
}

void LevelsGroupDisplay::StopAnimation() {
  // The tween is ended before the scale is restored, so it cannot write over the reset. With no
  // pulse running the rest does nothing harmful, which lets SetCurrentLevel call this every time.
  tween.Kill();
  tween = engine::Sequence();
  if (tweenTarget) tweenTarget->GetTransform()->SetLocalScale({1, 1, 1});
  tweenTarget = nullptr;
}

void LevelsGroupDisplay::SetTransitionValue(float value) {
  if (!tweenTarget) return;
  const float factor = 1 + PULSE_GROWTH * std::clamp(value, 0.0f, 1.0f);
  tweenTarget->GetTransform()->SetLocalScale({factor, factor, factor});
}

void LevelsGroupDisplay::SetActiveLevelsProgression(bool state) {
  for (const engine::Ref<LevelsGroupLevel>& cell : levels) {
    if (cell) cell->GetGameObject()->SetActive(state);
  }
}

}  // namespace game

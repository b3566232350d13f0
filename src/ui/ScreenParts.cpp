#include "src/ui/ScreenParts.h"

#include <utility>

#include "engine/tween/Tweens.h"
#include "src/foundation/GameConfig.h"

namespace game::screen_parts {

void SetText(engine::Label* label, std::string text) {
  if (label) label->SetText(std::move(text));
}

void StartLateButton(engine::Tween& pending, UIButton* button, std::function<void()> show,
                     engine::GameObject* link) {
  CancelLateButton(pending);
  if (button) button->Hide(true);
  pending = engine::Tweens::DelayedCall(GameConfig::NOTHANKSDELAY, std::move(show), true);
  pending.SetLink(link);
}

void CancelLateButton(engine::Tween& pending) {
  if (pending.IsActive()) pending.Kill();
  pending = engine::Tween();
}

}  // namespace game::screen_parts

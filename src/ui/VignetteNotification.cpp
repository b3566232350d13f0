#include "src/ui/VignetteNotification.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "src/foundation/UIPublicEvents.h"
#include "src/ui/InGameNotificationLabel.h"

namespace game {

void VignetteNotification::SetTransition(float value) {
  if (!vignete) return;
  const float scale = OPEN_SCALE - CLOSE_BY * std::clamp(value, 0.0f, 1.0f);
  vignete->GetTransform()->SetLocalScale(engine::Vector3(scale));
}

void VignetteNotification::StopTween() {
  sequence.Kill();
  sequence = engine::Sequence();
}

void VignetteNotification::Hide(bool instant) {
  StopTween();
  UIItem::Hide(instant);
}

void VignetteNotification::ShowOnce() {
  Show(true);
  SetTransition(0);
  StopTween();

  const engine::Ref<VignetteNotification> self(this);
  auto transition = [self](float from, float to) {
    // Starts from `from` when its turn in the sequence comes (From would show it at once).
    return engine::Tweens::To([from] { return from; },
                              [self](float v) {
                                if (self) self->SetTransition(v);
                              },
                              to, HALF_FLASH);
  };
  sequence = engine::Tweens::CreateSequence();
  sequence.Append(transition(0, 1))
      .AppendCallback([] { UIPublicEvents::FireUIStarCountNo(); })
      .Append(transition(1, 0))
      .AppendCallback([self] {
        if (!self) return;
        // The flash is over: forget it rather than kill it from inside itself.
        self->sequence = engine::Sequence();
        self->Hide(true);
      });
  sequence.SetLink(GetGameObject());
}

}  // namespace game

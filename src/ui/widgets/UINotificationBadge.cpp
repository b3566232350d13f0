/*
 * Blinks an image through a looping sequence of intervals and callbacks that switch the image
 * component, not its object. Awake must have found the image before OnEnable can start the
 * blinking.
 */
#include "src/ui/widgets/UINotificationBadge.h"

#include "engine/core/GameObject.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Tweens.h"

namespace game {

void UINotificationBadge::Awake() { image = GetComponent<engine::Image>(); }

void UINotificationBadge::OnEnable() {
  if (image) StartNotification();
}

void UINotificationBadge::OnDisable() { StopNotification(); }

void UINotificationBadge::StartNotification() {
  // Ends an earlier sequence, so that two never toggle the same image.
  StopNotification();
  if (!image) return;
  image->SetEnabled(true);
  // The callbacks hold this reference rather than `this`, and test it on each call.
  engine::Ref<engine::Image> badge = image;
  auto show = [badge](bool state) {
    return [badge, state] {
      if (badge) badge->SetEnabled(state);
    };
  };
  // Lit at 0 s, off at 0.5, on at 1, off at 1.5, on at 2, where the loop restarts.
  tweenNotification = engine::Tweens::CreateSequence();
  tweenNotification.SetLink(GetGameObject());
  tweenNotification.AppendInterval(HALF_PERIOD).AppendCallback(show(false));
  tweenNotification.AppendInterval(HALF_PERIOD).AppendCallback(show(true));
  tweenNotification.AppendInterval(HALF_PERIOD).AppendCallback(show(false));
  tweenNotification.AppendInterval(HALF_PERIOD).AppendCallback(show(true));
  tweenNotification.SetLoops(-1, engine::LoopType::Restart);
}

void UINotificationBadge::StopNotification() {
  if (image) image->SetEnabled(false);
  tweenNotification.Kill();
  tweenNotification = engine::Sequence();
}

}  // namespace game

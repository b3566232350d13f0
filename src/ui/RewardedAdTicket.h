#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

// The skip-ticket badge on a rewarded button: pops in, rests, then wiggles and breathes in a
// 2.1 s loop until it is switched off. Motion runs on game time.
class RewardedAdTicket : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "RewardedAdTicket";
  static constexpr float POP_SCALE = 2;
  static constexpr float POP_UP_SECONDS = 0.25f;
  static constexpr float POP_DOWN_SECONDS = 0.15f;
  static constexpr float POP_FADE_SECONDS = 0.1f;
  static constexpr float POP_REST_SECONDS = 1;
  static constexpr float IDLE_LOOP_SECONDS = 2.1f;
  // Below this the image is switched off rather than drawn clear.
  static constexpr float VISIBLE_ALPHA = 0.01f;

  engine::Ref<engine::RectTransform> _rectTransform;
  engine::Ref<engine::Image> ticketImage;
  engine::Sequence tweenShow;
  engine::Sequence tweenIdle;

  void Awake() override;

  void SetActive(bool state, float showDelay);
  void StartShowAnimation(float delay);
  void StartIdle();
  void StopIdle();
  void StopShowAnimation();
  void SetTicketAlpha(float value);
  void SetScale(float value);
  // About the view axis, in degrees.
  void SetRotation(float value);

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("ticketImage", &RewardedAdTicket::ticketImage));
  }
};

}  // namespace game

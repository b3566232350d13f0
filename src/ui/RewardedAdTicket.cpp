/*
 * Animates the ticket badge with two sequences: a pop-in that ends by starting an endless idle
 * loop. SetActive(true) restarts the pop-in from nothing, and SetActive(false) kills both
 * sequences and hides the image. Both drive the same scale, so the idle is stopped and its pose
 * reset before a new pop-in sets its own.
 */
#include "src/ui/RewardedAdTicket.h"

#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/math/Quat.h"
#include "engine/tween/Tweens.h"

namespace game {
namespace {

// A tween of its own value from `from` to `to`; restarting loops begin again from `from`.
engine::Tween Leg(float from, float to, float duration, engine::EaseType ease,
                  std::function<void(float)> apply) {
  // The tween runs over a shared 0..1 progress and apply gets the mapped value: a leg from 8 to -8
  // at progress 0.25 gives 8 - 16 * 0.25 = 4.
  auto share = std::make_shared<float>(0);
  return engine::Tweens::To([share] { return *share; },
                            [share, from, to, apply = std::move(apply)](const float& v) {
                              *share = v;
                              apply(from + (to - from) * v);
                            },
                            1.0f, duration)
      .SetEase(ease);
}

// The wiggle's angles, each reached in one 0.1 s leg.
constexpr float WIGGLE[] = {0, 8, -8, 6, -6, 4, 0};
constexpr float WIGGLE_LEG_SECONDS = 0.1f;
constexpr float IDLE_LEAD_SECONDS = 0.3f;
// The seven angles make six legs, so a loop lasts 0.3 + 6 * 0.1 + 1.2 = 2.1 s, the length
// IDLE_LOOP_SECONDS states.
constexpr float IDLE_TAIL_SECONDS = 1.2f;
constexpr float BREATH_SCALE = 1.1f;
// Growing and shrinking take 0.3 s each, which together fill the 0.6 s of the wiggle.
constexpr float BREATH_SECONDS = 0.3f;

}  // namespace

void RewardedAdTicket::Awake() {
  _rectTransform = GetComponent<engine::RectTransform>();
  // An image assigned in the layout wins over the one on this object.
  if (!ticketImage) ticketImage = GetComponent<engine::Image>();
}

void RewardedAdTicket::SetActive(bool state, float showDelay) {
  if (state) {
    StartShowAnimation(showDelay);
    return;
  }
  StopIdle();
  tweenShow.Kill();
  SetTicketAlpha(0);
}

void RewardedAdTicket::StartShowAnimation(float delay) {
  StopIdle();
  tweenShow.Kill();
  SetTicketAlpha(0);
  // Must follow StopIdle, which puts the scale back to 1 when an idle was running.
  SetScale(0);
  engine::Sequence show = engine::Tweens::CreateSequence();
  show.Append(Leg(0, POP_SCALE, POP_UP_SECONDS, engine::EaseType::OutQuad,
                  [this](float v) { SetScale(v); }));
  show.Append(Leg(POP_SCALE, 1, POP_DOWN_SECONDS, engine::EaseType::InQuad,
                  [this](float v) { SetScale(v); }));
  show.Insert(0, Leg(0, 1, POP_FADE_SECONDS, engine::EaseType::Linear,
                     [this](float v) { SetTicketAlpha(v); }));
  show.AppendInterval(POP_REST_SECONDS);
  // Up 0.25 s, down 0.15 s and 1 s of rest put the idle's start 1.4 s after the delay.
  show.AppendCallback([this] { StartIdle(); });
  // Added last so that the delay also comes before the fade inserted at 0.
  show.PrependInterval(delay);
  show.SetLink(GetGameObject());
  tweenShow = show;
}

void RewardedAdTicket::StartIdle() {
  StopIdle();
  engine::Sequence idle = engine::Tweens::CreateSequence();
  idle.AppendInterval(IDLE_LEAD_SECONDS);
  // Starts at 1 because each leg begins at the angle before it; the last ends at 0, so the restart
  // does not jump.
  for (size_t i = 1; i < std::size(WIGGLE); ++i) {
    idle.Append(Leg(WIGGLE[i - 1], WIGGLE[i], WIGGLE_LEG_SECONDS, engine::EaseType::InOutSine,
                    [this](float v) { SetRotation(v); }));
  }
  idle.AppendInterval(IDLE_TAIL_SECONDS);
  idle.Insert(IDLE_LEAD_SECONDS, Leg(1, BREATH_SCALE, BREATH_SECONDS, engine::EaseType::Linear,
                                     [this](float v) { SetScale(v); }));
  idle.Insert(IDLE_LEAD_SECONDS + BREATH_SECONDS,
              Leg(BREATH_SCALE, 1, BREATH_SECONDS, engine::EaseType::Linear,
                  [this](float v) { SetScale(v); }));
  idle.SetLoops(-1, engine::LoopType::Restart);
  idle.SetLink(GetGameObject());
  tweenIdle = idle;
}

void RewardedAdTicket::StopIdle() {
  // The pose is reset only if an idle was running, which leaves a pop-in's scale alone when
  // StartIdle or SetActive calls this.
  if (!tweenIdle.IsActive()) return;
  tweenIdle.Kill();
  SetRotation(0);
  SetScale(1);
}

// Leaves scale and alpha where the pop-in had them, and the idle it would have started does not
// follow.
void RewardedAdTicket::StopShowAnimation() { tweenShow.Kill(); }

void RewardedAdTicket::SetTicketAlpha(float value) {
  if (!ticketImage) return;
  if (value > VISIBLE_ALPHA) {
    ticketImage->SetEnabled(true);
    engine::Color colour = ticketImage->GetColor();
    colour.a = value;
    ticketImage->SetColor(colour);
  } else {
    // Reached at exactly VISIBLE_ALPHA too; the colour keeps the last alpha written.
    ticketImage->SetEnabled(false);
  }
}

void RewardedAdTicket::SetScale(float value) {
  GetTransform()->SetLocalScale(engine::Vector3(value));
}

void RewardedAdTicket::SetRotation(float value) {
  GetTransform()->SetLocalRotation(engine::Quat::Euler(0, 0, value));
}

}  // namespace game

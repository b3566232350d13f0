/*
 * Flies a 3D ticket across the screen in one sequence and switches it off at the end. The caller
 * gives the start with SetFromScreenPosition, then Show turns both ends into world points, stores
 * the start and final poses, and tweens between them. Each setter takes a 0..1 progress and blends
 * those stored poses. Init runs once, ahead of either call's work, and collects the materials that
 * SetAlpha fades.
 */
#include "src/ui/RewardedAdTicketAni.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/input/Screen.h"
#include "engine/math/Plane.h"
#include "engine/math/Quat.h"
#include "engine/math/Ray.h"
#include "engine/tween/Tweens.h"

namespace game {
namespace {

// The clamp keeps a progress outside 0..1 from carrying the ticket past either end.
engine::Vector3 Between(const engine::Vector3& from, const engine::Vector3& to, float value) {
  return from + (to - from) * std::clamp(value, 0.0f, 1.0f);
}

// Tweens a progress of its own from 0 to 1 and hands it to apply, so each motion of the flight can
// have its own easing.
engine::Tween Progress(float duration, engine::EaseType ease, std::function<void(float)> apply) {
  auto value = std::make_shared<float>(0);
  return engine::Tweens::To([value] { return *value; },
                            [value, apply = std::move(apply)](const float& v) {
                              *value = v;
                              apply(v);
                            },
                            1.0f, duration)
      .SetEase(ease);
}

}  // namespace

// Null when no ticket is assigned, in which case the pose setters do nothing.
engine::Transform* RewardedAdTicketAni::TicketTransform() const {
  return ticket ? ticket->GetTransform() : nullptr;
}

void RewardedAdTicketAni::Init() {
  if (initialized) return;
  // Set before the materials are looked at, so a layout that lacks them logs the error once and
  // not on every Show.
  initialized = true;
  materials.clear();
  if (ticketL && ticketL->GetMaterial()) materials.push_back(ticketL->GetSharedMaterial());
  if (ticketSnap && ticketSnap->GetMaterial()) materials.push_back(ticketSnap->GetSharedMaterial());
  if (materials.size() < 2) {
    engine::Log::Error(
        "[RewardedAdTicketAni] the ticket needs materials on ticketL and ticketSnap");
  }
  if (!materials.empty()) {
    if (ticketL) ticketL->SetSharedMaterial(materials[0]);
    if (ticketR) ticketR->SetSharedMaterial(materials[0]);
    // Read once, before a fade has touched the alpha; SetAlpha builds every colour from it.
    ticketMainColor = materials[0]->GetColor(COLOR_PROPERTY);
  }
  if (materials.size() > 1 && ticketSnap) ticketSnap->SetSharedMaterial(materials[1]);
}

void RewardedAdTicketAni::SetFromScreenPosition(const engine::Vector3& screenPoint) {
  Init();
  // Only stored: Show converts it, so it has to be set before Show, and a flight already under way
  // keeps its start.
  fromScreenPosition = screenPoint;
}

engine::Vector3 RewardedAdTicketAni::ConvertOnScreenPosition(
    const engine::Vector3& screenPoint) const {
  // Without a camera the result is the origin, the same as for a ray that misses the plane.
  if (!theCamera) return {0, 0, 0};
  const engine::Ray ray = theCamera->ScreenPointToRay(screenPoint);
  const engine::Plane plane({0, 0, 1}, engine::Vector3{0, 0, 0});
  float enter = 0;
  if (!plane.Raycast(ray, enter)) return {0, 0, 0};
  return ray.GetOrigin() + ray.GetDirection() * enter;
}

void RewardedAdTicketAni::Show() {
  Init();
  // Killed first so that the closing callback of an earlier flight cannot switch this one off
  // halfway.
  tweenShow.Kill();
  SetActive(true);
  SetSnap(false);
  // A finished flight leaves the materials at alpha 0.
  SetAlpha(1);

  startPosition = ConvertOnScreenPosition(fromScreenPosition);
  startEulerAngles = {0, 0, START_ROLL};
  startScale = engine::Vector3(START_SCALE);
  // On a 1080 x 1920 screen the flight ends at the screen point (540, 1632).
  const engine::Vector3 end(static_cast<float>(engine::Screen::Width()) * END_SCREEN_X,
                            static_cast<float>(engine::Screen::Height()) * END_SCREEN_Y, 0);
  finalPosition = ConvertOnScreenPosition(end);
  // The angles are blended as plain numbers, so the ticket rolls the long way round, 298 degrees:
  // halfway it is at -62 - 298 * 0.5 = -211. It ends upright, since -360 is a full turn.
  finalEulerAngles = {0, 0, END_ROLL};
  finalScale = engine::Vector3(END_SCALE);
  // The start pose is applied at once, so the ticket does not show where the last flight left it
  // before the tween's first update.
  SetPosition(0);
  SetEulerAngles(0);
  SetScale(0);

  engine::Sequence flight = engine::Tweens::CreateSequence();
  flight.Insert(
      0, Progress(FLIGHT_SECONDS, engine::EaseType::OutSine, [this](float v) { SetPosition(v); }));
  flight.Insert(0, Progress(FLIGHT_SECONDS, engine::EaseType::InOutQuad,
                            [this](float v) { SetEulerAngles(v); }));
  flight.Insert(
      0, Progress(FLIGHT_SECONDS, engine::EaseType::OutSine, [this](float v) { SetScale(v); }));
  // Flight and rest make 1.5 s. The snap at 0.6 s and the fade from 0.9 to 1.2 s fall inside the
  // rest, so the callback appended below still comes at 1.5 s.
  flight.AppendInterval(REST_SECONDS);
  flight.InsertCallback(SNAP_AT, [this] { SetSnap(true); });
  flight.Insert(FADE_AT, Progress(FADE_SECONDS, engine::EaseType::Linear,
                                  [this](float v) { SetAlpha(1 - v); }));
  flight.AppendCallback([this] { SetActive(false); });
  flight.SetLink(GetGameObject());
  tweenShow = flight;
}

void RewardedAdTicketAni::SetActive(bool state) {
  GetGameObject()->SetActive(state);
  // The camera is on only while there is a ticket to draw.
  if (theCamera) theCamera->GetGameObject()->SetActive(state);
  for (const auto& part : {ticketL, ticketR, ticketSnap}) {
    if (part) part->GetGameObject()->SetActive(state);
  }
}

void RewardedAdTicketAni::SetSnap(bool state) {
  if (animator) animator->SetBool(SNAP_PARAMETER, state);
}

void RewardedAdTicketAni::SetAlpha(float value) {
  // Goes over materials, not renderers: the two halves share one. Each material gets the first
  // one's colour with the new alpha.
  for (const auto& material : materials) {
    if (!material) continue;
    engine::Color colour = ticketMainColor;
    colour.a = value;
    material->SetColor(COLOR_PROPERTY, colour);
  }
}

void RewardedAdTicketAni::SetPosition(float value) {
  if (auto* t = TicketTransform()) t->SetPosition(Between(startPosition, finalPosition, value));
}

void RewardedAdTicketAni::SetEulerAngles(float value) {
  if (auto* t = TicketTransform()) {
    t->SetRotation(engine::Quat::Euler(Between(startEulerAngles, finalEulerAngles, value)));
  }
}

void RewardedAdTicketAni::SetScale(float value) {
  if (auto* t = TicketTransform()) t->SetLocalScale(Between(startScale, finalScale, value));
}

}  // namespace game

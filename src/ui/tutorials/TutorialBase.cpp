/*
 * Gives tutorials their common parts: zone tracking, the animated hand, the bottom label, swipe
 * counting and facing checks. Enabling subscribes to the zone trigger, whose events set
 * isInsideTutorialZone before calling the zone hooks; disabling undoes this and finishes the
 * tutorial. The hand runs on a looping sequence that feeds PlaceHand, which writes position and
 * opacity to the shared overlay. Label and hand live in that overlay, not here, so tutorials act
 * on the same ones.
 */
#include "src/ui/tutorials/TutorialBase.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "src/ball/Gameplay.h"
#include "src/level/CollectableContainer.h"
#include "src/level/Level.h"
#include "src/ui/tutorials/TutorialStrip.h"
#include "src/ui/tutorials/UITutorial.h"

namespace game {

// Copies only the set-up references; subscriptions, the gesture count and the hand's sequence are
// not taken over.
TutorialBase::TutorialBase(const TutorialBase& other)
    : CustomBehaviour(other),
      TutorialBehaviour(other),
      level(other.level),
      tutorialZoneTrigger(other.tutorialZoneTrigger),
      ballSnapLocation(other.ballSnapLocation),
      curveMovers(other.curveMovers) {}

Gameplay* TutorialBase::gameplay() const { return Gameplay::Instance(); }

UITutorial* TutorialBase::uiTutorial() const { return UITutorial::instance(); }

void TutorialBase::OnEnable() {
  TutorialStrip::Track(this, true);
  TutorialZoneTrigger* trigger = tutorialZoneTrigger.Get();
  if (!trigger) return;
  // Remembers the trigger that was actually subscribed to, so OnDisable removes the tokens from
  // the right one even if tutorialZoneTrigger has changed since.
  subscribed = trigger;
  enterToken = trigger->OnEnter.Add(this, [this] {
    isInsideTutorialZone = true;
    OnZoneEnter();
  });
  exitToken = trigger->OnExit.Add(this, [this] {
    isInsideTutorialZone = false;
    OnZoneExit();
  });
}

void TutorialBase::OnDisable() {
  TutorialStrip::Track(this, false);
  if (TutorialZoneTrigger* trigger = subscribed.Get()) {
    trigger->OnEnter.Remove(enterToken);
    trigger->OnExit.Remove(exitToken);
  }
  subscribed = nullptr;
  // Once unsubscribed, no exit event can clear this flag, so it is cleared here.
  isInsideTutorialZone = false;
  FinishTutorial();
}

void TutorialBase::OnDestroy() { StopHandAni(); }

std::string TutorialBase::ShownLabel() const {
  const UITutorial* overlay = tutorialActive ? UITutorial::instance() : nullptr;
  return overlay ? overlay->ShownLabelBottom() : std::string();
}

float TutorialBase::HandAlpha(float v) {
  // Fades in over the first tenth, stays full up to 0.35, then fades out and is gone from 0.7 on.
  // At v = 0.525 the fade-out is halfway through its eased course.
  if (v < 0.1f) return engine::Tweens::EasedValue(0, 1, v / 0.1f, engine::EaseType::InSine);
  if (v > 0.35f) {
    return engine::Tweens::EasedValue(1, 0, std::clamp(v / 0.35f - 1, 0.0f, 1.0f),
                                      engine::EaseType::InSine);
  }
  return 1;
}

std::optional<engine::TouchPhase> TutorialBase::PointerPhase() {
  // Touches win over the mouse. Down and up are asked before held, so the frame of a press reports
  // Began and not Moved.
  if (engine::Input::TouchCount() > 0) return engine::Input::GetTouch(0).phase;
  if (engine::Input::GetMouseButtonDown(0)) return engine::TouchPhase::Began;
  if (engine::Input::GetMouseButtonUp(0)) return engine::TouchPhase::Ended;
  if (engine::Input::GetMouseButton(0)) return engine::TouchPhase::Moved;
  return std::nullopt;
}

engine::Vector3 TutorialBase::CameraForwardFlat() const {
  const Gameplay* hub = gameplay();
  const CameraOperator* op = hub ? hub->GetCameraOperator() : nullptr;
  const engine::Camera* camera = op ? op->theCamera.Get() : nullptr;
  if (!camera) return {0, 0, 0};
  engine::Vector3 c = camera->GetTransform()->Forward();
  c.y = 0;
  const float length = glm::length(c);
  // A camera looking straight up or down has no flat direction; the zero vector avoids dividing by
  // almost nothing.
  return length < 1e-5f ? engine::Vector3(0, 0, 0) : c / length;
}

bool TutorialBase::IsFacing(const engine::Vector3& forward, bool flatten, float threshold) const {
  engine::Vector3 f = forward;
  if (flatten) {
    f.y = 0;
    const float length = glm::length(f);
    f = length < 1e-5f ? engine::Vector3(0, 0, 0) : f / length;
  }
  // For unit vectors the threshold is the cosine of the widest angle: 0.5 accepts less than 60
  // degrees. With no camera the product is 0, which fails any threshold of 0 or more. An
  // unflattened forward is used at the length it was given.
  return glm::dot(CameraForwardFlat(), f) > threshold;
}

void TutorialBase::StartHandAni(const HandPath& path) {
  StopHandAni();
  engine::Sequence sequence = engine::Tweens::CreateSequence();
  // The path is captured by value, because the sequence goes on after the caller's path may be
  // gone.
  sequence.Append(engine::Tweens::To([] { return 0.0f; },
                                     [this, path](const float& v) { PlaceHand(path, v); }, 1.0f,
                                     path.duration)
                      .From(0.0f)
                      .SetEase(path.ease));
  if (path.pause > 0) sequence.AppendInterval(path.pause);
  // Loops until StopHandAni kills it or the linked object ends it.
  sequence.SetLoops(-1, path.loop).SetDelay(HAND_START_DELAY).SetLink(GetGameObject());
  ani = sequence;
}

void TutorialBase::StopHandAni() {
  ani.Kill();
  ani = engine::Sequence();
}

void TutorialBase::PlaceHand(const HandPath& path, float v) {
  UITutorial* overlay = uiTutorial();
  if (!overlay) return;
  // The position is clamped to the path, while the fade below gets the raw v.
  const float t = std::clamp(v, 0.0f, 1.0f);
  const engine::Vector2 at = path.from + (path.to - path.from) * t;
  // Path points are fractions of the screen: x = 0.5 on a screen 1080 wide gives 540.
  overlay->SetHandAtScreenPoint({at.x * static_cast<float>(engine::Screen::Width()),
                                 at.y * static_cast<float>(engine::Screen::Height()), 0});
  overlay->SetHandAlpha(HandAlpha(v));
}

void TutorialBase::CountSwipes() {
  const std::optional<engine::TouchPhase> phase = PointerPhase();
  if (!phase) return;
  const int frame = static_cast<int>(engine::Time::FrameCount());
  if (*phase == engine::TouchPhase::Began) {
    gestureStartFrame = frame;
  } else if (*phase == engine::TouchPhase::Ended) {
    // A swipe is judged by its length in frames, not by distance. The start must have been seen,
    // and it is reset after each release, so one press counts at most once.
    if (gestureStartFrame > 0 && frame - gestureStartFrame > MIN_SWIPE_FRAMES) ++gesturesCount;
    gestureStartFrame = -1;
  }
}

void TutorialBase::ShowLabel(const std::string& text, float bgAlpha) {
  UITutorial* overlay = uiTutorial();
  // The same text is not set again, so callers may ask every frame; a call that changes only
  // bgAlpha has no effect.
  if (!overlay || overlay->ShownLabelBottom() == text) return;
  overlay->SetActiveLabelBottom(true, text, bgAlpha);
}

void TutorialBase::HideLabel() {
  // Hiding asks for the existing overlay and does nothing when there is none.
  if (UITutorial* overlay = UITutorial::Existing()) {
    overlay->SetActiveLabelBottom(false, "", DEFAULT_BG_ALPHA);
  }
}

void TutorialBase::HideHand() {
  if (UITutorial* overlay = UITutorial::Existing()) overlay->SetHandAlpha(0);
}

std::vector<CollectableContainer*> TutorialBase::ZoneCollectables(float radius) const {
  constexpr size_t MAX_FOUND = 3;
  std::vector<CollectableContainer*> found;
  const Level* owner = level.Get();
  const TutorialZoneTrigger* trigger = tutorialZoneTrigger.Get();
  const engine::Collider* zone =
      trigger ? trigger->GetGameObject()->GetComponent<engine::Collider>() : nullptr;
  if (!owner || !zone) return found;
  for (const engine::Ref<CollectableContainer>& container : owner->collectableContainers) {
    if (!container) continue;
    // Looks from each container outwards: it counts when the zone's collider is among the first
    // MAX_FOUND hits within the radius. Collide makes the query report trigger colliders too.
    std::vector<engine::Collider*> near = engine::Physics::OverlapSphere(
        container->GetTransform()->GetPosition(), radius, engine::Physics::ALL_LAYERS,
        engine::QueryTriggerInteraction::Collide);
    if (near.size() > MAX_FOUND) near.resize(MAX_FOUND);
    if (std::find(near.begin(), near.end(), zone) != near.end()) found.push_back(container.Get());
  }
  return found;
}

}  // namespace game

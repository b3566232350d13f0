/*
 * Runs a wheel game in which physics decides the box. ResetGame holds the ball kinematic and bobs
 * it by tween while FixedUpdate turns the wheel and lights the box for the current angle. Drop
 * hands the ball to physics; its trigger raises a static event that OnBoxEnter receives while the
 * wheel is enabled. From then on enterBox_ switches FixedUpdate from spinning to pulling the ball
 * into the box and easing the wheel to its rest angle. The factor follows the lit box until the
 * catch and then stays with the caught one until the next reset.
 */
#include "src/ui/MiniGameBonusBoxesWheel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "src/ball/views/VisualSphereBaseController.h"
#include "src/foundation/UIPublicEvents.h"
#include "src/foundation/Utils.h"

namespace game {
namespace {

constexpr std::string_view TAG = "[MiniGameBonusBoxesWheel] ";
constexpr float BALL_REST_Y = 1.5f;
constexpr float BALL_TOP_Y = 2.5f;
// Taken off once per fixed step, not per second: slowing from 90 to 20 takes 234 steps.
constexpr float DROP_DECELERATION = 0.3f;
constexpr float PULL_PER_SECOND = 30;
constexpr float PULSE_SECONDS = 0.3f;

// Searches depth first, starting with the transform itself, and stops at the first box, so a ring
// child contributes at most one.
MiniGameBonusBoxesBox* FirstBoxBelow(engine::Transform* transform) {
  if (auto* box = transform->GetGameObject()->GetComponent<MiniGameBonusBoxesBox>()) return box;
  for (int i = 0; i < transform->GetChildCount(); ++i) {
    if (MiniGameBonusBoxesBox* box = FirstBoxBelow(transform->GetChild(i))) return box;
  }
  return nullptr;
}

}  // namespace

void MiniGameBonusBoxesBoxCollider::Awake() {
  // A box set in the layout wins; otherwise the component's own object is searched, then its
  // parent.
  if (!box) box = GetGameObject()->GetComponent<MiniGameBonusBoxesBox>();
  if (!box && GetTransform()->GetParent()) {
    box = GetTransform()->GetParent()->GetGameObject()->GetComponent<MiniGameBonusBoxesBox>();
  }
}

// One event shared by all balls and wheels, built on first use. Listeners therefore have to check
// that a reported box is their own.
engine::Event<MiniGameBonusBoxesBox*>& MiniGameBonusBoxesDropBall::OnMiniGameBonusBoxesBoxEnter() {
  static engine::Event<MiniGameBonusBoxesBox*> event;
  return event;
}

engine::Event<MiniGameBonusBoxesBox*>& MiniGameBonusBoxesDropBall::OnMiniGameBonusBoxesBoxHit() {
  static engine::Event<MiniGameBonusBoxesBox*> event;
  return event;
}

void MiniGameBonusBoxesDropBall::OnTriggerEnter(engine::Collider* other) {
  if (!other) return;
  hitCollider = other->GetGameObject()->GetComponent<MiniGameBonusBoxesBoxCollider>();
  // A volume that is not a box's lets the ball fall on.
  if (hitCollider && hitCollider->box) OnMiniGameBonusBoxesBoxEnter().Raise(hitCollider->box.Get());
}

// The box list and the run-time state are left out; the copy gathers its boxes from the ring in
// its own Initialize.
MiniGameBonusBoxesWheel::MiniGameBonusBoxesWheel(const MiniGameBonusBoxesWheel& other)
    : engine::Component(other),
      theCamera(other.theCamera),
      particles(other.particles),
      wheel(other.wheel),
      ball(other.ball),
      wheelSpeed(other.wheelSpeed),
      minWheelSpeed(other.minWheelSpeed) {}

void MiniGameBonusBoxesWheel::Awake() { Initialize(); }

void MiniGameBonusBoxesWheel::OnEnable() {
  // The event is static and can outlive this wheel, so the handler goes through a Ref and checks
  // it before the call.
  const engine::Ref<MiniGameBonusBoxesWheel> self = this;
  enterToken = MiniGameBonusBoxesDropBall::OnMiniGameBonusBoxesBoxEnter().Add(
      this, [self](MiniGameBonusBoxesBox* box) {
        if (MiniGameBonusBoxesWheel* game = self.Get()) game->OnBoxEnter(box);
      });
}

void MiniGameBonusBoxesWheel::OnDisable() {
  MiniGameBonusBoxesDropBall::OnMiniGameBonusBoxesBoxEnter().Remove(enterToken);
  enterToken = {};
}

// Ends the tweens whose callbacks hold a plain `this`.
void MiniGameBonusBoxesWheel::OnDestroy() { ani.Kill(); }

void MiniGameBonusBoxesWheel::Initialize() {
  if (initialized) return;
  initialized = true;
  boxes_.clear();
  if (wheel) {
    engine::Transform* ring = wheel->GetTransform();
    for (int i = 0; i < ring->GetChildCount(); ++i) {
      // Ring children without a box are skipped, so an index in boxes_ can differ from the child
      // index. The list order matters: HighlightIndex and RestAngle take the boxes as evenly
      // spaced in it.
      if (MiniGameBonusBoxesBox* box = FirstBoxBelow(ring->GetChild(i))) boxes_.emplace_back(box);
    }
  }
  const std::string_view fault = BonusBoxesLayoutFault(boxes_);
  layoutValid_ = fault.empty();
  if (!layoutValid_) {
    engine::Log::Error(std::string(TAG) + "bad layout on \"" + GetName() +
                       "\": " + std::string(fault) + "; no box can light up");
    // An empty list makes HighlightIndex return -1 and OnBoxEnter find no match, so the factor
    // stays 1.
    boxes_.clear();
  }
}

// Indexes fall as the angle grows. With n = 8 the step s is 45 and the offset 15: a = 45 gives b =
// 30, k = 0 and box 7; a = 60 gives b = 45, k = 1 and box 6; a = 0 wraps to b = 345, k = 7 and box
// 0.
int MiniGameBonusBoxesWheel::HighlightIndex(float a, int n) {
  if (n <= 0 || n > MiniGameBonusBoxes::MAX_BOXES) return -1;
  const int s = 360 / n;
  float b = a - static_cast<float>(s / 3);
  if (b < 0) b += 360;
  const int k = static_cast<int>(std::floor(b / static_cast<float>(s)));
  // The clamp is needed when n does not divide 360. With n = 7, s is 51 and the offset 17, so a =
  // 16 wraps to b = 359, k is 7 and the raw index would be -1.
  return std::clamp(n - 1 - k, 0, n - 1);
}

// Uses the same whole-number step as HighlightIndex: box 7 of 8 rests at 360 - 7 * 45 = 45, an
// angle that lights box 7. Box 0 rests at 360, not 0, so a wheel caught at 340 turns on by 20
// degrees.
float MiniGameBonusBoxesWheel::RestAngle(int i, int n) {
  if (n <= 0) return 360;
  return static_cast<float>(360 - i * (360 / n));
}

void MiniGameBonusBoxesWheel::Show() {
  Initialize();
  GetGameObject()->SetActive(true);
  ResetGame();
}

void MiniGameBonusBoxesWheel::Hide() {
  Initialize();
  ani.Kill();
  ani = engine::Sequence();
  GetGameObject()->SetActive(false);
}

void MiniGameBonusBoxesWheel::ResetGame() {
  if (ball) {
    engine::Transform* transform = ball->GetTransform();
    transform->SetLocalPosition({0, BALL_REST_Y, 0});
    transform->SetLocalRotation(engine::Quat::IDENTITY);
    ball->SetConstraints(engine::FREEZE_NONE);
    // Kinematic, so that gravity does not pull at the ball while the bob moves it.
    ball->SetIsKinematic(true);
    // The body is given the transform's world pose as well, so the two agree after the local
    // reset.
    ball->SetPosition(transform->GetPosition());
    ball->SetRotation(transform->GetRotation());
  }
  currentWheelSpeed_ = wheelSpeed;
  // A negative value means the wheel keeps its speed; Drop sets a positive one to start the
  // slowing.
  currentWheelDeceleration_ = -1;
  minWheelSpeed = 10;
  // Returns FixedUpdate to spinning and lets OnBoxEnter accept a box again.
  enterBox_ = nullptr;
  currentBox_ = nullptr;
  multiplier_ = 1;
  for (const engine::Ref<MiniGameBonusBoxesBox>& box : boxes_) {
    if (!box) continue;
    box->SetHighlighted(false);
    engine::Transform* transform = box->GetTransform();
    transform->SetLocalScale({1, 1, 1});
    engine::Vector3 position = transform->GetLocalPosition();
    position.y = 0;
    transform->SetLocalPosition(position);
  }
  StopAni();
  if (!ball) return;
  auto bob = [this](float from, float to) {
    return engine::Tweens::To([from] { return from; },
                              [this](const float& y) {
                                if (!ball) return;
                                engine::Transform* transform = ball->GetTransform();
                                engine::Vector3 position = transform->GetLocalPosition();
                                position.y = y;
                                transform->SetLocalPosition(position);
                                ball->SetPosition(transform->GetPosition());
                              },
                              to, 1)
        .SetEase(engine::EaseType::InOutSine);
  };
  // One second up and one second down, ending at the starting height so the loop repeats without a
  // jump.
  ani = engine::Tweens::CreateSequence();
  ani.SetLink(GetGameObject());
  ani.Append(bob(BALL_REST_Y, BALL_TOP_Y));
  ani.Append(bob(BALL_TOP_Y, BALL_REST_Y));
  ani.SetLoops(-1, engine::LoopType::Restart);
  ani.Play();
}

void MiniGameBonusBoxesWheel::StopAni() {
  ani.Kill();
  ani = engine::Sequence();
  if (particles) {
    particles->Stop(true);
    particles->Clear();
  }
}

void MiniGameBonusBoxesWheel::Drop(std::function<void()> onDropFinish) {
  if (!initialized) {
    Initialize();
    ResetGame();
  }
  OnDropFinish = std::move(onDropFinish);
  // The bob must end before physics takes over, or it would go on writing the ball's height during
  // the fall.
  StopAni();
  if (ball) {
    // With x and z frozen the ball falls straight down, so the wheel's angle decides which box
    // meets it.
    ball->SetConstraints(engine::FREEZE_POSITION_X | engine::FREEZE_POSITION_Z);
    ball->SetIsKinematic(false);
  }
  currentWheelDeceleration_ = DROP_DECELERATION;
  minWheelSpeed = 20;
}

void MiniGameBonusBoxesWheel::FixedUpdate() {
  if (!wheel) return;
  const float dt = engine::Time::FixedDeltaTime();
  // Brings the angle into 0 up to 360, the range HighlightIndex expects.
  const float a = engine::Mathf::Repeat(wheel->GetTransform()->GetEulerAngles().y, 360);
  if (currentWheelSpeed_ > minWheelSpeed && currentWheelDeceleration_ > 0) {
    currentWheelSpeed_ =
        std::clamp(currentWheelSpeed_ - currentWheelDeceleration_, minWheelSpeed, 1000.f);
  }
  float turn = 0;
  if (!enterBox_) {
    HighlightCurrentBox(a);
    turn = currentWheelSpeed_ * dt;
  } else {
    if (ball) {
      const engine::Vector3 from = ball->GetPosition();
      const engine::Vector3 to = enterBox_->GetTransform()->GetPosition();
      const float t = engine::Mathf::Clamp01(PULL_PER_SECOND * dt);
      ball->MovePosition({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t,
                          from.z + (to.z - from.z) * t});
    }
    // Covers a share of the remaining angle per step, 4 percent at 0.02 s, so the wheel slows as
    // it nears its rest. The ball's target is read anew each step because the box moves with the
    // wheel.
    turn = (wheelDestination_ - a) * engine::Mathf::Clamp01(2 * dt);
  }
  wheel->MoveRotation(engine::Quat::Euler(0, a + turn, 0));
}

void MiniGameBonusBoxesWheel::HighlightCurrentBox(float a) {
  const int index = HighlightIndex(a, static_cast<int>(boxes_.size()));
  if (index < 0) return;
  MiniGameBonusBoxesBox* box = boxes_[static_cast<size_t>(index)].Get();
  // Skips the pass over the boxes while the same box stays lit.
  if (box != currentBox_.Get()) HighlightBox(box);
}

// A null box turns off all highlights but leaves the factor as it was.
void MiniGameBonusBoxesWheel::HighlightBox(MiniGameBonusBoxesBox* box) {
  currentBox_ = box;
  if (box) multiplier_ = box->multiplier;
  for (const engine::Ref<MiniGameBonusBoxesBox>& each : boxes_) {
    if (each) each->SetHighlighted(each.Get() == box);
  }
}

void MiniGameBonusBoxesWheel::OnBoxEnter(MiniGameBonusBoxesBox* box) {
  // The first box entered wins; later touches are ignored until ResetGame clears enterBox_.
  if (!box || enterBox_) return;
  const auto found = std::find_if(boxes_.begin(), boxes_.end(),
                                  [box](const auto& each) { return each.Get() == box; });
  // Ignores boxes of other wheels, which arrive through the shared event.
  if (found == boxes_.end()) return;
  enterBox_ = box;
  HighlightBox(box);
  if (ball) {
    // Stops the fall, so that FixedUpdate alone moves the ball from here.
    ball->SetIsKinematic(true);
    ball->SetConstraints(engine::FREEZE_NONE);
  }
  currentWheelDeceleration_ = -1;
  const int i = static_cast<int>(found - boxes_.begin());
  wheelDestination_ = RestAngle(i, static_cast<int>(boxes_.size()));

  // Comes before the burst because StopAni also stops and clears the particles.
  StopAni();
  if (particles) {
    // Parented to the box, the burst travels with it while the wheel still turns.
    particles->GetTransform()->SetParent(box->GetTransform(), false);
    particles->GetTransform()->SetLocalPosition({0, 0, 0});
    particles->GetTransform()->SetLocalEulerAngles({0, 180, 0});
    particles->GetGameObject()->SetActive(true);
    particles->Play();
  }
  // Fired at the catch itself; the callback given to Drop follows after the 0.3 s pulse.
  UIPublicEvents::FireOnMiniGameFinish();
  const engine::Ref<MiniGameBonusBoxesBox> target = box;
  auto value = std::make_shared<float>(0.f);
  ani = engine::Tweens::CreateSequence();
  ani.SetLink(GetGameObject());
  ani.Append(engine::Tweens::To([value] { return *value; },
                                [value, target](const float& v) {
                                  *value = v;
                                  MiniGameBonusBoxes::SetSelectBox(target.Get(), v);
                                },
                                1.f, PULSE_SECONDS));
  ani.AppendCallback([this] {
    if (OnDropFinish) {
      // Moved out and cleared before the call, so it runs once, and a callback that calls Drop
      // again does not have its new one wiped.
      std::function<void()> done = std::move(OnDropFinish);
      OnDropFinish = nullptr;
      done();
    }
  });
  ani.Play();
}

void MiniGameBonusBoxesWheel::SetSphere(VisualSphereBaseController* controller) {
  Initialize();
  sphereController = controller;
  if (!ball || !controller) return;
  engine::Transform* holder = ball->GetTransform();
  engine::Transform* view = controller->GetTransform();
  for (int i = holder->GetChildCount() - 1; i >= 0; --i) {
    engine::Transform* child = holder->GetChild(i);
    // The view may already be a child of the ball from an earlier call and must survive the
    // clearing.
    if (child != view) engine::Destroy(child->GetGameObject());
  }
  view->SetParent(holder, false);
  view->SetLocalPosition({0, 0, 0});
  view->SetLocalEulerAngles({0, 180, 0});
  view->SetLocalScale({1, 1, 1});
  controller->Show();
  Utils::SetLayerWithChildren(holder, holder->GetGameObject()->GetLayer());
  if (auto* placeholder = holder->GetGameObject()->GetComponent<engine::Renderer>()) {
    // Hides the ball's own mesh, as the attached view now stands for it.
    placeholder->SetEnabled(false);
  }
}

}  // namespace game

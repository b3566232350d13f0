/*
 * Drives the ball-drop toy: its balls, its reactions to contacts, its sounds and its tweened
 * parts. PrepareToDrop creates kinematic balls, Update slides them along with the swing, and
 * DropBalls hands them to physics. Falling balls report contacts through static events, which an
 * enabled PachinkoBehaviour turns into sound, haptics and its own events for the owner.
 * SetupLayers has to come before PrepareToDrop, because balls copy the template's layer, and
 * OnEnable switches the physical board off, so it must be switched on again before a drop. The
 * tweens write into these objects through captured pointers, which is why each has a matching stop
 * method.
 */
#include "src/rewards/PachinkoBoard.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "src/foundation/Layers.h"
#include "src/foundation/Utils.h"
#include "src/services/HapticFeedback.h"

namespace game {
namespace {

using Haptic = HapticFeedback::HapticFeedbackType;

// The speed that counts as a full-strength hit; the sound formulas divide by it, so 20 gives a
// ratio of 1.
constexpr float FULL_SPEED = 20;

void Buzz(Haptic type) { HapticFeedback::Trigger(type); }

// Removes the item and, in the same pass, entries whose object is gone. Passing nullptr therefore
// just purges the dead ones.
template <class T>
void Erase(std::vector<engine::Ref<T>>& list, const T* item) {
  list.erase(std::remove_if(list.begin(), list.end(),
                            [item](const engine::Ref<T>& ref) {
                              return ref.Get() == item || ref.Get() == nullptr;
                            }),
             list.end());
}

}  // namespace

// ---- elements ----------------------------------------------------------------------------

void PachinkoElementDiamond::Init() {
  // Runs from Awake. With no renderer, or an index outside the material list, material stays null
  // and the colour changes below do nothing.
  engine::Renderer* renderer = theRenderer.Get();
  if (renderer) {
    std::vector<std::shared_ptr<engine::Material>> materials = renderer->GetSharedMaterials();
    if (maerialIndex >= 0 && maerialIndex < static_cast<int>(materials.size()) &&
        materials[maerialIndex]) {
      material = materials[maerialIndex]->Clone();
      // The copy has to go back into the renderer's list, or tinting it would not show on screen.
      materials[maerialIndex] = material;
      renderer->SetSharedMaterials(std::move(materials));
    }
  }
  SetColorTransition(0);
}

void PachinkoElementDiamond::SetColorTransition(float value) {
  if (!material) return;
  const float c = std::clamp(value, 0.0f, 1.0f);
  material->SetColor("_Color", colorOff + (colorOn - colorOff) * c);
}

void PachinkoElementDiamond::StopAni() {
  if (ani.IsActive()) ani.Kill();
  ani = {};
}

void PachinkoElementDiamond::OnHit() {
  // The previous flash must end first, or two tweens would write the colour in turn during quick
  // hits.
  StopAni();
  SetColorTransition(1);
  // Fades from 1 back to 0 in a quarter of a second. The getter can return a constant because From
  // sets the starting value.
  ani = engine::Tweens::To([] { return 1.0f; }, [this](float value) { SetColorTransition(value); },
                           0.0f, 0.25f)
            .From(1.0f)
            .SetEase(engine::EaseType::OutSine)
            .SetLink(GetGameObject());
}

void PachinkoElementPrize::Init() {
  // The rest scale is read once, before any pop. Reading it in the middle of one would make the
  // enlarged size the new base.
  if (engine::Transform* shown = theRenderer.Get()) initScale = shown->GetLocalScale();
  SetTransition(0);
}

void PachinkoElementPrize::SetTransition(float value) {
  engine::Transform* shown = theRenderer.Get();
  if (!shown) return;
  const float c = std::clamp(value, 0.0f, 1.0f);
  // The x scale serves both axes, so the shape is expected to be uniform in x and y. With a rest
  // scale of 0.8, value 0.5 gives 0.8 * 1.125 = 0.9.
  const float xy = initScale.x * (1 + 0.25f * c);
  shown->SetLocalScale({xy, xy, initScale.z});
}

void PachinkoElementPrize::StopAni() {
  if (ani.IsActive()) ani.Kill();
  ani = {};
}

void PachinkoElementPrize::OnHit() {
  StopAni();
  SetTransition(1);
  ani = engine::Tweens::To([] { return 1.0f; }, [this](float value) { SetTransition(value); }, 0.0f,
                           0.25f)
            .From(1.0f)
            .SetEase(engine::EaseType::OutSine)
            .SetLink(GetGameObject());
}

// ---- ball ----------------------------------------------------------------------------------

engine::Event<PachinkoBall*, engine::Collider*>& PachinkoBall::OnHitTarget() {
  // One event shared by all balls, so a listener subscribes once and need not follow balls as they
  // come and go. Being a function-local static, it exists from the first call on.
  static engine::Event<PachinkoBall*, engine::Collider*> event;
  return event;
}

engine::Event<PachinkoBall*, const engine::Collision&>& PachinkoBall::OnHitOther() {
  static engine::Event<PachinkoBall*, const engine::Collision&> event;
  return event;
}

float PachinkoBall::GetSize() const {
  const engine::SphereCollider* collider = sphere.Get();
  if (!collider) return 0;
  const engine::Vector3 scale = GetTransform()->GetLossyScale();
  // A sphere collider grows with its largest axis, and mirrored axes have negative scale, hence
  // the absolute values. Radius 0.25 under scale (2, -3, 1) gives a size of 1.5.
  const float largest = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
  return 2 * collider->GetRadius() * largest;
}

void PachinkoBall::FixedUpdate() {
  engine::Rigidbody* rigidbody = body.Get();
  // Waiting balls are kinematic and placed by hand, so the pull starts with the release.
  if (rigidbody && !rigidbody->IsKinematic()) {
    rigidbody->AddForce(fakeGravity, engine::ForceMode::Acceleration);
  }
}

void PachinkoBall::Touch(engine::Collider* collider, const engine::Collision& collision) {
  engine::Rigidbody* rigidbody = body.Get();
  // The earlier collider first: bouncing between two needles and touching one needle again both
  // count, and only the bounce back to the earlier one damps.
  bool repeat = false;
  // Touching needles A, B, A, B makes the third and fourth touches match prevHitCollider, so both
  // are damped and the count reaches 2. A second touch in a row on A matches only lastHitCollider
  // and is counted without damping; by the third, both references hold A and damping applies.
  if (collider && collider == prevHitCollider.Get()) {
    if (rigidbody) rigidbody->SetVelocity(rigidbody->GetVelocity() * REPEAT_DAMPING);
    ++sameCollidersHit;
    repeat = true;
  } else if (collider && collider == lastHitCollider.Get()) {
    ++sameCollidersHit;
    repeat = true;
  } else {
    // Any new collider, or a null one, breaks the streak, so only unbroken repetition leads to the
    // push.
    sameCollidersHit = 0;
  }
  // The limit is 10, so the eleventh repeat in a row triggers the push. The count then restarts,
  // giving the ball another full streak before the next one.
  if (repeat && sameCollidersHit > REPEAT_LIMIT) {
    if (rigidbody) {
      rigidbody->AddForce({PUSH_ACCELERATION, 0, 0}, engine::ForceMode::Acceleration);
    }
    sameCollidersHit = 0;
  }
  // The shift must follow the comparisons above; done earlier, each touch would match itself.
  prevHitCollider = lastHitCollider;
  lastHitCollider = collider;
  OnHitOther().Raise(this, collision);
}

void PachinkoBall::OnCollisionEnter(const engine::Collision& collision) {
  Touch(collision.GetCollider(), collision);
}

void PachinkoBall::OnTriggerEnter(engine::Collider* other) {
  if (!other || !other->GetGameObject()->CompareTag(TARGETS_TAG)) return;
  engine::GameObject* self = GetGameObject();
  if (!self->IsActiveSelf()) return;  // one target per ball even when two triggers overlap
  // Raised while the ball is still active and whole, so listeners can use it. Deactivating it
  // afterwards is what makes the check above stop a second trigger.
  OnHitTarget().Raise(this, other);
  self->SetActive(false);
  engine::Destroy(self);
}

// ---- sounds --------------------------------------------------------------------------------

PachinkoSoundController::Shot PachinkoSoundController::HitShot(float speed, bool special) {
  // Speed 10 gives a ratio of 0.5: pitch 1.0, volume 0.75 and special volume 0.045. Nothing is
  // clamped here, so faster hits go beyond the full-speed values.
  const float r = speed / FULL_SPEED;
  return {0.9f + 0.2f * r, 0.5f + 0.5f * r, special ? 0.1f * (0.2f + 0.5f * r) : 0.0f};
}

float PachinkoSoundController::GetVolume(float speed) {
  return 0.2f * (0.2f + 0.5f * speed / FULL_SPEED);
}

void PachinkoSoundController::Start() {
  // Sources already assigned are kept. Two are used because the pitch set for each hit belongs to
  // the whole source and would also bend the special sounds.
  if (!source) source = GetGameObject()->AddComponent<engine::AudioSource>();
  if (!specialSource) specialSource = GetGameObject()->AddComponent<engine::AudioSource>();
}

void PachinkoSoundController::PlayHitForBallSpeed(float speed, bool special) {
  const Shot shot = HitShot(speed, special);
  if (engine::AudioSource* main = source.Get()) {
    main->pitch = std::clamp(shot.pitch, 0.0f, engine::AudioSource::MAX_PITCH);
    if (auto clip = special ? normalHit : biggerHit) main->PlayOneShot(clip, shot.volume);
  }
  if (special && specialHit) {
    if (engine::AudioSource* extra = specialSource.Get()) {
      extra->PlayOneShot(specialHit, shot.specialVolume);
    }
  }
}

void PachinkoSoundController::PlayGet(float speed) {
  engine::AudioSource* extra = specialSource.Get();
  if (extra && specialGet) extra->PlayOneShot(specialGet, GetVolume(speed));
}

void PachinkoSoundController::PlayBreakPiggy() {
  engine::AudioSource* extra = specialSource.Get();
  if (extra && piggyBreak) extra->PlayOneShot(piggyBreak, 1);
}

void PachinkoSoundController::PlayHammerWhistle() {
  engine::AudioSource* extra = specialSource.Get();
  if (extra && hammerWhistle) extra->PlayOneShot(hammerWhistle, 1);
}

// ---- board ---------------------------------------------------------------------------------

float PachinkoBehaviour::ProgressOffset(float value) {
  return 0.35f + 0.42f * std::clamp(value, 0.0f, 1.0f);
}

float PachinkoBehaviour::ProgressOffsetDiscrete(float value) const {
  // The lower of the two table entries to blend. Value 0.25 gives k = 2 and f = 0.5, halfway
  // between 0.428 and 0.478, so 0.453.
  const int k = std::clamp(static_cast<int>(std::floor(10 * value)), 0, 10);
  // A full bar has no next entry to blend towards; k + 1 would read past the end of the table.
  if (k == 10) return progressSteps[10];
  const float f = std::clamp((value - k / 10.0f) * 10, 0.0f, 1.0f);
  return progressSteps[k] + (progressSteps[k + 1] - progressSteps[k]) * f;
}

float PachinkoBehaviour::RowX(float h, float limit, float s, int i, int n) {
  // The first term swings the row's centre, the second spreads the balls 1.05 diameters apart
  // around it. The swing shrinks by half the row's width, so the row stays within the limit: with
  // h = 1, limit 2.5, s = 1 and n = 3, the centre is 0.925 and the balls sit at -0.125, 0.925 and
  // 1.975, the last slot ending at 2.5.
  return h * (limit - 0.525f * s * n) + 1.05f * s * (i + 0.5f - n / 2.0f);
}

void PachinkoBehaviour::Awake() {
  // The template is only a model to copy, so it is hidden and takes no part in physics.
  if (PachinkoBall* model = ballTemplate.Get()) model->GetGameObject()->SetActive(false);
  readyToDrop.clear();
  dropping.clear();
}

void PachinkoBehaviour::OnEnable() {
  StartMoveAni();
  StopAniHammer();
  hitOtherToken = PachinkoBall::OnHitOther().Add(
      this, [this](PachinkoBall* ball, const engine::Collision& c) { HandleOther(ball, c); });
  hitTargetToken = PachinkoBall::OnHitTarget().Add(
      this, [this](PachinkoBall* ball, engine::Collider* trigger) { HandleTarget(ball, trigger); });
  SetActivePhysicalBoard(false);
}

void PachinkoBehaviour::OnDisable() {
  StopMoveAni();
  StopAniHammer();
  // The events are static and outlive the board, and their handlers capture this, so both tokens
  // must be given back here.
  PachinkoBall::OnHitOther().Remove(hitOtherToken);
  PachinkoBall::OnHitTarget().Remove(hitTargetToken);
}

void PachinkoBehaviour::OnDestroy() { StopProgressAni(); }

void PachinkoBehaviour::Update() {
  PlaceWaitingBalls();
  DropLostBalls();
}

void PachinkoBehaviour::SetupLayers() {
  // Balls touch the board alone: not each other, nor a level standing behind the window.
  for (int layer = 0; layer < 32; ++layer) {
    engine::Physics::IgnoreLayerCollision(Layers::SeparatePhysicsActor, layer,
                                          layer != Layers::SeparatePhysics);
  }
  // The whole toy is moved first, then the board and the template. In the reverse order this call
  // would overwrite their layers wherever they are children of this object.
  Utils::SetLayerWithChildren(GetTransform(), Layers::UI3D);
  if (engine::Transform* board = physicalBoard.Get()) {
    Utils::SetLayerWithChildren(board, Layers::SeparatePhysics);
  }
  if (PachinkoBall* model = ballTemplate.Get()) {
    Utils::SetLayerWithChildren(model->GetTransform(), Layers::SeparatePhysicsActor);
  }
}

void PachinkoBehaviour::SetActivePhysicalBoard(bool state) {
  if (engine::Transform* board = physicalBoard.Get()) board->GetGameObject()->SetActive(state);
}

void PachinkoBehaviour::SetActivePrize(int index, bool state) {
  // The colliding part and the visible part of a prize share an index. An index outside one list
  // is skipped for that list alone.
  for (auto* list : {&physicalPrizes, &visualPrizes}) {
    if (index < 0 || index >= static_cast<int>(list->size())) continue;
    if (engine::GameObject* part = (*list)[index].Get()) part->SetActive(state);
  }
}

void PachinkoBehaviour::EnsureProgressMaterial() {
  if (progressMaterial) return;
  engine::Renderer* renderer = progressRenderer.Get();
  if (!renderer) return;
  const auto& shared = renderer->GetSharedMaterials();
  // The bar is the second material. If it is not there yet, nothing is stored and the next
  // progress change tries again.
  if (shared.size() < 2 || !shared[1]) return;
  progressMaterial = shared[1]->Clone();
  renderer->SetSharedMaterials({shared[0], progressMaterial});
}

void PachinkoBehaviour::ApplyProgressOffset(float offset) {
  EnsureProgressMaterial();
  if (progressMaterial) progressMaterial->SetTextureOffset("_MainTex", {offset, 0});
}

void PachinkoBehaviour::SetProgress(float value) {
  // Stored unclamped, since the tween below reads it back as its starting point. A running tween
  // is left alone here because the tween itself calls this method.
  currentProgressValue = value;
  ApplyProgressOffset(ProgressOffset(value));
}

void PachinkoBehaviour::SetProgress(float value, float duration, float delay, bool from0) {
  StopProgressAni();
  // Too short to animate: the value is applied at once and the delay is ignored.
  if (duration <= 0.001f) {
    SetProgress(value);
    return;
  }
  // Empties the bar right away, so it already shows zero while the delay runs.
  if (from0) SetProgress(0);
  progressAni = engine::Tweens::To([this] { return currentProgressValue; },
                                   [this](float v) { SetProgress(v); }, value, duration)
                    .SetEase(engine::EaseType::OutSine)
                    .SetDelay(delay)
                    .SetLink(GetGameObject());
}

void PachinkoBehaviour::SetProgress_Discrete(float value) {
  currentProgressValue = value;
  ApplyProgressOffset(ProgressOffsetDiscrete(value));
}

void PachinkoBehaviour::StopProgressAni() {
  if (progressAni.IsActive()) progressAni.Kill();
  progressAni = {};
}

PachinkoBall* PachinkoBehaviour::NewBall() {
  PachinkoBall* model = ballTemplate.Get();
  if (!model) return nullptr;
  engine::GameObject* copy = engine::Instantiate(model->GetGameObject(), GetTransform(), false);
  auto* ball = copy->GetComponent<PachinkoBall>();
  // Made kinematic before activation, so physics does not get to move the ball before its release.
  if (engine::Rigidbody* rigidbody = ball->body.Get()) rigidbody->SetIsKinematic(true);
  copy->SetActive(true);
  return ball;
}

void PachinkoBehaviour::PrepareToDrop(int ballsCount) {
  // Replaces a row that was never dropped. Balls already falling are in the other list and carry
  // on.
  for (const auto& waiting : readyToDrop) {
    if (PachinkoBall* ball = waiting.Get()) engine::Destroy(ball->GetGameObject());
  }
  readyToDrop.clear();
  for (int i = 0; i < ballsCount; ++i) {
    if (PachinkoBall* ball = NewBall()) readyToDrop.emplace_back(ball);
  }
  // Placed at once, so new balls do not appear at the template's position until the next Update.
  PlaceWaitingBalls();
}

void PachinkoBehaviour::DropBalls() {
  const float now = engine::Time::GameTime();
  for (const auto& waiting : readyToDrop) {
    PachinkoBall* ball = waiting.Get();
    if (!ball) continue;
    if (engine::Rigidbody* rigidbody = ball->body.Get()) rigidbody->SetIsKinematic(false);
    // The timeout is measured from this stamp, so it must be set before the ball joins the falling
    // list; the default of 0 could make it look overdue straight away.
    ball->droppedAt = now;
    dropping.push_back(waiting);
  }
  readyToDrop.clear();
}

void PachinkoBehaviour::PlaceWaitingBalls() {
  const int n = static_cast<int>(readyToDrop.size());
  PachinkoBall* model = ballTemplate.Get();
  if (n == 0 || !model) return;
  const float s = model->GetSize();
  const engine::Vector3 modelLocal = model->GetTransform()->GetLocalPosition();
  // Positions follow the list index, so a ball destroyed while waiting leaves a gap and the others
  // keep their places.
  for (int i = 0; i < n; ++i) {
    PachinkoBall* ball = readyToDrop[i].Get();
    if (!ball) continue;
    engine::Transform* transform = ball->GetTransform();
    transform->SetLocalPosition(
        {RowX(horizontalMoveValue, xLimit, s, i, n), modelLocal.y, modelLocal.z});
    if (engine::Rigidbody* rigidbody = ball->body.Get()) {
      // The body is moved along with the transform, so the collider stays where the ball is drawn.
      rigidbody->MovePosition(transform->GetPosition());
    }
  }
}

void PachinkoBehaviour::DropLostBalls() {
  if (dropping.empty()) return;
  const float now = engine::Time::GameTime();
  // Overdue balls are gathered first because the second loop erases from dropping and raises an
  // event whose listeners may change that list too.
  std::vector<PachinkoBall*> lost;
  for (const auto& falling : dropping) {
    PachinkoBall* ball = falling.Get();
    if (ball && now - ball->droppedAt >= BALL_TIMEOUT) lost.push_back(ball);
  }
  // Balls destroyed some other way are no longer falling.
  Erase<PachinkoBall>(dropping, nullptr);
  for (PachinkoBall* ball : lost) {
    engine::Log::Warning("[PachinkoBehaviour] a ball fell for " + std::to_string(BALL_TIMEOUT) +
                         " s without reaching a target: given up");
    Erase(dropping, ball);
    // Deactivated as well as destroyed, so a given-up ball cannot still reach a target and be
    // reported twice.
    ball->GetGameObject()->SetActive(false);
    engine::Destroy(ball->GetGameObject());
    OnBallLost.Raise();
  }
}

void PachinkoBehaviour::HandleTarget(PachinkoBall* ball, engine::Collider* trigger) {
  const auto* target = trigger->GetGameObject()->GetComponent<PachinkoElementTarget>();
  if (PachinkoSoundController* player = sounds.Get()) player->PlayHitForBallSpeed(FULL_SPEED, true);
  // The ball leaves the list before OnTargetReached is raised, so a listener that checks whether
  // dropping is empty gets the right answer for the last ball.
  Erase(dropping, ball);
  Buzz(Haptic::ImpactHeavy);
  // The index comes from the component on the trigger's own object; a tagged trigger without it
  // uses up the ball but reports no target.
  if (target) OnTargetReached.Raise(target->index);
}

void PachinkoBehaviour::HandleOther(PachinkoBall*, const engine::Collision& collision) {
  engine::GameObject* touched = collision.GetGameObject();
  PachinkoElement* element = touched ? touched->GetComponent<PachinkoElement>() : nullptr;
  if (!element) return;
  PachinkoSoundController* player = sounds.Get();
  const float speed = engine::Vec3::Magnitude(collision.GetRelativeVelocity());
  switch (element->type) {
    case PachinkoElement::ElementType::Prize: {
      if (player) player->PlayGet(speed);
      Buzz(Haptic::ImpactMedium);
      const auto* prize = dynamic_cast<PachinkoElementPrize*>(element);
      OnPrizeHit.Raise(prize ? prize->index : 0);
      break;
    }
    case PachinkoElement::ElementType::Diamond:
      // Diamonds sound at full strength however gently they are touched, while needles follow the
      // contact speed.
      if (player) player->PlayHitForBallSpeed(FULL_SPEED, false);
      Buzz(Haptic::ImpactLight);
      break;
    case PachinkoElement::ElementType::Needle:
      if (player) player->PlayHitForBallSpeed(speed, false);
      Buzz(Haptic::ImpactLight);
      break;
    default:
      break;
  }
  // Runs after the prize listeners, so they must not delete the element during the event. For
  // kinds without an override it does nothing.
  element->OnHit();
}

// ---- swing and hammer ------------------------------------------------------------------------

void PachinkoBehaviour::StartMoveAni() {
  StopMoveAni();
  // The swing restarts from the left end. Each leg takes one second, so a full cycle lasts two.
  horizontalMoveValue = -1;
  auto get = [this] { return horizontalMoveValue; };
  auto set = [this](float v) { horizontalMoveValue = v; };
  ani = engine::Tweens::CreateSequence();
  ani.Append(
      engine::Tweens::To(get, set, 1.0f, 1).From(-1.0f).SetEase(engine::EaseType::InOutSine));
  ani.Append(
      engine::Tweens::To(get, set, -1.0f, 1).From(1.0f).SetEase(engine::EaseType::InOutSine));
  ani.SetLoops(-1).SetLink(GetGameObject());
}

void PachinkoBehaviour::StopMoveAni() {
  if (ani.IsActive()) ani.Kill();
  ani = {};
}

void PachinkoBehaviour::SetHammerSwing(float value) {
  currentHammerSwingValue = value;
  engine::Transform* head = hammer.Get();
  if (!head) return;
  const float c = std::clamp(value, 0.0f, 1.0f);
  // Value 0 is the raised pose and 1 the strike. With the default angles, 0.5 gives 135 - 205 *
  // 0.5 = 32.5 degrees.
  const float angle = hammerSwingAngleBack + (hammerSwingAngleHit - hammerSwingAngleBack) * c;
  head->SetLocalRotation(engine::Quat::AngleAxis(angle, {0, 0, 1}));
  head->SetLocalPosition(hammerSwingPosBack + (hammerSwingPosHit - hammerSwingPosBack) * c);
}

void PachinkoBehaviour::StopAniHammer() {
  if (hammerSequence.IsActive()) hammerSequence.Kill();
  hammerSequence = {};
}

void PachinkoBehaviour::StartAniHammerPrepareToHit() {
  StopAniHammer();
  auto get = [this] { return currentHammerSwingValue; };
  auto set = [this](float v) { SetHammerSwing(v); };
  hammerSequence = engine::Tweens::CreateSequence();
  // Rocks between 0.4 and 0.7, about 53 and -8.5 degrees with the default angles, and repeats
  // until another hammer animation or a disable stops it.
  hammerSequence.Append(
      engine::Tweens::To(get, set, 0.7f, 1).From(0.4f).SetEase(engine::EaseType::OutCubic));
  hammerSequence.Append(
      engine::Tweens::To(get, set, 0.4f, 0.666f).From(0.7f).SetEase(engine::EaseType::InOutSine));
  hammerSequence.SetLoops(-1).SetLink(GetGameObject());
}

void PachinkoBehaviour::StartAniHammerHit() {
  StopAniHammer();
  auto get = [this] { return currentHammerSwingValue; };
  auto set = [this](float v) { SetHammerSwing(v); };
  hammerSequence = engine::Tweens::CreateSequence();
  hammerSequence.AppendCallback([this] {
    if (PachinkoSoundController* player = sounds.Get()) player->PlayHammerWhistle();
  });
  // There is no From here, so the strike starts wherever the rocking left the hammer and does not
  // jump. StopAniHammer keeps that value.
  hammerSequence.Append(
      engine::Tweens::To(get, set, 1.0f, 0.666f).SetEase(engine::EaseType::OutQuad));
  hammerSequence.AppendCallback([this] {
    Buzz(Haptic::ImpactHeavy);
    if (PachinkoSoundController* player = sounds.Get()) player->PlayBreakPiggy();
  });
  // A short gap separates the two haptic pulses of the impact.
  hammerSequence.AppendInterval(0.01f);
  hammerSequence.AppendCallback([] { Buzz(Haptic::Failure); });
  hammerSequence.Append(
      engine::Tweens::To(get, set, 0.0f, 0.221778f).From(1.0f).SetEase(engine::EaseType::InCubic));
  // Holds the raised hammer before its mount moves away. The strike lands at 0.666 s, the mount
  // starts at about 1.56 s and the sequence ends at about 2.23 s, without looping.
  hammerSequence.AppendInterval(0.666f);
  if (engine::Transform* mount = hammerContainer.Get()) {
    hammerSequence.Append(
        engine::Tweens::LocalMove(mount, {1.5f, 6, -10}, 0.666f).SetEase(engine::EaseType::InSine));
  }
  hammerSequence.SetLink(GetGameObject());
}

}  // namespace game

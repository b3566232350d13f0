#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Material.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {
class AudioSource;
}

namespace game {

// Every part of the board a ball can touch; the board's handlers tell the kinds apart.
class PachinkoElement : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "PachinkoElement";
  enum class ElementType : int { Unknown = 0, Needle = 1, Diamond = 2, Prize = 3, Target = 4 };

  ElementType type = ElementType::Unknown;

  void Awake() override { Init(); }
  virtual void Init() {}
  virtual void OnHit() {}

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("type", &PachinkoElement::type));
  }
};

// Flashes its own tint on every touch; its copy of the material keeps the template's shared one
// untouched.
class PachinkoElementDiamond : public PachinkoElement {
 public:
  static constexpr std::string_view TYPE_NAME = "PachinkoElementDiamond";

  engine::Ref<engine::Renderer> theRenderer;
  int maerialIndex = 0;
  engine::Color colorOff{1, 1, 1, 1};
  engine::Color colorOn{1, 1, 1, 1};
  std::shared_ptr<engine::Material> material;
  engine::Tween ani;

  void Init() override;
  void OnHit() override;
  void OnDestroy() override { StopAni(); }
  void SetColorTransition(float value);
  void StopAni();

  static constexpr auto Fields() {
    using D = PachinkoElementDiamond;
    return std::tuple_cat(PachinkoElement::Fields(),
                          std::make_tuple(engine::Field("theRenderer", &D::theRenderer),
                                          engine::Field("maerialIndex", &D::maerialIndex),
                                          engine::Field("colorOff", &D::colorOff),
                                          engine::Field("colorOn", &D::colorOn)));
  }
};

// Pops to 125 % on every touch and shrinks back.
class PachinkoElementPrize : public PachinkoElement {
 public:
  static constexpr std::string_view TYPE_NAME = "PachinkoElementPrize";

  engine::Ref<engine::Transform> theRenderer;
  int index = 0;
  engine::Tween ani;
  engine::Vector3 initScale{1, 1, 1};

  void Init() override;
  void OnHit() override;
  void OnDestroy() override { StopAni(); }
  void SetTransition(float value);
  void StopAni();

  static constexpr auto Fields() {
    using P = PachinkoElementPrize;
    return std::tuple_cat(PachinkoElement::Fields(),
                          std::make_tuple(engine::Field("theRenderer", &P::theRenderer),
                                          engine::Field("index", &P::index)));
  }
};

// A coin bin; the trigger volume on its object is tagged "Targets".
class PachinkoElementTarget : public PachinkoElement {
 public:
  static constexpr std::string_view TYPE_NAME = "PachinkoElementTarget";
  int index = 0;

  static constexpr auto Fields() {
    return std::tuple_cat(PachinkoElement::Fields(),
                          std::make_tuple(engine::Field("index", &PachinkoElementTarget::index)));
  }
};

// One falling ball: its own gravity, and the anti-stuck rule that slows a ball bouncing between
// the same two colliders and kicks it sideways when that goes on.
class PachinkoBall : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "PachinkoBall";
  static constexpr float REPEAT_DAMPING = 0.666f;
  static constexpr int REPEAT_LIMIT = 10;
  static constexpr float PUSH_ACCELERATION = 100;
  static constexpr std::string_view TARGETS_TAG = "Targets";

  // Heard by every enabled board.
  static engine::Event<PachinkoBall*, engine::Collider*>& OnHitTarget();
  static engine::Event<PachinkoBall*, const engine::Collision&>& OnHitOther();

  engine::Ref<engine::Rigidbody> body;
  engine::Ref<engine::SphereCollider> sphere;
  engine::Vector3 fakeGravity{0, -20, 0};
  engine::Ref<engine::Collider> lastHitCollider;
  engine::Ref<engine::Collider> prevHitCollider;
  int sameCollidersHit = 0;
  // Game time at the release; the board gives up on a ball that falls too long.
  float droppedAt = 0;

  // Twice the sphere's radius (scaled by the object).
  float GetSize() const;
  // The contact rule, also run by OnCollisionEnter.
  void Touch(engine::Collider* collider, const engine::Collision& collision);

  void FixedUpdate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider* other) override;

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("body", &PachinkoBall::body),
                           engine::Field("sphere", &PachinkoBall::sphere),
                           engine::Field("fakeGravity", &PachinkoBall::fakeGravity));
  }
};

// The board's sounds: pitch and volume follow the ball's speed.
class PachinkoSoundController : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "PachinkoSoundController";

  struct Shot {
    float pitch;
    float volume;
    float specialVolume;  // 0: the special source stays silent
  };
  static Shot HitShot(float speed, bool special);
  static float GetVolume(float speed);

  engine::Ref<engine::AudioSource> source;
  engine::Ref<engine::AudioSource> specialSource;
  std::shared_ptr<const engine::AudioClip> normalHit, biggerHit, specialHit, specialGet, piggyBreak,
      hammerWhistle;

  void Start() override;
  void PlayHitForBallSpeed(float speed, bool special);
  void PlayGet(float speed);
  void PlayBreakPiggy();
  void PlayHammerWhistle();
};

// The toy itself: the swinging row of waiting balls, the release, the board's events, the
// progress bar and the hammer. It knows nothing of coins or prizes.
class PachinkoBehaviour : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "PachinkoBehaviour";
  // A ball that has not landed by then is given up (game time).
  static constexpr float BALL_TIMEOUT = 10;

  engine::Event<int> OnTargetReached;
  engine::Event<int> OnPrizeHit;
  // A ball given up after BALL_TIMEOUT; it has already left `dropping`.
  engine::Event<> OnBallLost;

  engine::Ref<PachinkoSoundController> sounds;
  engine::Ref<PachinkoBall> ballTemplate;
  engine::Ref<engine::Transform> physicalBoard;
  std::vector<engine::Ref<PachinkoBall>> readyToDrop;
  std::vector<engine::Ref<PachinkoBall>> dropping;
  std::vector<engine::Ref<engine::GameObject>> physicalPrizes;
  std::vector<engine::Ref<engine::GameObject>> visualPrizes;
  engine::Ref<engine::Transform> hammerContainer;
  engine::Ref<engine::Transform> hammer;
  engine::Ref<engine::Renderer> progressRenderer;
  std::shared_ptr<engine::Material> progressMaterial;
  float xLimit = 2.5f;
  float currentProgressValue = 0;
  engine::Tween progressAni;
  std::array<float, 11> progressSteps{0.35f,  0.39f,  0.428f, 0.478f, 0.523f, 0.561f,
                                      0.599f, 0.637f, 0.675f, 0.727f, 0.77f};
  engine::Sequence ani;
  float horizontalMoveValue = -1;
  engine::Sequence hammerSequence;
  engine::Vector3 hammerSwingPosBack{0, 0, 0};
  engine::Vector3 hammerSwingPosHit{1, 0.5f, 0};
  float hammerSwingAngleBack = 135;
  float hammerSwingAngleHit = -70;
  float currentHammerSwingValue = 0;

  // The progress bar's texture offset for a fill, continuous and stepped.
  static float ProgressOffset(float value);
  float ProgressOffsetDiscrete(float value) const;
  // Local x of waiting ball i of n with diameter s at swing h.
  static float RowX(float h, float xLimit, float s, int i, int n);

  void SetupLayers();
  void SetActivePhysicalBoard(bool state);
  void SetActivePrize(int index, bool state);
  void SetProgress(float value);
  void SetProgress(float value, float duration, float delay, bool from0);
  void SetProgress_Discrete(float value);
  void PrepareToDrop(int ballsCount);
  PachinkoBall* NewBall();
  void DropBalls();
  void PlaceWaitingBalls();
  void StartMoveAni();
  void StopMoveAni();
  void SetHorizontalMoveValue(float value) { horizontalMoveValue = value; }
  void SetHammerSwing(float value);
  void StartAniHammerPrepareToHit();
  void StartAniHammerHit();
  void StopAniHammer();
  void StopProgressAni();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

  static constexpr auto Fields() {
    using B = PachinkoBehaviour;
    return std::make_tuple(
        engine::Field("sounds", &B::sounds), engine::Field("ballTemplate", &B::ballTemplate),
        engine::Field("physicalBoard", &B::physicalBoard),
        engine::Field("physicalPrizes", &B::physicalPrizes),
        engine::Field("visualPrizes", &B::visualPrizes),
        engine::Field("hammerContainer", &B::hammerContainer), engine::Field("hammer", &B::hammer),
        engine::Field("progressRenderer", &B::progressRenderer),
        engine::Field("xLimit", &B::xLimit));
  }

 private:
  void HandleTarget(PachinkoBall* ball, engine::Collider* trigger);
  void HandleOther(PachinkoBall* ball, const engine::Collision& collision);
  void EnsureProgressMaterial();
  void ApplyProgressOffset(float offset);
  void DropLostBalls();

  engine::EventToken hitTargetToken;
  engine::EventToken hitOtherToken;
};

}  // namespace game

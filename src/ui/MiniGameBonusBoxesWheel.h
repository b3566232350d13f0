#pragma once

#include <functional>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/json/Field.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/tween/Sequence.h"
#include "src/ui/MiniGameBonusBoxes.h"

namespace game {

// The catching volume of a wheel box.
class MiniGameBonusBoxesBoxCollider : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "MiniGameBonusBoxesBoxCollider";

  engine::Ref<MiniGameBonusBoxesBox> box;

  void Awake() override;

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("box", &MiniGameBonusBoxesBoxCollider::box));
  }
};

// On the wheel's ball: reports the box whose volume its trigger touches.
class MiniGameBonusBoxesDropBall : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "MiniGameBonusBoxesDropBall";

  static engine::Event<MiniGameBonusBoxesBox*>& OnMiniGameBonusBoxesBoxEnter();
  // Never raised; kept for the listeners that name it.
  static engine::Event<MiniGameBonusBoxesBox*>& OnMiniGameBonusBoxesBoxHit();

  engine::Ref<MiniGameBonusBoxesBoxCollider> hitCollider;

  void OnTriggerEnter(engine::Collider* other) override;

  static constexpr auto Fields() { return std::make_tuple(); }
};

// The wheel of bonus boxes: a ring turning under a bobbing ball; Drop lets the ball fall, the
// wheel slows in the fixed step, and the box that catches the ball gives `multiplier`.
class MiniGameBonusBoxesWheel : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "MiniGameBonusBoxesWheel";

  engine::Ref<engine::Camera> theCamera;
  engine::Ref<engine::ParticleSystem> particles;
  engine::Ref<engine::Rigidbody> wheel;
  engine::Ref<engine::Rigidbody> ball;
  float wheelSpeed = 90;
  float minWheelSpeed = 20;

  MiniGameBonusBoxesWheel() = default;
  MiniGameBonusBoxesWheel(const MiniGameBonusBoxesWheel& other);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void FixedUpdate() override;

  virtual void Show();
  virtual void Hide();
  // Releases the ball; onDropFinish runs once, when the ball has settled in a box.
  virtual void Drop(std::function<void()> onDropFinish);
  // The factor of the highlighted box, 1 when none.
  virtual int multiplier() const { return multiplier_; }
  void SetSphere(VisualSphereBaseController* controller);

  // The box under the drop point at wheel angle a (degrees, 0..360) among n boxes; -1 for none.
  static int HighlightIndex(float a, int n);
  // The wheel's rest angle for the box at index i among n.
  static float RestAngle(int i, int n);
  void OnBoxEnter(MiniGameBonusBoxesBox* box);

  const std::vector<engine::Ref<MiniGameBonusBoxesBox>>& boxes() const { return boxes_; }
  float currentWheelSpeed() const { return currentWheelSpeed_; }
  float wheelDestination() const { return wheelDestination_; }
  MiniGameBonusBoxesBox* enterBox() const { return enterBox_.Get(); }
  bool LayoutValid() const { return layoutValid_; }

  static constexpr auto Fields() {
    using W = MiniGameBonusBoxesWheel;
    return std::make_tuple(engine::Field("theCamera", &W::theCamera),
                           engine::Field("particles", &W::particles),
                           engine::Field("wheel", &W::wheel), engine::Field("ball", &W::ball),
                           engine::Field("wheelSpeed", &W::wheelSpeed),
                           engine::Field("minWheelSpeed", &W::minWheelSpeed));
  }

 private:
  void Initialize();
  void ResetGame();
  void StopAni();
  void HighlightBox(MiniGameBonusBoxesBox* box);
  void HighlightCurrentBox(float a);
  void PulseBox(MiniGameBonusBoxesBox* box, float v);

  std::vector<engine::Ref<MiniGameBonusBoxesBox>> boxes_;
  float currentWheelSpeed_ = 90;
  float currentWheelDeceleration_ = -1;
  float wheelDestination_ = 0;
  engine::Ref<MiniGameBonusBoxesBox> enterBox_;
  engine::Ref<MiniGameBonusBoxesBox> currentBox_;
  engine::Ref<VisualSphereBaseController> sphereController;
  std::function<void()> OnDropFinish;
  bool initialized = false;
  bool layoutValid_ = false;
  engine::Sequence ani;
  engine::EventToken enterToken{};
  int multiplier_ = 1;
};

}  // namespace game

#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/json/Field.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/render/Camera.h"
#include "engine/tween/Sequence.h"
#include "src/ball/views/VisualSphereBaseController.h"

namespace engine {
class Material;
}  // namespace engine

namespace game {

// One box of a bonus-box game: its factor, and the colours of its label (first child) and box
// (second child), each on the box's own copy of the material.
class MiniGameBonusBoxesBox : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "MiniGameBonusBoxesBox";

  int multiplier = 1;
  engine::Color colorNormal{0.5f, 0.5f, 0.5f, 1};
  engine::Color colorHighLight{1, 1, 1, 1};
  engine::Color colorTextNormal{0.5f, 0.5f, 0.5f, 1};
  engine::Color colorTextHighLight{1, 1, 1, 1};
  bool isHighlighted = false;

  void Awake() override;
  void UpdateColors();
  // Writes the colours only when the state changes: the swing asks on every step.
  void SetHighlighted(bool state);
  // How often the colours were written, for the checks that the swing does not repaint.
  int colorWrites() const { return colorWrites_; }

  static constexpr auto Fields() {
    using B = MiniGameBonusBoxesBox;
    return std::make_tuple(engine::Field("multiplier", &B::multiplier),
                           engine::Field("colorNormal", &B::colorNormal),
                           engine::Field("colorHighLight", &B::colorHighLight),
                           engine::Field("colorTextNormal", &B::colorTextNormal),
                           engine::Field("colorTextHighLight", &B::colorTextHighLight));
  }

 private:
  void TakeMaterials();

  engine::Material* theBoxMaterial = nullptr;
  engine::Material* theTextMaterial = nullptr;
  bool materialsTaken_ = false;
  int colorWrites_ = 0;
};

// The swinging bonus-box game of a finish window: the player's ball swings on an arc over a row
// of boxes (box 0 at the positive end); the box under it lights up and gives `multiplier`; Stop
// drops the ball into that box. The window and the tests see it through its virtual operations.
class MiniGameBonusBoxes : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "MiniGameBonusBoxes";
  // The factor while the layout has no usable boxes: the claim's own x2.
  static constexpr int FALLBACK_MULTIPLIER = 2;
  static constexpr int MAX_BOXES = 360;
  static constexpr float SWING_SECONDS = 1;
  static constexpr float ENTER_SECONDS = 0.8f;

  engine::Ref<engine::Camera> theCamera;
  engine::Ref<engine::ParticleSystem> particles;
  std::vector<engine::Ref<MiniGameBonusBoxesBox>> boxes;
  engine::Ref<engine::Transform> theBall;
  engine::Ref<VisualSphereBaseController> sphereController;
  float angle = 36;
  float circRadius = 4;
  float circCenterZ = -3.6f;
  float ballH = 1.3f;
  float ballDrop = 0;

  MiniGameBonusBoxes() = default;
  // A copy starts without the original's animation.
  MiniGameBonusBoxes(const MiniGameBonusBoxes& other);

  void Awake() override;
  void OnDestroy() override;

  // Shows the game and starts the swing.
  virtual void Show();
  virtual void Hide();
  // The ball drops into the box under it.
  virtual void Stop();
  // The factor of the box under the ball, current while it swings and after the drop.
  virtual int multiplier() const { return multiplier_; }
  void SetSphere(VisualSphereBaseController* controller);

  // Places the ball at swing position v (-1..1) and lights the box under it.
  void SetHorizontalMoveValue(float v);
  float currValue() const { return currValue_; }
  // The box under the ball at swing position v: 4 - round-half-even((v + 1) * 2).
  static int GetCurrBoxIndex(float v);
  // The layout's boxes pass the checks made when it loads.
  bool LayoutValid() const { return layoutValid_; }
  bool Entering() const { return entering_; }
  // The entered box's pulse at progress v (0..1): down and up, ending raised at scale 1.15.
  static void SetSelectBox(MiniGameBonusBoxesBox* box, float v);

  static constexpr auto Fields() {
    using M = MiniGameBonusBoxes;
    return std::make_tuple(
        engine::Field("theCamera", &M::theCamera), engine::Field("particles", &M::particles),
        engine::Field("boxes", &M::boxes), engine::Field("theBall", &M::theBall),
        engine::Field("sphereController", &M::sphereController), engine::Field("angle", &M::angle),
        engine::Field("circRadius", &M::circRadius), engine::Field("circCenterZ", &M::circCenterZ),
        engine::Field("ballH", &M::ballH), engine::Field("ballDrop", &M::ballDrop));
  }

 private:
  void Initialize();
  void StopAni();
  MiniGameBonusBoxesBox* BoxAt(int index) const;

  engine::Sequence ani;
  engine::Vector3 initScale{1, 1, 1};
  bool initialized = false;
  engine::Vector3 enterFrom{0, 0, 0};
  engine::Vector3 enterToAbove{0, 0, 0};
  engine::Vector3 enterToInside{0, 0, 0};
  engine::Ref<MiniGameBonusBoxesBox> enterBox;
  float currValue_ = -1;
  int multiplier_ = FALLBACK_MULTIPLIER;
  bool layoutValid_ = false;
  bool entering_ = false;
  bool burstDone_ = false;
};

// Checks a bonus-box layout: 1 to 360 boxes, each present with a factor of at least 1. An empty
// reason means it passes.
std::string_view BonusBoxesLayoutFault(
    const std::vector<engine::Ref<MiniGameBonusBoxesBox>>& boxes);

}  // namespace game

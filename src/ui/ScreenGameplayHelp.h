#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/json/Field.h"
#include "engine/render/Camera.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "src/ui/UIItem.h"

namespace game {

// The swipe hint: a hand that strokes across the screen, turned towards where the ball should
// go. Set to hide, it finishes the stroke it is in before it goes, so it never vanishes
// mid-gesture.
class ScreenGameplayHelp : public UIItem {
 public:
  static constexpr std::string_view TYPE_NAME = "ScreenGameplayHelp";
  static constexpr float STROKE_SECONDS = 0.8f;
  static constexpr float STROKE_PAUSE_SECONDS = 0.5f;
  static constexpr float STROKE_HALF_WIDTH = 300;

  engine::Ref<engine::RectTransform> handContainer;
  engine::Ref<engine::RectTransform> hand;
  engine::Ref<engine::Image> handImage;
  engine::Ref<engine::TrailRenderer> handTrail;
  engine::Ref<engine::Label> label;
  engine::Ref<engine::GameObject> ball;
  engine::Ref<engine::GameObject> target;
  engine::Ref<engine::Camera> gameCamera;
  bool rotate = false;
  bool doHide = false;
  engine::Sequence handTween;

  using UIItem::Show;
  void Show(bool instant) override;
  void Hide(bool instant) override;
  void Update() override;

  void ShowLabel(bool state);
  // Degrees from the screen's x axis to the direction from the ball to the target on screen; a
  // target behind the camera turns the hand round.
  float GetAngle() const;
  void StartHand();
  void StopHand();
  void SetHandTransition(float value);
  float HandTransition() const { return handTransition; }

  static constexpr auto Fields() {
    return std::tuple_cat(
        UIItem::Fields(),
        std::make_tuple(engine::Field("handContainer", &ScreenGameplayHelp::handContainer),
                        engine::Field("hand", &ScreenGameplayHelp::hand),
                        engine::Field("handImage", &ScreenGameplayHelp::handImage),
                        engine::Field("handTrail", &ScreenGameplayHelp::handTrail),
                        engine::Field("label", &ScreenGameplayHelp::label),
                        engine::Field("ball", &ScreenGameplayHelp::ball),
                        engine::Field("target", &ScreenGameplayHelp::target),
                        engine::Field("gameCamera", &ScreenGameplayHelp::gameCamera),
                        engine::Field("rotate", &ScreenGameplayHelp::rotate)));
  }

 private:
  float handTransition = 0;
};

}  // namespace game

#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace game {

// The full-screen overlay the in-level tutorials draw on: a hand that shows the swipe, a
// darkening vignette and a hint at the bottom over a soft background. It lives for the rest of
// the run once made; tutorials only change its hand, vignette and bottom label.
class UITutorial : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "UITutorial";
  static constexpr std::string_view OBJECT_NAME = "UITutorial";
  static constexpr std::string_view TEMPLATE_PATH = "Prefabs/UITutorial";
  static constexpr float VIGNETTE_ON_ALPHA = 0.8f;
  static constexpr float VIGNETTE_FADE_SECONDS = 1;
  static constexpr float LABEL_BG_FADE_SECONDS = 0.5f;
  // Below these the hand and vignette objects are off, so nothing faint is drawn.
  static constexpr float VISIBLE_ALPHA = 0.01f;
  static constexpr float VISIBLE_BG_ALPHA = 0.001f;

  engine::Ref<engine::Camera> canvasCamera;
  engine::Ref<engine::RectTransform> canvasRT;
  engine::Ref<engine::RectTransform> hand;
  engine::Ref<engine::Image> handImage;
  engine::Ref<engine::Image> vignette;
  engine::Ref<engine::Label> labelTop;
  engine::Ref<engine::Label> labelBottom;
  engine::Ref<engine::Image> labelBottomBg;
  engine::Tween vignetteAni;
  float vignetteAlpha = 0;

  // The scene's overlay "UITutorial", else a new instance of its template named so; none
  // (logged) when the template is missing.
  static UITutorial* instance();
  // The overlay when one exists, never made: what hiding needs.
  static UITutorial* Existing();

  UITutorial() = default;
  UITutorial(const UITutorial& other);

  void Awake() override;
  void OnDestroy() override;

  void SetVignetteAlpha(float alpha);
  void SetVignetteActive(bool state);
  void SetHandAlpha(float alpha);
  float GetHandAlpha() const;
  // Screen pixels from the lower left; a point the canvas cannot place hides the hand.
  void SetHandAtScreenPoint(const engine::Vector3& screenPoint);
  void SetActiveLabelBottom(bool state, const std::string& text, float bgAlpha);
  void SetActiveLabelTop(bool state, const std::string& text);
  // The bottom hint as shown now; empty while hidden.
  std::string ShownLabelBottom() const;

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("canvasCamera", &UITutorial::canvasCamera),
                           engine::Field("canvasRT", &UITutorial::canvasRT),
                           engine::Field("hand", &UITutorial::hand),
                           engine::Field("handImage", &UITutorial::handImage),
                           engine::Field("vignette", &UITutorial::vignette),
                           engine::Field("labelTop", &UITutorial::labelTop),
                           engine::Field("labelBottom", &UITutorial::labelBottom),
                           engine::Field("labelBottomBg", &UITutorial::labelBottomBg));
  }

 private:
  engine::Tween labelBottomBgAni;
};

}  // namespace game

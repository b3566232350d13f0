#pragma once

#include <memory>
#include <string_view>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/effects/SpriteRenderer.h"
#include "engine/json/Field.h"
#include "engine/render/Camera.h"
#include "engine/resources/Sprite.h"

namespace game {

// The start scene's cover while the game loads: the splash picture between two grey side
// panels, and a progress bar over its background. The picture fades in over its first frames,
// the bar follows the start-up's progress, and a progress above 1 (the end of loading) fades it
// all out on game time; then it destroys itself and releases its picture.
//
// The bar's full size and place come from its background: with bx its local x scale, the bar
// stands at x = -(bx / 768) (1 - progress) with x scale bx * progress, so its sprite must be
// 2 / 768 units wide at scale 1 for the bar to grow from the background's left edge.
class SplashScreen : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "SplashScreen";
  static constexpr const char* SPLASH_PICTURE = "Splash/Splash";
  static constexpr int FADE_IN_WAIT_FRAMES = 3;
  static constexpr float FADE_IN_STEP = 0.25f;
  static constexpr int FADE_OUT_WAIT_FRAMES = 10;
  // Alpha per second of game time.
  static constexpr float FADE_OUT_SPEED = 3;
  static constexpr float BAR_REFERENCE_WIDTH = 768;

  // Set in the scene; the component does not use it.
  engine::Ref<engine::Camera> loadCamera;
  engine::Ref<engine::SpriteRenderer> splashGreyLeft;
  engine::Ref<engine::SpriteRenderer> splashGreyRight;
  engine::Ref<engine::SpriteRenderer> splash;
  engine::Ref<engine::SpriteRenderer> loading;
  engine::Ref<engine::SpriteRenderer> loadingBG;
  // Loaded by the fade-in; none before and after release.
  std::shared_ptr<engine::Sprite> splashSprite;
  bool finishLoadingStarted = false;

  // Panels transparent, bar empty, listening to the start-up's progress.
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The progress handler: moves the bar for values up to 1; the first value above 1 starts the
  // fade-out and nothing else.
  void SetLoading(float value);
  engine::Routine LoadSplash();
  engine::Routine finishedLoading();

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("loadCamera", &SplashScreen::loadCamera),
                           engine::Field("splashGreyLeft", &SplashScreen::splashGreyLeft),
                           engine::Field("splashGreyRight", &SplashScreen::splashGreyRight),
                           engine::Field("splash", &SplashScreen::splash),
                           engine::Field("loading", &SplashScreen::loading),
                           engine::Field("loadingBG", &SplashScreen::loadingBG));
  }

 private:
  // The picture and both panels.
  void SetPictureAlpha(float alpha);
  void Unsubscribe();

  engine::EventToken progressToken;
};

}  // namespace game

/*
 * Drives the loading cover from fade-in to its own destruction. Awake empties the bar and
 * subscribes to the loading progress, Start runs the fade-in routine, and each progress value then
 * passes through SetLoading. The first value above 1 starts the finishing routine, which hides the
 * bar, fades the picture, releases it and destroys this object.
 */
#include "src/states/SplashScreen.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "src/states/StateLoading.h"

namespace game {
namespace {

// The frame after the current one, whichever phase the routine waits from: a next-frame wait
// taken during the updates resumes after them in the same frame.
engine::WaitUntil NextFrame() {
  // The frame number is taken when the wait is created: a wait made in frame 41 ends once the
  // count reaches 42.
  const uint64_t frame = engine::Time::FrameCount();
  return engine::WaitUntil([frame] { return engine::Time::FrameCount() > frame; });
}

void SetAlpha(const engine::Ref<engine::SpriteRenderer>& renderer, float alpha) {
  if (engine::SpriteRenderer* r = renderer.Get()) r->color.a = alpha;
}

}  // namespace

void SplashScreen::Awake() {
  SetAlpha(splashGreyLeft, 0);
  SetAlpha(splashGreyRight, 0);
  SetLoading(0);
  progressToken =
      StateLoading::OnLoadProgressUpdate.Add(this, [this](float value) { SetLoading(value); });
}

void SplashScreen::Start() { StartRoutine(LoadSplash()); }

void SplashScreen::OnDestroy() { Unsubscribe(); }

void SplashScreen::SetPictureAlpha(float alpha) {
  SetAlpha(splash, alpha);
  SetAlpha(splashGreyLeft, alpha);
  SetAlpha(splashGreyRight, alpha);
}

void SplashScreen::Unsubscribe() {
  // Runs both at the end of the fade-out and from OnDestroy; clearing the token makes the second
  // call do nothing.
  if (!progressToken.Valid()) return;
  StateLoading::OnLoadProgressUpdate.Remove(progressToken);
  progressToken = {};
}

void SplashScreen::SetLoading(float value) {
  if (value > 1) {
    // Further values above 1 are dropped, because a second fade-out would work on objects the
    // first one is destroying.
    if (finishLoadingStarted) return;
    finishLoadingStarted = true;
    StartRoutine(finishedLoading());
    return;
  }
  engine::SpriteRenderer* bar = loading.Get();
  engine::SpriteRenderer* background = loadingBG.Get();
  if (!bar || !background) return;
  const engine::Vector3 scale = background->GetTransform()->GetLocalScale();
  const engine::Vector3 position = background->GetTransform()->GetPosition();
  // With a background x scale of 384, empty is -0.5. At progress 0.25 the bar stands at -0.5 +
  // 0.25 * 0.5 = -0.375 with x scale 96.
  const float empty = scale.x / -BAR_REFERENCE_WIDTH;
  bar->GetTransform()->SetPosition(
      engine::Vector3(empty + std::max(value, 0.0f) * (0 - empty), position.y, position.z));
  bar->GetTransform()->SetLocalScale(engine::Vector3(scale.x * value, scale.y, scale.z));
}

engine::Routine SplashScreen::LoadSplash() {
  for (int i = 0; i < FADE_IN_WAIT_FRAMES; ++i) co_await NextFrame();
  splashSprite = engine::Resources::LoadSprite(SPLASH_PICTURE);
  if (engine::SpriteRenderer* picture = splash.Get()) picture->SetSprite(splashSprite);
  float alpha = FADE_IN_STEP;
  SetPictureAlpha(alpha);
  co_await NextFrame();
  while (alpha < 1) {
    alpha += FADE_IN_STEP;
    SetPictureAlpha(alpha);
    co_await NextFrame();
  }
  // With a step of 0.25 the loop ends on exactly 1. A step of 0.3 would end on 1.2, and this call
  // brings it back to 1.
  SetPictureAlpha(1);
}

engine::Routine SplashScreen::finishedLoading() {
  for (int i = 0; i < FADE_OUT_WAIT_FRAMES; ++i) co_await NextFrame();
  if (engine::SpriteRenderer* bar = loading.Get()) bar->GetGameObject()->SetActive(false);
  if (engine::SpriteRenderer* background = loadingBG.Get()) {
    background->GetGameObject()->SetActive(false);
  }
  float alpha = 1;
  while (alpha > 0) {
    SetPictureAlpha(alpha);
    // At speed 3 the fade takes a third of a second: frames of 0.05 s take off 0.15 each. The
    // overshoot below 0 is not drawn, as the loop ends first and alpha is then set to 0.
    alpha -= engine::Time::DeltaTime() * FADE_OUT_SPEED;
    co_await NextFrame();
  }
  SetPictureAlpha(0);
  co_await NextFrame();
  if (engine::SpriteRenderer* picture = splash.Get()) {
    // The renderer lets go of the picture here and splashSprite does so a frame later, so that
    // neither still holds it when UnloadUnusedAssets runs at the end.
    picture->SetSprite(nullptr);
    engine::DestroyImmediate(picture->GetGameObject());
  }
  co_await NextFrame();
  splashSprite.reset();
  Unsubscribe();
  engine::Destroy(GetGameObject());
  engine::Resources::UnloadUnusedAssets();
}

}  // namespace game

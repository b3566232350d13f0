// The road-trip colour filter the garage lays over the game camera while a road-trip ball shows
// its glasses. The filter's blend runs from 0 (the table shown fully) to 1 (not at all).

#include <cstdio>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ColorGrading.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "src/ball/Gameplay.h"
#include "src/ball/camera/CameraOperator.h"
#include "src/foundation/SharedData.h"

namespace game {
namespace {

constexpr const char* LUT_PATH = "FX/LUT/RoadTrip_";

// Pads the number to two digits: 3 gives "FX/LUT/RoadTrip_03" and 12 gives "FX/LUT/RoadTrip_12".
std::string LookupTablePath(int filterNumber) {
  char number[16];
  std::snprintf(number, sizeof number, "%02d", filterNumber);
  return LUT_PATH + std::string(number);
}

// Gives null when either the operator or its camera is missing, so callers must check.
engine::Camera* GameCamera(const Gameplay& gameplay) {
  const CameraOperator* camera = gameplay.cameraOperator.Get();
  return camera ? camera->theCamera.Get() : nullptr;
}

}  // namespace

// Shows or hides the filter, fading over duration; with a duration of 0 or less the change is
// immediate and delay is ignored.
void SharedData::SetActiveRoadTripLUT(bool state, int filterNumber, float duration, float delay) {
  if (!gameplay) return;
  // Must come first: a fade-out left running would go on writing the blend and at its end destroy
  // the filter being shown again.
  StopTweenColorGradingBlend();
  if (state) {
    // An existing filter is reused, so changing filterNumber only swaps the table on the same
    // component.
    if (!colorGrading) {
      engine::Camera* camera = GameCamera(*gameplay);
      if (!camera) {
        engine::Log::Warning("[SharedData] SetActiveRoadTripLUT: no game camera for the filter");
        return;
      }
      colorGrading = camera->GetGameObject()->AddComponent<engine::ColorGrading>();
    }
    const std::string path = LookupTablePath(filterNumber);
    std::shared_ptr<engine::Texture2D> table = engine::Resources::LoadTexture(path);
    // The filter stays as it was, and is not reported on when it does not show.
    if (!table) {
      engine::Log::Error("[SharedData] SetActiveRoadTripLUT: no filter texture " + path);
      return;
    }
    colorGrading->SetLookupTable(std::move(table));
    if (duration > 0) {
      // Hides the table at once, so nothing shows during the delay before the fade-in.
      SetColorGradingBlend(1);
      tweenColorGradingBlend =
          engine::Tweens::To([this] { return colorGrading ? colorGrading->GetBlend() : 0.0f; },
                             [this](float value) { SetColorGradingBlend(value); }, 0.0f, duration)
              .From(1.0f)
              .SetEase(engine::EaseType::OutSine)
              .SetDelay(delay);
    } else {
      SetColorGradingBlend(0);
    }
    isActiveRoadTripLUT = true;
    return;
  }

  // Cleared as soon as hiding is asked for, not when the fade-out ends, so the filter may still be
  // visible while this is false.
  isActiveRoadTripLUT = false;
  if (!colorGrading) return;
  if (duration > 0) {
    SetColorGradingBlend(0);
    // The component has to outlive the fade, so its removal waits for OnComplete.
    tweenColorGradingBlend =
        engine::Tweens::To([this] { return colorGrading ? colorGrading->GetBlend() : 1.0f; },
                           [this](float value) { SetColorGradingBlend(value); }, 1.0f, duration)
            .From(0.0f)
            .SetEase(engine::EaseType::OutSine)
            .SetDelay(delay)
            .OnComplete([this] { DestroyColorGrading(); });
  } else {
    SetColorGradingBlend(1);
    DestroyColorGrading();
  }
}

// Also drops the handle, so a finished or killed tween is not kept.
void SharedData::StopTweenColorGradingBlend() {
  if (tweenColorGradingBlend.IsActive()) tweenColorGradingBlend.Kill();
  tweenColorGradingBlend = engine::Tween();
}

// Does nothing when there is no filter, so repeated calls are harmless. Clearing the reference
// makes the next activation add a new component.
void SharedData::DestroyColorGrading() {
  engine::ColorGrading* effect = colorGrading.Get();
  if (!effect) return;
  effect->SetEnabled(false);
  engine::DestroyImmediate(effect);
  colorGrading = nullptr;
}

// Skips a missing filter, so a tween step that finds it gone has no effect.
void SharedData::SetColorGradingBlend(float value) {
  if (colorGrading) colorGrading->SetBlend(value);
}

}  // namespace game

/*
 * Maps the screen's aspect ratio to one uniform local scale; the static function does the
 * arithmetic and can be called with other ranges.
 */
#include "src/ui/TransformAspectScaler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/math/Mathf.h"

namespace game {

void TransformAspectScaler::Awake() {
  UpdateScaleForAspectRatio();
  if (destroyAfter) engine::Destroy(this);
}

void TransformAspectScaler::UpdateScaleForAspectRatio() {
  const float s = GetScaleForAspectRatio(scaleFrom, scaleTo, aspectFrom, aspectTo);
  GetTransform()->SetLocalScale({s, s, s});
}

float TransformAspectScaler::GetScaleForAspectRatio(float scaleFrom, float scaleTo,
                                                    float aspectFrom, float aspectTo) {
  const float aspect =
      static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
  // Equal ends leave no range to place the screen in (and would divide by zero): scaleFrom.
  const float span = aspectTo - aspectFrom;
  // A falling range works too, as the signs cancel: with the default fields, an aspect of 1.5
  // gives -0.278 / -0.444 = 0.625, and so a scale of about 0.844.
  const float t = span == 0 ? 0.0f : engine::Mathf::Clamp01((aspect - aspectFrom) / span);
  return scaleFrom + (scaleTo - scaleFrom) * t;
}

}  // namespace game

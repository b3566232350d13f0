#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/json/Field.h"

namespace game {

// Scales its object once, when created, by where the screen's aspect ratio lies between
// aspectFrom (scaleFrom) and aspectTo (scaleTo), clamped to that range; then it removes itself
// unless destroyAfter is off.
class TransformAspectScaler : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "TransformAspectScaler";

  float aspectFrom = 1.777778f;  // about 16:9
  float aspectTo = 1.333333f;    // about 4:3
  float scaleFrom = 1;
  float scaleTo = 0.75f;
  bool destroyAfter = true;

  void Awake() override;
  void UpdateScaleForAspectRatio();
  static float GetScaleForAspectRatio(float scaleFrom, float scaleTo, float aspectFrom,
                                      float aspectTo);

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("aspectFrom", &TransformAspectScaler::aspectFrom),
                           engine::Field("aspectTo", &TransformAspectScaler::aspectTo),
                           engine::Field("scaleFrom", &TransformAspectScaler::scaleFrom),
                           engine::Field("scaleTo", &TransformAspectScaler::scaleTo),
                           engine::Field("destroyAfter", &TransformAspectScaler::destroyAfter));
  }
};

}  // namespace game

#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/json/Field.h"
#include "engine/math/Rect.h"
#include "engine/ui/UiChanges.h"

namespace engine {

class RectTransform;

// Clips every maskable graphic below it to its rectangle (as seen on its canvas, so rotation of
// the mask itself is not followed). Nested rect masks clip to their intersection.
class RectMask2D : public Component {
 public:
  static constexpr std::string_view TYPE_NAME = "RectMask2D";

  RectTransform* GetRectTransform() const;

  // Enabling or disabling it changes what the interface passes produce.
  void OnEnable() override { UiChanges::Mark(); }
  void OnDisable() override { UiChanges::Mark(); }

  static constexpr auto Fields() { return std::tuple<>(); }
};

}  // namespace engine

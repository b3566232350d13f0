#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/json/Field.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/UiChanges.h"

namespace engine {

// Sizes its own rectangle to what the layout elements on its object ask for (a scroll list's
// content growing with its items, a label hugging its text).
class ContentSizeFitter : public Component, public ILayoutController {
 public:
  static constexpr std::string_view TYPE_NAME = "ContentSizeFitter";

  enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;
  bool ControlsSelf() const override { return true; }

  // Enabling or disabling it changes what the interface passes produce.
  void OnEnable() override { UiChanges::Mark(); }
  void OnDisable() override { UiChanges::Mark(); }

  static constexpr auto Fields() {
    return std::make_tuple(Field("horizontalFit", &ContentSizeFitter::horizontalFit),
                           Field("verticalFit", &ContentSizeFitter::verticalFit));
  }

 private:
  void Fit(int axis, FitMode mode);
};

}  // namespace engine

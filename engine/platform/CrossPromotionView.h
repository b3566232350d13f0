#pragma once

#include <string_view>

#include "engine/core/Component.h"

namespace engine {

// The publisher SDK's cross-promotion view as a scene object: on show from the end of the frame
// in which its object became active (with the component enabled) until it is deactivated,
// disabled or destroyed. An object switched on and off within one frame never shows.
class CrossPromotionView : public Component {
 public:
  static constexpr std::string_view TYPE_NAME = "CrossPromotionView";

  bool IsShown() const { return shown; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine ShowAtFrameEnd();

  RoutineHandle showing;
  bool shown = false;
};

}  // namespace engine

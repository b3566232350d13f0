#pragma once

#include <optional>
#include <string_view>

#include "src/foundation/CameraOperatorMode.h"

namespace game {

// The camera modes' names and their hand-over table: which previous modes a mode's provider
// copies the camera state from when the operator switches to it.
class CameraModes {
 public:
  CameraModes() = delete;

  using Mode = CameraOperatorMode;
  static constexpr int COUNT = 23;

  enum class HandOver {
    none,
    // From the previous mode's provider.
    fromPrevious,
    // From the chase provider, whatever the previous mode was.
    fromChase,
  };

  static bool IsDefined(Mode mode);
  // As the modes are written ("gateFinish"); empty outside the enumeration.
  static std::string_view Name(Mode mode);
  // Exact, case-sensitive names only.
  static std::optional<Mode> FromName(std::string_view name);
  static HandOver HandOverFor(Mode mode, Mode previous);
};

}  // namespace game

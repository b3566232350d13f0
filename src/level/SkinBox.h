#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Component.h"

namespace game {

// The box obstacle's look: the template is a unit box, so the obstacle's edge is its scale.
class SkinBox : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "SkinBox";

  void SetSize(float size);

  static constexpr auto Fields() { return std::tuple<>(); }
};

}  // namespace game

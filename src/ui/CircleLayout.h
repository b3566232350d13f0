#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/json/Field.h"

namespace game {

// Turns its children about the vertical axis to equal angles around a full circle whenever their
// number changes (or forceUpdate is set); they are turned, never moved.
class CircleLayout : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "CircleLayout";

  int childCount = -1;  // the count last laid out
  bool forceUpdate = false;

  void Update() override;
  void UpdateLayout();

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("forceUpdate", &CircleLayout::forceUpdate));
  }
};

}  // namespace game

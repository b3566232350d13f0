#pragma once

#include <string_view>

#include "src/foundation/CustomBehaviour.h"

namespace game {

// Marks a generated level object so that picking it in the authoring tools selects its item.
// It has no place in play: a running game strips it as it is created.
class SelectParent : public CustomBehaviour {
 public:
  static constexpr std::string_view TYPE_NAME = "SelectParent";

  static inline bool isActive = true;

  void Awake() override;
};

}  // namespace game

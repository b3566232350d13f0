#pragma once

#include <string_view>

#include "engine/core/Component.h"

namespace game {

// The settling marker: on its first frame it hides its interface element instantly by the
// element's own rule (forcing it visible first, so an element already flagged hidden still ends
// off), or switches a plain object off; then it removes itself. The interface registry collects
// these when it starts.
class WaitOneFrameAndDeactivate : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "WaitOneFrameAndDeactivate";

  void Start() override;
};

}  // namespace game

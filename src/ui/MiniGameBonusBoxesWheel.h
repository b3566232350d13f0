#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Component.h"

namespace game {

// What a finish screen needs of the wheel of bonus boxes: the game itself comes with the
// level-finish flows, which derive it from this.
class MiniGameBonusBoxesWheel : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "MiniGameBonusBoxesWheel";

  virtual void Show() = 0;
  virtual void Hide() = 0;
  // Releases the ball; onDropFinish runs once, when the ball has settled in a box.
  virtual void Drop(std::function<void()> onDropFinish) = 0;
  // The factor of the highlighted box, 1 when none.
  virtual int multiplier() const = 0;
};

}  // namespace game

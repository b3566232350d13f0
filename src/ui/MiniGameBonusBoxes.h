#pragma once

#include <string_view>

#include "engine/core/Component.h"

namespace game {

// What a finish screen needs of the swinging bonus-boxes game: the game itself comes with the
// level-finish flows, which derive it from this.
class MiniGameBonusBoxes : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "MiniGameBonusBoxes";

  // Shows the game and starts the swing.
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // The ball drops into the box under it.
  virtual void Stop() = 0;
  // The factor of the box under the ball, current while it swings and after the drop.
  virtual int multiplier() const = 0;
};

}  // namespace game

#pragma once

#include <string>

namespace game {

// One mission as the result windows read it; the missions feature derives its missions from this.
class Mission {
 public:
  virtual ~Mission() = default;

  // Progress has reached the goal.
  virtual bool IsCompleted() const = 0;
  virtual std::string GetTitle() const = 0;
  // The progress line, e.g. "3 / 10".
  virtual std::string GetDescription() const = 0;
};

}  // namespace game

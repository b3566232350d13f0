#pragma once

namespace game {

// One screen-level situation of the game's flow; the machine keeps at most one per class.
class IState {
 public:
  virtual ~IState() = default;
  virtual void Enter() = 0;
  virtual void Exit() = 0;
  virtual void Update() = 0;
};

}  // namespace game

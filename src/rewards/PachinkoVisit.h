#pragma once

#include <functional>
#include <string_view>

namespace game {

class SharedData;
class MediatorPachinko;

// Opens pachinko where the game has no machine standing by: loads the machine, builds its board
// when the template has none yet, puts the board before the window's camera and runs the visit;
// the visit's end puts the board back and destroys the machine.
class PachinkoVisit {
 public:
  static constexpr std::string_view FLOW_NAME = "Pachinko";
  // How long the board takes to grow in front of the camera before the first ball waits.
  static constexpr float SHOW_DURATION = 0.4f;

  PachinkoVisit() = delete;

  // Continues at once (logged) when there is no interface or mediator manager.
  static MediatorPachinko* Open(SharedData& shared, std::function<void()> onClose);
  // Adds "flow:Pachinko": a visit opened over the menu, which stays as it was when the visit ends.
  static void RegisterStartTarget();
};

}  // namespace game

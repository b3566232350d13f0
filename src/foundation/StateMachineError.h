#pragma once

#include <stdexcept>
#include <string>

namespace game {

// Misuse of the state machine (an unregistered class, or changing to the current class without
// forcing it). A programming error: nothing in the game catches it.
class StateMachineError : public std::logic_error {
 public:
  explicit StateMachineError(const std::string& message) : std::logic_error(message) {}
};

}  // namespace game

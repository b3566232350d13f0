#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "src/foundation/IState.h"

namespace game {

// The game's flow: one registered state per concrete class, addressed by class. Exactly one
// state is current once the first change happened.
//
// The machine owns every state it was ever given and keeps it for its own life time, so a state
// replaced by AddState or dropped by RemoveState stays valid as the current, previous or next one.
class StateMachine {
 public:
  static constexpr const char* NOT_FOUND_MESSAGE = "State not found on the State Machine!";

  StateMachine() = default;
  StateMachine(const StateMachine&) = delete;
  StateMachine& operator=(const StateMachine&) = delete;

  IState* CurrentState() const { return _currentState; }
  IState* PreviousState() const { return _previousState; }
  IState* NextState() const { return _nextState; }

  // Registers the state under its concrete class, replacing any state of that class.
  IState& AddState(std::unique_ptr<IState> state);
  // Drops the entry of the state's class only when it is this very object.
  void RemoveState(const IState& state);
  // Throws StateMachineError (NOT_FOUND_MESSAGE) for an unregistered class.
  void SetNextState(std::type_index stateClass);
  template <class T>
  void SetNextState() {
    SetNextState(typeid(T));
  }

  // The registered state of the class, or none; never throws.
  IState* FindState(std::type_index stateClass) const;
  template <class T>
  T* FindState() const {
    return static_cast<T*>(FindState(typeid(T)));
  }
  // The registered state whose class name (ClassName) is the given one, or none: for callers
  // that name a state whose class is built in a library they cannot see.
  IState* FindStateNamed(std::string_view className) const;

  void Update();

  // Throws StateMachineError for an unregistered class and, unless forced, for the class of the
  // current state; the machine is unchanged then.
  void ChangeState(std::type_index stateClass, bool dontCheckForSameState = false);
  template <class T>
  void ChangeState(bool dontCheckForSameState = false) {
    ChangeState(typeid(T), dontCheckForSameState);
  }
  // Registers the state and makes it current at once, with no same-state check.
  void ChangeStateToInstance(std::unique_ptr<IState> state);
  void GoToPreviousState();
  // Leaves the next state set.
  void GoToNextState();

  // The class name used in messages and logs.
  static std::string ClassName(const IState& state);

 private:
  IState& Lookup(std::type_index stateClass) const;
  void SwitchTo(IState* state);

  std::unordered_map<std::type_index, IState*> states;
  std::vector<std::unique_ptr<IState>> owned;
  IState* _currentState = nullptr;
  IState* _previousState = nullptr;
  IState* _nextState = nullptr;
};

}  // namespace game

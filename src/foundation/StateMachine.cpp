/*
 * Keeps each state twice: in a list that owns it and in a lookup by concrete class. ChangeState
 * and SetNextState go through Lookup, which throws before anything has changed; the moves to the
 * previous and next state use stored pointers and do nothing while these are null. Every actual
 * change ends in SwitchTo.
 */
#include "src/foundation/StateMachine.h"

#include "engine/core/ComponentType.h"
#include "src/foundation/StateMachineError.h"

namespace game {

IState& StateMachine::AddState(std::unique_ptr<IState> state) {
  IState& added = *state;
  // typeid of the reference gives the object's concrete class, not IState. The state must not be
  // null, as it is dereferenced before it is stored.
  states[typeid(added)] = &added;
  owned.push_back(std::move(state));
  return added;
}

void StateMachine::RemoveState(const IState& state) {
  auto it = states.find(typeid(state));
  if (it != states.end() && it->second == &state) states.erase(it);
}

void StateMachine::SetNextState(std::type_index stateClass) { _nextState = &Lookup(stateClass); }

IState* StateMachine::FindState(std::type_index stateClass) const {
  auto found = states.find(stateClass);
  return found == states.end() ? nullptr : found->second;
}

IState* StateMachine::FindStateNamed(std::string_view className) const {
  for (const auto& [type, state] : states) {
    if (ClassName(*state) == className) return state;
  }
  return nullptr;
}

void StateMachine::Update() {
  if (_currentState) _currentState->Update();
}

void StateMachine::ChangeState(std::type_index stateClass, bool dontCheckForSameState) {
  IState& target = Lookup(stateClass);
  // Compares classes, not objects: a new instance registered under the current state's class is
  // refused as well unless forced.
  if (!dontCheckForSameState && _currentState &&
      std::type_index(typeid(*_currentState)) == stateClass) {
    throw StateMachineError("Can't change state, already in the " + ClassName(target) +
                            "state!If this was intended, you can force the state change by "
                            "calling ChangeState with true for dontCheckForSameState parameter");
  }
  SwitchTo(&target);
}

void StateMachine::ChangeStateToInstance(std::unique_ptr<IState> state) {
  SwitchTo(&AddState(std::move(state)));
}

void StateMachine::GoToPreviousState() {
  // SwitchTo makes the state being left the new previous one, so two calls in a row normally lead
  // back to the starting state.
  if (_previousState) SwitchTo(_previousState);
}

void StateMachine::GoToNextState() {
  if (_nextState) SwitchTo(_nextState);
}

std::string StateMachine::ClassName(const IState& state) {
  return engine::detail::ShortTypeName(typeid(state));
}

IState& StateMachine::Lookup(std::type_index stateClass) const {
  auto it = states.find(stateClass);
  if (it == states.end()) throw StateMachineError(NOT_FOUND_MESSAGE);
  return *it->second;
}

void StateMachine::SwitchTo(IState* state) {
  if (_currentState) _currentState->Exit();
  // Read after Exit: an Exit that changed state itself decides what "previous" is.
  _previousState = _currentState;
  // Set before Enter, so an Enter that changes state again leaves this state as the current one,
  // and that inner change stands when the outer call returns.
  _currentState = state;
  if (state) state->Enter();
}

}  // namespace game

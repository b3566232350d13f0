/*
 * Builds the state graph that animators run and refuses entries that would leave it inconsistent.
 * Names are the keys: parameters and states must be unique, and a transition is checked against
 * those already added, so it has to come after them. A refused entry is logged and dropped while
 * the rest stays.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

void AnimatorController::AddParameter(std::string name, AnimatorParameterType type) {
  if (FindParameter(name)) {
    Log::Error("[AnimatorController] parameter '" + name + "' exists already");
    return;
  }
  parameters.push_back({std::move(name), type});
}

void AnimatorController::AddState(AnimatorState state) {
  if (FindState(state.name)) {
    Log::Error("[AnimatorController] state '" + state.name + "' exists already");
    return;
  }
  states.push_back(std::move(state));
}

void AnimatorController::AddTransition(AnimatorTransition transition) {
  // An empty source means any state, so it skips the lookup; the target has to exist in either
  // case.
  if (!FindState(transition.to) || (!transition.from.empty() && !FindState(transition.from))) {
    Log::Error("[AnimatorController] transition '" + transition.from + "' -> '" + transition.to +
               "' names a state that does not exist");
    return;
  }
  for (const AnimatorCondition& c : transition.conditions) {
    const AnimatorParameter* p = FindParameter(c.parameter);
    const bool wantsFloat =
        c.mode == AnimatorConditionMode::Greater || c.mode == AnimatorConditionMode::Less;
    // Float parameters take only Greater and Less, bools and triggers only If and IfNot: a Float
    // tested with If gives true != false and is refused.
    if (!p || (p->type == AnimatorParameterType::Float) != wantsFloat) {
      Log::Error("[AnimatorController] transition '" + transition.from + "' -> '" + transition.to +
                 "' tests '" + c.parameter + "', which is no parameter of that kind");
      return;
    }
  }
  transitions.push_back(std::move(transition));
}

void AnimatorController::AddFrom(const AnimatorControllerRecord& record) {
  // Transitions go last because AddTransition looks up both states and parameters.
  for (const AnimatorParameter& p : record.parameters) AddParameter(p.name, p.type);
  for (const AnimatorState& s : record.states) AddState(s);
  for (const AnimatorTransition& t : record.transitions) AddTransition(t);
}

// The result points into the vector, so adding another state can invalidate it.
const AnimatorState* AnimatorController::FindState(std::string_view name) const {
  for (const AnimatorState& s : states) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

const AnimatorParameter* AnimatorController::FindParameter(std::string_view name) const {
  for (const AnimatorParameter& p : parameters) {
    if (p.name == name) return &p;
  }
  return nullptr;
}

std::vector<std::shared_ptr<AnimationClip>> AnimatorController::GetClips() const {
  std::vector<std::shared_ptr<AnimationClip>> clips;
  for (const AnimatorState& s : states) {
    if (s.clip && std::find(clips.begin(), clips.end(), s.clip) == clips.end()) {
      clips.push_back(s.clip);
    }
  }
  return clips;
}

}  // namespace engine

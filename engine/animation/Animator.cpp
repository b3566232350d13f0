/*
 * Runs a controller's state machine on one object. Update passes the frame's time to Step, which
 * advances the clip time, fires the events passed over, takes at most one transition and samples
 * the pose. Parameter values live here, in a vector parallel to the controller's parameter list,
 * so animators sharing a controller keep their own. State changes go through Enter, and the entry
 * counter it raises tells a running step that an event handler has changed the state.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

const char* KindName(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::Bool:
      return "bool";
    case AnimatorParameterType::Float:
      return "float";
    case AnimatorParameterType::Trigger:
      return "trigger";
  }
  return "?";
}

}  // namespace

void Animator::SetController(std::shared_ptr<AnimatorController> value) {
  controller = std::move(value);
  values.assign(controller ? controller->GetParameters().size() : 0, 0.0f);
  // Clearing the index and raising the counter also stops a step in progress when the new
  // controller has no state to enter.
  stateIndex = -1;
  ++entries;
  if (controller && !controller->GetStates().empty()) Enter(0, 0);
}

void Animator::Awake() {
  // Template loading sets the controller field directly, leaving no state entered and no values
  // sized. An animator that already has a state is left alone, so its parameters and time survive.
  if (controller && stateIndex < 0 && !controller->GetStates().empty()) SetController(controller);
}

int Animator::ParameterIndex(std::string_view name, AnimatorParameterType type) const {
  if (controller) {
    const auto& parameters = controller->GetParameters();
    for (size_t i = 0; i < parameters.size(); ++i) {
      if (parameters[i].name != name) continue;
      if (parameters[i].type == type) return static_cast<int>(i);
      // The first parameter with the name decides; one of another kind counts as missing.
      break;
    }
  }
  Log::Error("[Animator] '" + GetName() + "' has no " + KindName(type) + " parameter '" +
             std::string(name) + "'");
  return -1;
}

float Animator::Value(int index) const {
  // A negative index turns into a huge unsigned one and so reads as 0, as does a parameter added
  // after the values were sized.
  return static_cast<size_t>(index) < values.size() ? values[static_cast<size_t>(index)] : 0.0f;
}

void Animator::Write(int index, float value) {
  // ParameterIndex has already logged the unknown name, so the setters can pass its -1 straight
  // on.
  if (index < 0) return;
  // Parameters added to the controller after it was set start at 0 here too.
  if (static_cast<size_t>(index) >= values.size()) values.resize(static_cast<size_t>(index) + 1);
  values[static_cast<size_t>(index)] = value;
}

void Animator::SetBool(std::string_view name, bool value) {
  Write(ParameterIndex(name, AnimatorParameterType::Bool), value ? 1.0f : 0.0f);
}

bool Animator::GetBool(std::string_view name) const {
  const int i = ParameterIndex(name, AnimatorParameterType::Bool);
  return i >= 0 && Value(i) != 0;
}

void Animator::SetFloat(std::string_view name, float value) {
  Write(ParameterIndex(name, AnimatorParameterType::Float), value);
}

float Animator::GetFloat(std::string_view name) const {
  const int i = ParameterIndex(name, AnimatorParameterType::Float);
  return i >= 0 ? Value(i) : 0.0f;
}

void Animator::SetTrigger(std::string_view name) {
  // The trigger stays at 1 until a transition that tests it is taken or ResetTrigger clears it.
  Write(ParameterIndex(name, AnimatorParameterType::Trigger), 1);
}

void Animator::ResetTrigger(std::string_view name) {
  Write(ParameterIndex(name, AnimatorParameterType::Trigger), 0);
}

bool Animator::Play(std::string_view stateName, float normalizedTime) {
  if (controller) {
    const auto& states = controller->GetStates();
    for (size_t i = 0; i < states.size(); ++i) {
      if (states[i].name == stateName) {
        Enter(static_cast<int>(i), normalizedTime);
        return true;
      }
    }
  }
  Log::Error("[Animator] '" + GetName() + "' has no state '" + std::string(stateName) + "'");
  return false;
}

const AnimatorState* Animator::CurrentState() const {
  if (!controller || stateIndex < 0 ||
      stateIndex >= static_cast<int>(controller->GetStates().size())) {
    return nullptr;
  }
  return &controller->GetStates()[static_cast<size_t>(stateIndex)];
}

const std::string& Animator::GetCurrentStateName() const {
  static const std::string none;
  const AnimatorState* current = CurrentState();
  return current ? current->name : none;
}

float Animator::ClipLength() const {
  const AnimatorState* current = CurrentState();
  return current && current->clip ? current->clip->GetLength() : 0.0f;
}

float Animator::GetNormalizedTime() const {
  const float length = ClipLength();
  // Without a length the result is 1, so a state with no clip meets any exit time up to 1 at once.
  return length > 0 ? time / length : 1.0f;
}

// The index must name an existing state, as the state is used below without a null check.
void Animator::Enter(int index, float normalizedTime) {
  stateIndex = index;
  // ClipLength reads the current state, so the index has to be set first. Entering a 2 second clip
  // at 0.5 starts at 1 second; negative times start at 0.
  time = std::max(normalizedTime, 0.0f) * ClipLength();
  freshState = true;
  ++entries;
  const AnimatorState* current = CurrentState();
  if (!current->speedParameter.empty()) {
    // Reported on entry rather than every frame; the state then plays at its own speed.
    (void)ParameterIndex(current->speedParameter, AnimatorParameterType::Float);
  }
  // Each clip is checked once per animator, so re-entering a state does not repeat the error.
  if (current->clip && std::find(checkedClips.begin(), checkedClips.end(), current->clip.get()) ==
                           checkedClips.end()) {
    checkedClips.push_back(current->clip.get());
    if (std::string problem = current->clip->CheckBindings(); !problem.empty()) {
      Log::Error("[Animator] '" + GetName() + "': " + problem);
    }
  }
}

bool Animator::FireEvents(float from, float to, bool includeFrom) {
  const AnimatorState* current = CurrentState();
  if (!current || !current->clip || current->clip->GetEvents().empty()) return true;
  const AnimationClip& clip = *current->clip;
  const float length = clip.GetLength();
  const bool loop = clip.IsLooping() && length > 0;
  struct Due {
    float at;
    AnimationEvent event;
  };
  std::vector<Due> due;
  const auto consider = [&](float at, const AnimationEvent& event) {
    // An event exactly at from already fired in the step that ended there, unless this is the
    // state's first step.
    if ((at > from || (includeFrom && at == from)) && at <= to) due.push_back({at, event});
  };
  if (loop) {
    const float first = std::floor(from / length);
    const float last = std::floor(to / length);
    // Times here are unwrapped. For a 2 second loop going from 1.5 to 4.5, cycles 0 to 2 are
    // tried, and an event at 0.5 fires at 2.5 and 4.5.
    for (float cycle = first; cycle <= last; ++cycle) {
      for (const AnimationEvent& e : clip.GetEvents()) consider(cycle * length + e.time, e);
    }
  } else {
    for (const AnimationEvent& e : clip.GetEvents()) {
      // A set length shorter than the event times cuts off the events beyond it.
      if (e.time <= length) consider(e.time, e);
    }
  }
  // Copies: a handler may add events to the clip or switch state while these run.
  std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.at < b.at; });
  const uint64_t entry = entries;
  for (const Due& d : due) {
    GetGameObject()->SendMessage(d.event.functionName, d.event.argument);
    // The counter also notices a handler that re-enters the same state, which comparing state
    // indices would miss. The remaining events are dropped.
    if (entries != entry || !IsActiveAndEnabled()) return false;
  }
  return true;
}

// All conditions must hold, and a transition without conditions always passes.
bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
  for (const AnimatorCondition& c : transition.conditions) {
    const AnimatorParameter* p = controller->FindParameter(c.parameter);
    // The parameter's offset in the controller's list is its index into values.
    const float value = Value(static_cast<int>(p - controller->GetParameters().data()));
    switch (c.mode) {
      case AnimatorConditionMode::If:
        if (value == 0) return false;
        break;
      case AnimatorConditionMode::IfNot:
        if (value != 0) return false;
        break;
      case AnimatorConditionMode::Greater:
        // A value equal to the threshold satisfies neither Greater nor Less, and NaN fails both.
        if (!(value > c.threshold)) return false;
        break;
      case AnimatorConditionMode::Less:
        if (!(value < c.threshold)) return false;
        break;
    }
  }
  return true;
}

// Transitions are tried in the controller's order and the first that passes wins.
const AnimatorTransition* Animator::FindTransition(const AnimatorState& current) const {
  for (const AnimatorTransition& t : controller->GetTransitions()) {
    // An empty from matches any state except the transition's own target; otherwise a lasting
    // condition would restart that state on every step. A named from may still lead back to
    // itself.
    if (t.from.empty() ? t.to == current.name : t.from != current.name) continue;
    // Normalised time is not wrapped, so once a looping clip has passed the exit time the test
    // stays true in later passes.
    if (t.hasExitTime && GetNormalizedTime() < t.exitTime) continue;
    if (ConditionsHold(t)) return &t;
  }
  return nullptr;
}

void Animator::Step(float deltaTime) {
  const AnimatorState* current = CurrentState();
  if (!current) return;
  // The factors multiply: animator speed 1, state speed 2 and a parameter at 0.5 play at normal
  // rate.
  float rate = speed * current->speed;
  if (const AnimatorParameter* p = controller->FindParameter(current->speedParameter);
      p && p->type == AnimatorParameterType::Float) {
    rate *= Value(static_cast<int>(p - controller->GetParameters().data()));
  }
  const float from = time;
  const bool includeFrom = freshState;
  time += std::max(deltaTime, 0.0f) * rate;
  // Cleared before the events fire, because a handler that calls Play sets it again for the next
  // step.
  freshState = false;
  if (!FireEvents(from, time, includeFrom)) return;

  if (const AnimatorTransition* t = FindTransition(*current)) {
    for (const AnimatorCondition& c : t->conditions) {
      const AnimatorParameter* p = controller->FindParameter(c.parameter);
      // Only triggers tested by the transition taken are consumed; bools, floats and other
      // triggers keep their values.
      if (p->type == AnimatorParameterType::Trigger) {
        Write(static_cast<int>(p - controller->GetParameters().data()), 0);
      }
    }
    const std::string target = t->to;
    Play(target);
    // The events at 0 fire right below, so the next step must not include them again.
    freshState = false;
    if (!FireEvents(0, 0, true)) return;
    current = CurrentState();
  }

  if (!current->clip) return;
  const float length = current->clip->GetLength();
  // A clip that does not loop holds its end pose while time runs on. A 2 second loop at 4.5 is
  // sampled at 0.5.
  float at = std::min(time, length);
  if (current->clip->IsLooping() && length > 0) at = std::fmod(time, length);
  current->clip->SampleAnimation(*GetGameObject(), at);
}

void Animator::Update() {
  Step(updateMode == AnimatorUpdateMode::UnscaledTime ? Time::UnscaledDeltaTime()
                                                      : Time::DeltaTime());
}

}  // namespace engine

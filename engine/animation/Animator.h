#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/json/Field.h"

namespace engine {

enum class AnimatorUpdateMode {
  Normal,        // scaled game time: stops while the game is paused
  UnscaledTime,  // keeps playing at time scale 0
};

// Plays the states of a controller on its object: advances the current state's clip every frame,
// fires the clip's events on the object's components (GameObject::SendMessage, a missing receiver
// is logged), takes transitions whose conditions hold and writes the sampled pose.
//
// Per step: the clip time advances, events passed over fire in time order, then one transition
// may switch state (its triggers are consumed); the new state starts at 0 and fires its events at
// 0. Finally the pose of the state now playing is written. A handler that plays another state
// ends the step there.
class Animator : public Component {
 public:
  static constexpr std::string_view TYPE_NAME = "Animator";

  // Resets every parameter and enters the controller's first state.
  void SetController(std::shared_ptr<AnimatorController> value);
  const std::shared_ptr<AnimatorController>& GetController() const { return controller; }

  // An unknown parameter, or one of another kind, logs an error and changes nothing.
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);

  // Starts the state at a normalised time of its clip (0 start, 1 end); events before that point
  // do not fire. The pose is written by the next step (Step(0) writes it now). An unknown state
  // logs an error and returns false.
  bool Play(std::string_view stateName, float normalizedTime = 0);
  // Empty before a controller is set.
  const std::string& GetCurrentStateName() const;
  bool IsInState(std::string_view stateName) const { return GetCurrentStateName() == stateName; }
  // Clip time over clip length, not wrapped: 1.5 is half-way through a looping clip's second pass.
  // 1 for a state without a clip or with a zero-length one.
  float GetNormalizedTime() const;

  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
  float speed = 1;

  // Advances by deltaTime seconds of the clock the update mode picks (Update passes the frame's).
  void Step(float deltaTime);
  // An animator whose controller came from a template enters its first state here, as
  // SetController would have.
  void Awake() override;
  void Update() override;

  // Template fields: the controller as a shared asset, {"resource": "Anim/Chest"}.
  static constexpr auto Fields() {
    return std::make_tuple(Field("controller", &Animator::controller),
                           Field("updateMode", &Animator::updateMode),
                           Field("speed", &Animator::speed));
  }

 private:
  int ParameterIndex(std::string_view name, AnimatorParameterType type) const;
  float Value(int index) const;
  void Write(int index, float value);
  const AnimatorState* CurrentState() const;
  void Enter(int index, float normalizedTime);
  // Fires events in (from, to], or [from, to] on a state's first step. False when a handler
  // switched state or took the animator away.
  bool FireEvents(float from, float to, bool includeFrom);
  const AnimatorTransition* FindTransition(const AnimatorState& current) const;
  bool ConditionsHold(const AnimatorTransition& transition) const;
  float ClipLength() const;

  std::shared_ptr<AnimatorController> controller;
  std::vector<float> values;  // per controller parameter; bools and triggers as 0 / 1
  int stateIndex = -1;        // into the controller's states, which may grow after SetController
  float time = 0;
  bool freshState = false;
  uint64_t entries = 0;  // counts state entries, so event handlers that switch state are noticed
  std::vector<const AnimationClip*> checkedClips;
};

}  // namespace engine

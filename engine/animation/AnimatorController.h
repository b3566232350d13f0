#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/json/Field.h"
#include "engine/json/JsonTraits.h"

namespace engine {

class AnimatorController;

// Clips and controllers are shared assets in content: null or {"resource": "Anim/ChestOpen"}, a
// clip read from "<path>.asset.json" as AnimationClip, a controller from its
// AnimatorControllerRecord. A missing or malformed asset fails the document that names it. A
// controller is written back as the record it was made from; one made in code has no written form.
template <>
struct JsonTraits<std::shared_ptr<AnimationClip>> {
  static bool Read(const nlohmann::ordered_json& value, std::shared_ptr<AnimationClip>& out,
                   JsonReadContext& context);
};
template <>
struct JsonTraits<std::shared_ptr<AnimatorController>> {
  static void Write(JsonWriter& writer, const std::shared_ptr<AnimatorController>& value);
  static bool Read(const nlohmann::ordered_json& value, std::shared_ptr<AnimatorController>& out,
                   JsonReadContext& context);
};

enum class AnimatorParameterType { Bool, Float, Trigger };

// Every parameter starts false / 0 in each animator.
struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;

  static constexpr auto Fields() {
    return std::make_tuple(Field("name", &AnimatorParameter::name),
                           Field("type", &AnimatorParameter::type));
  }
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less };

// If / IfNot test a bool or trigger; Greater / Less compare a float with the threshold.
struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0;

  static constexpr auto Fields() {
    return std::make_tuple(Field("mode", &AnimatorCondition::mode),
                           Field("parameter", &AnimatorCondition::parameter),
                           Field("threshold", &AnimatorCondition::threshold));
  }
};

// Taken when every condition holds and, with hasExitTime, once the source state's normalised time
// reached exitTime. A transition without a source is taken from any state (but never into the
// state already playing, which would restart it every frame). Switching is immediate.
struct AnimatorTransition {
  std::string from;  // empty: any state
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;

  static constexpr auto Fields() {
    return std::make_tuple(Field("from", &AnimatorTransition::from),
                           Field("to", &AnimatorTransition::to),
                           Field("conditions", &AnimatorTransition::conditions),
                           Field("hasExitTime", &AnimatorTransition::hasExitTime),
                           Field("exitTime", &AnimatorTransition::exitTime));
  }
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<AnimationClip> clip;  // may be null: the state holds the pose
  float speed = 1;
  // When set, the float parameter of that name multiplies the speed (a missing one is logged
  // when the state is entered and counts as 1).
  std::string speedParameter;

  // The clip is a shared asset in content: null or {"resource": "Anim/ChestOpen"}.
  static constexpr auto Fields() {
    return std::make_tuple(Field("name", &AnimatorState::name), Field("clip", &AnimatorState::clip),
                           Field("speed", &AnimatorState::speed),
                           Field("speedParameter", &AnimatorState::speedParameter));
  }
};

// A controller as content spells it ("<path>.asset.json"): parameters, states (the first is the
// default) and transitions, in the order AnimatorController takes them.
struct AnimatorControllerRecord {
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;

  static constexpr auto Fields() {
    return std::make_tuple(Field("parameters", &AnimatorControllerRecord::parameters),
                           Field("states", &AnimatorControllerRecord::states),
                           Field("transitions", &AnimatorControllerRecord::transitions));
  }
};

// The states, parameters and transitions an Animator runs. Shared by every animator that uses it
// (and by copies of their objects); each animator keeps its own parameter values and time. The
// first state added is the default.
class AnimatorController {
 public:
  void AddParameter(std::string name, AnimatorParameterType type);
  void AddState(AnimatorState state);
  void AddTransition(AnimatorTransition transition);
  // Adds everything the record holds through the three operations above, so what they refuse
  // is logged and left out.
  void AddFrom(const AnimatorControllerRecord& record);

  const std::vector<AnimatorParameter>& GetParameters() const { return parameters; }
  const std::vector<AnimatorState>& GetStates() const { return states; }
  const std::vector<AnimatorTransition>& GetTransitions() const { return transitions; }
  const AnimatorState* FindState(std::string_view name) const;
  const AnimatorParameter* FindParameter(std::string_view name) const;
  // The clips of the states in state order, each once (clip events added here reach every
  // animator of the controller).
  std::vector<std::shared_ptr<AnimationClip>> GetClips() const;

  // The content record the controller was made from; none for one made in code.
  const std::shared_ptr<AnimatorControllerRecord>& GetSource() const { return source; }
  void SetSource(std::shared_ptr<AnimatorControllerRecord> record) { source = std::move(record); }

 private:
  std::shared_ptr<AnimatorControllerRecord> source;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
};

}  // namespace engine

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/animation/AnimationEvent.h"
#include "engine/animation/AnimationJson.h"
#include "engine/json/Field.h"
#include "engine/math/AnimationCurve.h"

namespace engine {

class GameObject;

// One animated value: a float of the object found at `path` below the animated object ("" for the
// object itself, "Lid/Hinge" for a grandchild). Properties are the transform's
// "localPosition.x|y|z", "localEulerAngles.x|y|z" and "localScale.x|y|z", or
// "<ComponentType>.<name>" for a float registered with AnimatedProperties.
struct AnimationBinding {
  std::string path;
  std::string property;
  AnimationCurve curve;

  static constexpr auto Fields() {
    return std::make_tuple(Field("path", &AnimationBinding::path),
                           Field("property", &AnimationBinding::property),
                           Field("curve", &AnimationBinding::curve));
  }
};

// Keyframed curves and events over a stretch of time, built in code or read from JSON content
// (the fields below; Resources::LoadAsset<AnimationClip> reads "<path>.asset.json").
class AnimationClip {
 public:
  AnimationClip() = default;
  explicit AnimationClip(std::string clipName) : name(std::move(clipName)) {}

  const std::string& GetName() const { return name; }
  // The set length, or without one the time of the last key or event.
  float GetLength() const;
  void SetLength(float seconds) { length = seconds; }
  bool IsLooping() const { return loop; }
  void SetLooping(bool value) { loop = value; }

  // Replaces the curve of that path and property, or adds it.
  void SetCurve(std::string_view path, std::string_view property, AnimationCurve curve);
  const std::vector<AnimationBinding>& GetBindings() const { return bindings; }

  // Events may be added while the clip plays; they fire from the next pass over their time.
  void AddEvent(AnimationEvent event);
  const std::vector<AnimationEvent>& GetEvents() const { return events; }

  // Writes every curve's value at `time` (seconds, not wrapped) into the objects below root.
  // Targets that are missing are skipped.
  void SampleAnimation(GameObject& root, float time) const;

  // Empty when every property names something a clip can animate, otherwise the first that
  // does not.
  std::string CheckBindings() const;

  static std::optional<AnimationClip> FromJson(std::string_view text);

  static constexpr auto Fields() {
    return std::make_tuple(
        Field("name", &AnimationClip::name), Field("length", &AnimationClip::length),
        Field("loop", &AnimationClip::loop), Field("bindings", &AnimationClip::bindings),
        Field("events", &AnimationClip::events));
  }

 private:
  std::string name;
  float length = 0;  // 0: from the keys
  bool loop = false;
  std::vector<AnimationBinding> bindings;
  std::vector<AnimationEvent> events;
};

}  // namespace engine

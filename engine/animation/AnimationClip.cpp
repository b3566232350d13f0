/*
 * Stores curves and timed events and writes the curves' values into a tree of objects. A binding's
 * property is first tried as a transform axis, then as a registered component property, and both
 * sampling and the binding check follow that order. Transform axes are gathered per target and
 * written once after the loop, while component setters run as their bindings are reached. Events
 * are kept in time order, whether they are added in code or read from JSON.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <map>

#include "engine/animation/AnimatedProperties.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonRecord.h"

namespace engine {

namespace {

enum class TransformChannel { None, Position, Euler, Scale };

struct TransformProperty {
  TransformChannel channel = TransformChannel::None;
  int axis = 0;
};

// Accepts exactly a known prefix plus one letter from x to z: "localScale.y" gives Scale and axis
// 1. Anything else, such as "localScale.w" or "localScale.xy", comes back as None.
TransformProperty ParseTransformProperty(std::string_view property) {
  static const std::pair<std::string_view, TransformChannel> channels[] = {
      {"localPosition.", TransformChannel::Position},
      {"localEulerAngles.", TransformChannel::Euler},
      {"localScale.", TransformChannel::Scale}};
  for (const auto& [prefix, channel] : channels) {
    if (property.size() != prefix.size() + 1 || !property.starts_with(prefix)) continue;
    const char axis = property.back();
    if (axis >= 'x' && axis <= 'z') return {channel, axis - 'x'};
  }
  return {};
}

// "Type.name" split at its first dot; nullopt when either side is empty.
std::optional<std::pair<std::string_view, std::string_view>> SplitComponentProperty(
    std::string_view property) {
  // Later dots stay in the name: "Lamp.glow.size" gives "Lamp" and "glow.size". Both views point
  // into the caller's text.
  const size_t dot = property.find('.');
  if (dot == std::string_view::npos || dot == 0 || dot + 1 == property.size()) return std::nullopt;
  return std::make_pair(property.substr(0, dot), property.substr(dot + 1));
}

// Walks up the base types, so a property registered for a base type also reaches components
// derived from it.
bool IsOfType(const Component& component, std::string_view typeName) {
  for (const ComponentType* t = &component.GetType(); t; t = t->base) {
    if (t->name == typeName) return true;
  }
  return false;
}

// The local transform being assembled for one target. The touched flags follow the channel order,
// which is the enum value minus one because None is 0.
struct PendingPose {
  Vector3 position{0};
  Vector3 euler{0};
  Vector3 scale{1};
  bool touched[3] = {false, false, false};
};

}  // namespace

float AnimationClip::GetLength() const {
  if (length > 0) return length;
  float last = 0;
  for (const AnimationBinding& b : bindings) {
    // Only the last key is read, so this relies on keys being in time order. With a last key at
    // 1.5 and an event at 2, the length is 2.
    if (!b.curve.GetKeys().empty()) last = std::max(last, b.curve.GetKeys().back().time);
  }
  for (const AnimationEvent& e : events) last = std::max(last, e.time);
  return last;
}

void AnimationClip::SetCurve(std::string_view path, std::string_view property,
                             AnimationCurve curve) {
  for (AnimationBinding& b : bindings) {
    if (b.path == path && b.property == property) {
      b.curve = std::move(curve);
      return;
    }
  }
  bindings.push_back({std::string(path), std::string(property), std::move(curve)});
}

void AnimationClip::AddEvent(AnimationEvent event) {
  // upper_bound places the event after those with an equal time, so ties keep the order in which
  // they were added.
  auto at = std::upper_bound(events.begin(), events.end(), event.time,
                             [](float t, const AnimationEvent& e) { return t < e.time; });
  events.insert(at, std::move(event));
}

void AnimationClip::SampleAnimation(GameObject& root, float time) const {
  std::map<Transform*, PendingPose> poses;
  for (const AnimationBinding& b : bindings) {
    Transform* target = b.path.empty() ? root.GetTransform() : root.GetTransform()->Find(b.path);
    if (!target) continue;
    const float value = b.curve.Evaluate(time);
    const TransformProperty tp = ParseTransformProperty(b.property);
    if (tp.channel != TransformChannel::None) {
      auto [it, added] = poses.try_emplace(target);
      PendingPose& pose = it->second;
      // Starting from the current values keeps the axes no curve animates: a clip with only
      // localPosition.x leaves y and z as they were.
      if (added) {
        pose.position = target->GetLocalPosition();
        pose.euler = target->GetLocalEulerAngles();
        pose.scale = target->GetLocalScale();
      }
      Vector3* channel = tp.channel == TransformChannel::Position ? &pose.position
                         : tp.channel == TransformChannel::Euler  ? &pose.euler
                                                                  : &pose.scale;
      (*channel)[tp.axis] = value;
      pose.touched[static_cast<int>(tp.channel) - 1] = true;
      continue;
    }
    const auto split = SplitComponentProperty(b.property);
    if (!split) continue;
    const AnimatedProperties::Setter* setter =
        AnimatedProperties::Find(split->first, split->second);
    if (!setter) continue;
    // Every matching component on the target gets the value, not just the first.
    for (const auto& component : target->GetGameObject()->Components()) {
      if (IsOfType(*component, split->first)) (*setter)(*component, value);
    }
  }
  for (auto& [target, pose] : poses) {
    // Channels without a curve are not written back at all.
    if (pose.touched[0]) target->SetLocalPosition(pose.position);
    if (pose.touched[1]) target->SetLocalEulerAngles(pose.euler);
    if (pose.touched[2]) target->SetLocalScale(pose.scale);
  }
}

// Looks at property names only. A path that leads nowhere, or a target without the named
// component, is not reported here.
std::string AnimationClip::CheckBindings() const {
  for (const AnimationBinding& b : bindings) {
    if (ParseTransformProperty(b.property).channel != TransformChannel::None) continue;
    const auto split = SplitComponentProperty(b.property);
    if (split && AnimatedProperties::Find(split->first, split->second)) continue;
    return "clip '" + name + "' animates unknown property '" + b.property + "'";
  }
  return {};
}

std::optional<AnimationClip> AnimationClip::FromJson(std::string_view text) {
  std::optional<AnimationClip> clip = JsonRecord::ReadNew<AnimationClip>(text);
  if (clip) {
    // JSON may list events in any order. The stable sort restores time order and leaves events at
    // equal times as the document has them.
    std::stable_sort(
        clip->events.begin(), clip->events.end(),
        [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  }
  return clip;
}

}  // namespace engine

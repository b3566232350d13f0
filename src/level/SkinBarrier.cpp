#include "src/level/SkinBarrier.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "src/level/SkinPose.h"

namespace game {
namespace {

// Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
int RoundHalfToEven(float value) {
  const float floor = std::floor(value);
  const float fraction = value - floor;
  auto whole = static_cast<int>(floor);
  if (fraction > 0.5f || (fraction == 0.5f && whole % 2 != 0)) ++whole;
  return whole;
}

void PlaceUniform(engine::Transform* transform, const engine::Vector3& position,
                  const engine::Vector3& euler, float scale) {
  transform->SetLocalPosition(position);
  transform->SetLocalRotation(engine::Quat::Euler(euler));
  transform->SetLocalScale(engine::Vector3(scale, scale, scale));
}

// The spike steps that fill the length after the first spike, not yet rounded.
float SpikeSteps(float scale, float lenght, float spike0Pos, float spikeLength) {
  const float step = spikeLength * scale;
  if (step <= 0) return 0;
  // The first spike and half a step after it are always there.
  const float base = (spike0Pos + 0.5f * spikeLength) * scale;
  return (std::max(lenght, base) - base) / step;
}

bool AllFinite(std::initializer_list<float> values) {
  return std::ranges::all_of(values, [](float value) { return std::isfinite(value); });
}

}  // namespace

void SkinBarrier::SetSize(float scale, float lenght) {
  engine::Transform* transform = GetTransform();
  ResetSkinPose(transform);
  transform->SetLocalScale(engine::Vector3(1, 1, 1));
  if (barrier) barrier->GetTransform()->SetLocalScale(engine::Vector3(scale, scale, lenght));
}

int SkinBarrierSpike::ExtraSpikes(float scale, float lenght, float spike0Pos, float spikeLength) {
  if (!AllFinite({scale, lenght, spike0Pos, spikeLength})) return 0;
  const float steps = SpikeSteps(scale, lenght, spike0Pos, spikeLength);
  if (std::isnan(steps)) return 0;
  // A quotient too large for a float is as long as the longest row.
  if (steps > static_cast<float>(MAX_EXTRA_SPIKES)) return MAX_EXTRA_SPIKES;
  return RoundHalfToEven(steps);
}

void SkinBarrierSpike::SetSize(float scale, float lenght) {
  const std::string& name = GetGameObject()->GetName();
  if (!std::isfinite(scale)) {
    engine::Log::Error("[SkinBarrierSpike] " + name +
                       " got a scale that is not a finite number; left as it was");
    return;
  }
  if (scale < 0.0001f) return;
  if (!AllFinite({lenght, spike0Pos, spikeLength})) {
    engine::Log::Error(
        "[SkinBarrierSpike] " + name +
        " got a length or spike figure that is not a finite number; no spikes follow the first");
  } else if (SpikeSteps(scale, lenght, spike0Pos, spikeLength) >
             static_cast<float>(MAX_EXTRA_SPIKES) + 0.5f) {
    engine::Log::Warning("[SkinBarrierSpike] " + name + " is too long for its spikes; " +
                         std::to_string(MAX_EXTRA_SPIKES) + " follow the first");
  }
  engine::Transform* transform = GetTransform();
  ResetSkinPose(transform);
  transform->SetLocalScale(engine::Vector3(1, 1, 1));
  engine::Transform* body = barrier ? barrier->GetTransform() : transform;
  body->SetLocalScale(engine::Vector3(1, 1, 1));

  const int count = ExtraSpikes(scale, lenght, spike0Pos, spikeLength);
  FitSkinCopies(
      *this, "[SkinBarrierSpike]", "first spike", spikes, count, [this] { return spike0.Get(); },
      [body](engine::GameObject* first) { return engine::Instantiate(first, body); });

  const float size = 2 * scale;
  // Bad figures lay out the first spike alone on the pivot side of the row.
  const float firstPos = std::isfinite(spike0Pos) ? spike0Pos : 0;
  const float rows = static_cast<float>(count);
  const float span = count > 0 ? spikeLength * rows : 0;
  if (spike0) {
    PlaceUniform(spike0->GetTransform(), engine::Vector3(0, 0, firstPos * scale),
                 engine::Vector3(0, 90, 0), size);
  }
  if (hub) hub->GetTransform()->SetLocalScale(engine::Vector3(size, size, size));
  for (size_t i = 0; i < spikes.size(); ++i) {
    engine::GameObject* spike = spikes[i].Get();
    spike->SetName("spike " + std::to_string(i + 1));
    spike->GetTransform()->SetParent(body, false);
    // Neighbours stand a quarter turn apart about the row.
    const engine::Vector3 euler =
        i % 2 == 0 ? engine::Vector3(90, 90, 0) : engine::Vector3(0, 90, 0);
    const float z = (firstPos + spikeLength * static_cast<float>(i + 1)) * scale;
    PlaceUniform(spike->GetTransform(), engine::Vector3(0, 0, z), euler, size);
  }

  if (theCollider) {
    theCollider->SetHeight((2 * span + 2) * scale);
    theCollider->SetRadius(0.5f * scale);
    theCollider->GetTransform()->SetLocalPosition(
        engine::Vector3(0, 0, (0.5f * span + 0.5f) * scale));
  }
}

}  // namespace game

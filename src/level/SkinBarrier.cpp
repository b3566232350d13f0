/*
 * Fits barrier skins to an obstacle's size, either by stretching one body or by filling the length
 * with copies of a spike. Both versions first reset the pose and root scale, so repeated calls do
 * not build up. The spike version works out a count, trims or extends its list to match, then
 * places every piece again and resizes the capsule.
 */
#include "src/level/SkinBarrier.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "src/level/SkinPose.h"

namespace game {
namespace {

// Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
int RoundHalfToEven(float value) {
  // Flooring keeps fraction from 0 up to 1 for negatives too: -2.5 floors to -3 with fraction 0.5,
  // and as -3 is odd the result is -2.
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

}  // namespace

void SkinBarrier::SetSize(float scale, float lenght) {
  engine::Transform* transform = GetTransform();
  ResetSkinPose(transform);
  transform->SetLocalScale(engine::Vector3(1, 1, 1));
  if (barrier) barrier->GetTransform()->SetLocalScale(engine::Vector3(scale, scale, lenght));
}

int SkinBarrierSpike::ExtraSpikes(float scale, float lenght, float spike0Pos, float spikeLength) {
  const float step = spikeLength * scale;
  // Guards the division below against a zero or negative step.
  if (step <= 0) return 0;
  // The first spike and half a step after it are always there.
  const float base = (spike0Pos + 0.5f * spikeLength) * scale;
  // With scale 1, spike0Pos 0.75 and spikeLength 0.5, base is 1 and step 0.5, so length 3 gives 4
  // extra spikes. The max makes lengths under base give 0 rather than a negative count.
  return RoundHalfToEven((std::max(lenght, base) - base) / step);
}

void SkinBarrierSpike::SetSize(float scale, float lenght) {
  // A scale near zero or negative leaves the skin exactly as it was.
  if (scale < 0.0001f) return;
  engine::Transform* transform = GetTransform();
  ResetSkinPose(transform);
  transform->SetLocalScale(engine::Vector3(1, 1, 1));
  engine::Transform* body = barrier ? barrier->GetTransform() : transform;
  body->SetLocalScale(engine::Vector3(1, 1, 1));

  const int count = ExtraSpikes(scale, lenght, spike0Pos, spikeLength);
  // Dead references go first, so the count covers live copies only and the placing loop can use
  // each one without a null check.
  std::erase_if(spikes, [](const engine::Ref<engine::GameObject>& spike) { return !spike; });
  // Which copies go does not matter, since the rest are renamed and placed again below.
  while (static_cast<int>(spikes.size()) > count) {
    DropSkinPiece(spikes.front().Get());
    spikes.erase(spikes.begin());
  }
  if (!spike0 && static_cast<int>(spikes.size()) < count) {
    engine::Log::Error("[SkinBarrierSpike] " + GetGameObject()->GetName() +
                       " has no first spike to copy");
  }
  // Testing spike0 here ends the loop when there is nothing to copy.
  while (static_cast<int>(spikes.size()) < count && spike0) {
    spikes.emplace_back(engine::Instantiate(spike0.Get(), body));
  }

  const float size = 2 * scale;
  if (spike0) {
    PlaceUniform(spike0->GetTransform(), engine::Vector3(0, 0, spike0Pos * scale),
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
    // At scale 1 with the default sizes, the copies stand at z 1.25, 1.75 and so on, following
    // spike0 at 0.75.
    const float z = (spike0Pos + spikeLength * static_cast<float>(i + 1)) * scale;
    PlaceUniform(spike->GetTransform(), engine::Vector3(0, 0, z), euler, size);
  }

  if (theCollider) {
    // Uses the computed count, not the list's size, so the capsule has its full size even when
    // copies could not be made.
    const auto rows = static_cast<float>(count);
    theCollider->SetHeight((2 * spikeLength * rows + 2) * scale);
    theCollider->SetRadius(0.5f * scale);
    theCollider->GetTransform()->SetLocalPosition(
        engine::Vector3(0, 0, (0.5f * spikeLength * rows + 0.5f) * scale));
  }
}

}  // namespace game

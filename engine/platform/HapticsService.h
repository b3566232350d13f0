#pragma once

namespace engine {

enum class HapticPattern {
  Selection,
  ImpactLight,
  ImpactMedium,
  ImpactHeavy,
  Success,
  Warning,
  Failure
};

// The device's haptics: one short feedback pattern per call, fire and forget; a device without
// haptics feels nothing and never fails.
class HapticsService {
 public:
  virtual ~HapticsService() = default;
  virtual void Play(HapticPattern pattern) = 0;
};

}  // namespace engine

#pragma once

#include <vector>

#include "engine/platform/HapticsService.h"

namespace engine::testing {

// A haptics stand-in that notes every pattern it is asked to play, in order, into a list the test
// owns (the service itself goes to the platform services).
class RecordingHaptics : public HapticsService {
 public:
  explicit RecordingHaptics(std::vector<HapticPattern>& played) : played(played) {}
  void Play(HapticPattern pattern) override { played.push_back(pattern); }

  std::vector<HapticPattern>& played;
};

}  // namespace engine::testing

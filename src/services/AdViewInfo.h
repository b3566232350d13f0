#pragma once

#include <optional>
#include <string>

#include "src/services/AdFailReason.h"
#include "src/services/AdResult.h"
#include "src/services/AdType.h"

namespace game {

// One ad result as handed to the result events; a fresh record per result, so receivers may keep
// it.
struct AdViewInfo {
  std::optional<std::string> adLocation;  // placement name; interstitials carry none
  AdType adType = AdType::Unknown;
  AdResult result = AdResult::Unknown;
  AdFailReason adFailReason = AdFailReason::None;
  std::string adNetworkName;
  bool adDidShow = false;
  bool adDidComplete = false;
  bool adDidFinish = false;
};

}  // namespace game

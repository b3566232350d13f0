#pragma once

#include "app/tools/skingen/SkinableArt.h"

namespace vantu {

// The repeating layers that "Standard/Overlay" materials paint over terrain tops, under
// "Prefabs/_Level/Materials/Overlays/": "RampArrows", one chevron a tile pointing towards +v (the
// terrain's forward), on clear.
class OverlayArt {
 public:
  static constexpr const char* FOLDER = "Prefabs/_Level/Materials/Overlays";

  // The same call gives the same files, always.
  static SkinableArt::Files Generate();
};

}  // namespace vantu

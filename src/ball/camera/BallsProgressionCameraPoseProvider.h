#pragma once

#include <string_view>

#include "src/ball/camera/BallsCollectionCameraPoseProvider.h"

namespace game {

// The balls-progression screen: the collection view from closer and lower.
class BallsProgressionCameraPoseProvider : public BallsCollectionCameraPoseProvider {
 public:
  static constexpr std::string_view TYPE_NAME = "BallsProgressionCameraPoseProvider";

  BallsProgressionCameraPoseProvider();
};

}  // namespace game

#pragma once

#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"

namespace game {

class SharedData;
class VisualSphereUIController;

// The prize previews of the road-trip windows: the road-trip ball wearing the completed trips'
// stickers and the trip's glasses, both appearing 0.35 s of real time after the window opened.
// The owning flow holds one and closes it when it leaves a window or ends; a preview due after
// that shows nothing.
class RoadTripPrizePreview {
 public:
  static constexpr float DELAY = 0.35f;
  static constexpr float BALL_SCALE = 0.085f;
  static constexpr float CAMERA_DISTANCE = 0.55f;

  explicit RoadTripPrizePreview(SharedData& shared) : shared(shared) {}

  // Enables the interface-ball camera, prepares the ball hidden at spherePoint and schedules
  // both previews.
  void Open(const engine::Vector3& spherePoint, const engine::Vector3& glassesPoint);
  // Releases the ball to the pool and hides the glasses; the scheduled previews then do nothing.
  void Close();
  // Close, and the interface-ball camera off.
  void End();

  VisualSphereUIController* Ball() const;

 private:
  void ShowBall(int forGeneration);
  void ShowGlasses(int forGeneration, engine::Vector3 point);
  void EnableCamera(bool state);

  SharedData& shared;
  engine::Ref<VisualSphereUIController> ball;
  // Each Open starts a generation; a preview of an older one, or after Close, shows nothing.
  int generation = 0;
  bool open = false;
  // Outlives this object in the delayed calls, so they can tell it is gone.
  std::shared_ptr<RoadTripPrizePreview*> self = std::make_shared<RoadTripPrizePreview*>(this);

 public:
  ~RoadTripPrizePreview() { *self = nullptr; }
  RoadTripPrizePreview(const RoadTripPrizePreview&) = delete;
  RoadTripPrizePreview& operator=(const RoadTripPrizePreview&) = delete;
};

}  // namespace game

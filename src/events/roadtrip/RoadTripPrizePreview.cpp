/*
 * Shows the road-trip ball and the glasses for a window after a short delay, and puts both away
 * again. Open takes a ball from the sphere manager, hides it and schedules two calls; each carries
 * the generation it was made in and acts only while that generation is open. Close cancels their
 * effect and gives the ball back, and End also turns the camera off.
 */
#include "src/events/roadtrip/RoadTripPrizePreview.h"

#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "src/ball/Gameplay.h"
#include "src/ball/views/SphereManager.h"
#include "src/ball/views/VisualSphereUIController.h"
#include "src/ball/views/VisualSphereView.h"
#include "src/ball/views/VisualSphereViewRoadTrip.h"
#include "src/economy/Economy.h"
#include "src/foundation/SharedData.h"
#include "src/ui/LUTGlassesFX.h"
#include "src/ui/UI.h"

namespace game {

namespace {

const engine::Vector3 GLASSES_ANGLES{9.2f, -35.1f, 0.0f};
const engine::Vector3 GLASSES_SCALE{3.0f, 3.0f, 3.0f};

}  // namespace

VisualSphereUIController* RoadTripPrizePreview::Ball() const { return ball.Get(); }

void RoadTripPrizePreview::EnableCamera(bool state) {
  if (shared.gameplay && shared.gameplay->cameraVantusphereUIFinal) {
    shared.gameplay->cameraVantusphereUIFinal->SetEnabled(state);
  }
}

void RoadTripPrizePreview::Open(const engine::Vector3& spherePoint,
                                const engine::Vector3& glassesPoint) {
  // Gives back the ball of an earlier Open; otherwise the assignment below would drop it without a
  // release.
  Close();
  open = true;
  // Open, Close and Open again within the delay leaves calls of generations 1 and 2 pending. By
  // then open is true again, so only the number stops the calls of generation 1.
  const int current = ++generation;
  EnableCamera(true);
  if (SphereManager* views = shared.sphereManager) {
    VisualSphereView* view = views->GetSphereView(VantuSphereModels::RoadTrip);
    // The cast gives null for a missing view or one of another type, and the stickers are then
    // left out.
    if (auto* roadTrip = dynamic_cast<VisualSphereViewRoadTrip*>(view)) {
      roadTrip->SetStickers(shared.economy->GetCompletedRoadTrips(), false);
    }
    if (view) view->SetFXActive(true);
    engine::Camera* camera =
        shared.gameplay ? shared.gameplay->cameraVantusphereUIFinal.Get() : nullptr;
    VisualSphereUIController* controller =
        SphereManager::PrepareForUI(view, spherePoint, camera, BALL_SCALE, CAMERA_DISTANCE);
    ball = controller;
    if (controller) controller->Hide();
  }
  const std::shared_ptr<RoadTripPrizePreview*> alive = self;
  engine::Tweens::DelayedCall(
      DELAY,
      [alive, current] {
        if (*alive) (*alive)->ShowBall(current);
      },
      true);
  // The point is copied into the call, since the reference given to Open may be to a temporary
  // that is gone when the delay ends.
  engine::Tweens::DelayedCall(
      DELAY,
      [alive, current, glassesPoint] {
        if (*alive) (*alive)->ShowGlasses(current, glassesPoint);
      },
      true);
}

void RoadTripPrizePreview::ShowBall(int forGeneration) {
  if (!open || forGeneration != generation) return;
  if (VisualSphereUIController* controller = ball.Get()) controller->Show();
}

void RoadTripPrizePreview::ShowGlasses(int forGeneration, engine::Vector3 point) {
  if (!open || forGeneration != generation) return;
  LUTGlassesFX* glasses = shared.UI ? shared.UI->lutGlassesFX.Get() : nullptr;
  if (!glasses) return;
  // The trip is read when the glasses appear, not when Open was called.
  glasses->SetDetails(point, GLASSES_ANGLES, GLASSES_SCALE, shared.economy->GetRoadTrip());
  glasses->Show(true);
}

// May be called repeatedly: a second call finds no ball and only hides the glasses again. Open and
// End rely on this.
void RoadTripPrizePreview::Close() {
  open = false;
  if (VisualSphereUIController* controller = ball.Get()) {
    if (shared.sphereManager) shared.sphereManager->ReleaseSphereView(controller->view.Get());
  }
  ball = nullptr;
  if (LUTGlassesFX* glasses = shared.UI ? shared.UI->lutGlassesFX.Get() : nullptr) glasses->Hide();
}

void RoadTripPrizePreview::End() {
  Close();
  EnableCamera(false);
}

}  // namespace game

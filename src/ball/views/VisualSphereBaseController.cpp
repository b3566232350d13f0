/*
 * Passes showing, hiding, visibility and turning on to the view it refers to, and does nothing
 * while there is none, so SetView has to come first.
 */
#include "src/ball/views/VisualSphereBaseController.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Vec3.h"
#include "src/ball/views/VisualSphereView.h"

namespace game {

void VisualSphereBaseController::Hide() {
  if (VisualSphereView* sphereView = view.Get()) sphereView->SetActive(false);
}

void VisualSphereBaseController::SetView(VisualSphereView* sphereView) { view = sphereView; }

void VisualSphereBaseController::Show() {
  if (VisualSphereView* sphereView = view.Get()) sphereView->SetActive(true);
}

void VisualSphereBaseController::SetVisible(bool state) {
  if (VisualSphereView* sphereView = view.Get()) sphereView->SetVisible(state);
}

void VisualSphereBaseController::TurnView(float degreesPerSecond) {
  if (VisualSphereView* sphereView = view.Get()) {
    // Scaling by frame time keeps the speed even: 90 degrees per second over a 0.02 second frame
    // turns 1.8 degrees.
    sphereView->GetTransform()->Rotate(
        engine::Vec3::UP, degreesPerSecond * engine::Time::DeltaTime(), engine::Space::Self);
  }
}

}  // namespace game

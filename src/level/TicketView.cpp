/*
 * Lends ticket views from one shared pool and plays their collection. A spawnpoint controller
 * holds a view, spins itself each frame, and on collection moves the view's model under a camera
 * and tweens it toward a screen point. The end of that flight returns the view to the pool and
 * disables the camera. Because the model leaves its view for the flight, release relies on the
 * local pose captured in Awake to put the view together again before its next use.
 */
#include "src/level/TicketView.h"

#include <functional>

#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Ray.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "src/foundation/Single.h"

namespace game {
namespace {

struct TicketPool {
  engine::Ref<ObjectsPool> pool;
};

void SetLayerOfTree(engine::Transform& root, int layer) {
  root.GetGameObject()->SetLayer(layer);
  for (int i = 0; i < root.GetChildCount(); ++i) SetLayerOfTree(*root.GetChild(i), layer);
}

}  // namespace

ObjectsPool* TicketView::pool() {
  TicketPool& state = Single<TicketPool>::State();
  // The reference itself is tested, not a separate flag, so a pool that has been destroyed is
  // built again on the next call.
  if (ObjectsPool* made = state.pool.Get()) return made;
  engine::GameObject* original = engine::Resources::LoadTemplate(TEMPLATE);
  if (!original) {
    engine::Log::Error("[TicketView] no template " + std::string(TEMPLATE));
    return nullptr;
  }
  state.pool = ObjectsPool::Create(original, 0);
  return state.pool.Get();
}

TicketView* TicketView::GetTicketView() {
  ObjectsPool* tickets = pool();
  engine::GameObject* go = tickets ? tickets->Get() : nullptr;
  return go ? go->GetComponent<TicketView>() : nullptr;
}

void TicketView::ReleaseTicketView(TicketView* view) {
  if (!view) return;
  // Must precede Release: after a flight the model still hangs under the camera, and the view
  // would go back to the pool without it.
  view->ResetTicketLocation();
  if (ObjectsPool* tickets = pool()) tickets->Release(view->GetGameObject());
}

void TicketView::Awake() {
  if (engine::GameObject* model = ticketObject.Get()) {
    initTicketLocalPosition = model->GetTransform()->GetLocalPosition();
    initTicketLocalRotation = model->GetTransform()->GetLocalRotation();
    initTicketLocalScale = model->GetTransform()->GetLocalScale();
  }
}

void TicketView::ResetTicketLocation() {
  engine::GameObject* model = ticketObject.Get();
  if (!model) return;
  engine::Transform* body = model->GetTransform();
  // Parent first: the saved pose is relative to the view, so the local values below are right only
  // once the view is the parent again.
  body->SetParent(GetTransform(), false);
  body->SetLocalPosition(initTicketLocalPosition);
  body->SetLocalRotation(initTicketLocalRotation);
  body->SetLocalScale(initTicketLocalScale);
}

void TicketView::SetActive(bool state) { GetGameObject()->SetActive(state); }

void TicketSpawnpointController::SetOnSpawnpoint(engine::Transform* spawnpoint) {
  StopFlight();
  engine::Transform* own = GetTransform();
  own->SetParent(spawnpoint, false);
  own->SetLocalPosition(engine::Vector3(0, 0, 0));
  own->SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
  own->SetLocalScale(engine::Vector3(1, 1, 1));
  rotating = true;
}

void TicketSpawnpointController::StartCollectAnimation(engine::Camera* camera,
                                                       const engine::Vector3& screenPos) {
  TicketView* shown = view.Get();
  engine::GameObject* model = shown ? shown->ticketObject.Get() : nullptr;
  if (!camera || !model) return;
  rotating = false;
  parentCamera = camera;
  camera->SetEnabled(true);
  // Done while the model is still below the view: the walk starts at the view and would miss the
  // model once it hangs under the camera.
  SetLayerOfTree(*shown->GetTransform(), camera->GetGameObject()->GetLayer());

  engine::Transform* cameraTransform = camera->GetTransform();
  engine::Transform* body = model->GetTransform();
  // Reparenting comes before the pose is read, so the start values are in the camera's space, the
  // same space the tweens write in.
  body->SetParent(cameraTransform, true);
  ticketStartPosition = body->GetLocalPosition();
  ticketStartRotation = body->GetLocalRotation();
  ticketStartScale = body->GetLocalScale();
  const engine::Ray ray = camera->ScreenPointToRay(screenPos);
  // The ray's point is in world space while LocalMove works in the parent's, hence the conversion.
  // The end is then fixed relative to the camera and follows it if it moves.
  ticketEndPosition = cameraTransform->InverseTransformPoint(ray.GetPoint(END_DISTANCE));

  StopFlight();
  engine::Sequence flight = engine::Tweens::CreateSequence();
  flight.Insert(
      0, engine::Tweens::To([body] { return body->GetLocalRotation(); },
                            [body](const engine::Quaternion& q) { body->SetLocalRotation(q); },
                            ticketEndRotation, FLIGHT_SECONDS)
             .SetEase(engine::EaseType::OutSine));
  flight.Insert(0, engine::Tweens::Scale(body, ticketEndScale, FLIGHT_SECONDS)
                       .SetEase(engine::EaseType::OutSine));
  flight.Insert(0, engine::Tweens::LocalMove(body, ticketEndPosition, FLIGHT_SECONDS)
                       .SetEase(engine::EaseType::OutSine));
  // The three tweens all start at 0 and last 0.4 s, so the appended callback runs at 0.4 s, once
  // they are done.
  flight.AppendCallback([this] { OnCollectFinished(); });
  flight.SetLink(model);
  tween = flight;
  flight.Play();
}

void TicketSpawnpointController::OnCollectFinished() {
  TicketView::ReleaseTicketView(view.Get());
  if (engine::Camera* camera = parentCamera.Get()) camera->SetEnabled(false);
}

void TicketSpawnpointController::Show() {
  if (TicketView* shown = view.Get()) shown->SetActive(true);
}

void TicketSpawnpointController::Hide() {
  if (TicketView* shown = view.Get()) shown->SetActive(false);
}

void TicketSpawnpointController::Update() {
  if (!rotating) return;
  // Scaling by the frame time keeps the spin independent of the frame rate: at speed 90, a 0.02 s
  // frame turns by 1.8.
  GetTransform()->Rotate(engine::Vector3(0, 0, 1), rotationSpeed * engine::Time::DeltaTime());
}

void TicketSpawnpointController::StopFlight() {
  if (tween.IsActive()) tween.Kill();
  tween = engine::Sequence();
}

void TicketSpawnpointController::OnDestroy() { StopFlight(); }

}  // namespace game

#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"
#include "engine/render/Camera.h"
#include "engine/tween/Sequence.h"
#include "src/foundation/ObjectsPool.h"

namespace game {

// A race ticket waiting on a spawnpoint, pooled from "Prefabs/_Level/TicketView". The pool
// hands a view out still inactive: its presenter shows it.
class TicketView : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "TicketView";
  static constexpr std::string_view TEMPLATE = "Prefabs/_Level/TicketView";

  // The model that flies; a child of the view.
  engine::Ref<engine::GameObject> ticketObject;
  engine::Vector3 initTicketLocalPosition{0, 0, 0};
  engine::Quaternion initTicketLocalRotation{1, 0, 0, 0};
  engine::Vector3 initTicketLocalScale{1, 1, 1};

  // The pool, made on first use with no copies ahead; none (logged) without the template.
  static ObjectsPool* pool();
  // A view from the pool; none when it has none to give.
  static TicketView* GetTicketView();
  // The model back in place, then the view back to the pool.
  static void ReleaseTicketView(TicketView* view);

  void ResetTicketLocation();
  void SetActive(bool state);

  // Captures the model's local pose.
  void Awake() override;

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("ticketObject", &TicketView::ticketObject));
  }
};

// Presents a ticket view on a spawnpoint (an idle spin about its forward axis) and flies its model
// into the interface-transition camera, where the in-game ticket counter is, when it is won.
class TicketSpawnpointController : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "TicketSpawnpointController";
  static constexpr float FLIGHT_SECONDS = 0.4f;
  // How far in front of the camera, along the ray through the screen point, the flight ends.
  static constexpr float END_DISTANCE = 1.5f;

  engine::Ref<TicketView> view;
  bool rotating = true;
  float rotationSpeed = 90;
  engine::Sequence tween;
  engine::Vector3 ticketStartPosition{0, 0, 0};
  engine::Quaternion ticketStartRotation{1, 0, 0, 0};
  engine::Vector3 ticketStartScale{1, 1, 1};
  engine::Vector3 ticketEndPosition{0, 0.18f, 0.35f};
  engine::Quaternion ticketEndRotation{1, 0, 0, 0};
  engine::Vector3 ticketEndScale{0.08f, 0.08f, 0.08f};
  engine::Ref<engine::Camera> parentCamera;

  // Kills a flight, sits on the spawnpoint and spins again.
  void SetOnSpawnpoint(engine::Transform* spawnpoint);
  void StartCollectAnimation(engine::Camera* camera, const engine::Vector3& screenPos);
  void OnCollectFinished();
  void SetView(TicketView* ticketView) { view = ticketView; }
  void Show();
  void Hide();

  void Update() override;
  void OnDestroy() override;

 private:
  void StopFlight();
};

}  // namespace game

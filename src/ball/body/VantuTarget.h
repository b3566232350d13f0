#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "src/ball/body/PhysicalSphere.h"
#include "src/ball/body/PhysicalSphereJetpackActuator.h"
#include "src/foundation/OrientedPoint.h"

namespace engine {
class Camera;
}

namespace game {

class MLSphereAgentSKInterface;
class PhysicalOpponent;
class PlayerProgress;
class PowerBomb;
class VisualSphereBaseController;
class VisualSphereView;

// The one record through which everything in the game looks at a ball (the player's, an
// opponent's, a ghost's). Its body writes it in the physics step and the frame update; camera,
// views, sound, watchers and states read it and never the body. Links are non-owning.
class VantuTarget : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "VantuTarget";

  // Never renumber: records and recordings hold them by value.
  enum class StatesAir : int32_t { GROUND = 0, AIR_ASCENDING = 1, AIR_DESCENDING = 2 };
  enum class GroundType : int32_t { TERRAIN = 0, PIPE = 1 };

  PhysicalSphere::PhysicsMode currentPhysicsMode = PhysicalSphere::PhysicsMode::normal;
  engine::Vector3 position{0, 0, 0};
  engine::Quaternion rotation{0, 0, 0, 0};
  // From the rigid body before the step's speed clamp.
  engine::Vector3 velocity{0, 0, 0};
  engine::Vector3 angularVelocity{0, 0, 0};
  engine::Vector3 relativeVelocity{0, 0, 0};
  float relativeVelocityMagnitude = 0;
  engine::Vector3 heading{0, 0, 0};
  int32_t headingDirection = 0;
  engine::Vector3 groundNormal{0, 0, 0};
  GroundType groundType = GroundType::TERRAIN;
  float velocityMagnitude = 0;
  float velocityHorizontalSqrMagnitude = 0;
  float sqrDistanceFromPlayer = 0;
  StatesAir stateAir = StatesAir::GROUND;
  bool isJumping = false;
  bool isOnMovingObject = false;
  bool isOnSlippery = false;
  bool usingJetPack = false;
  float jetpackChargeTimeLeft = 0.5f;
  float jetpackChargeTotalTime = 0.5f;
  PhysicalSphereJetpackActuator::JetpackActivationType JetpackActivationType =
      PhysicalSphereJetpackActuator::JetpackActivationType::old;
  OrientedPoint snapLocation;
  engine::Vector3 autoPilotHeadingDirection{0, 0, 0};
  engine::Ref<PhysicalSphere> physicalSphere;
  engine::Ref<VisualSphereBaseController> visualSphereController;
  engine::Ref<PhysicalOpponent> physicalOpponent;
  std::string playerName;
  int32_t playerScore = 0;
  engine::Ref<PowerBomb> powerBomb;
  float powerBombTime = 0;
  bool isDead = false;
  engine::Ref<PowerBomb> deadBomb;
  OrientedPoint spawnPoint;
  engine::Ref<PlayerProgress> playerProgress;
  bool inRace = false;
  float levelStartToFinishProgress = 0;
  int32_t inRacePosition = 0;
  bool inRaceFinished = false;
  float inRaceFinishTime = -1;
  engine::Ref<VisualSphereView> inRaceView;
  engine::Ref<MLSphereAgentSKInterface> agent;
  engine::Ref<engine::Camera> mainCamera;

  // Ascending by progress: missing records first, not-a-number below every number.
  static int32_t CompareStartToFinishProgress(const VantuTarget* x, const VantuTarget* y);
};

}  // namespace game

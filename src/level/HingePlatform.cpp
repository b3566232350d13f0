/*
 * Rebuilds a swinging plate from its captured rest pose at each level reset. Init detaches the
 * plate and nuts from their holder and records the pose; OnLevelReset then replaces the body and
 * joint, whose settings are derived from the plate's width and length.
 */
#include "src/level/HingePlatform.h"

#include <sstream>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/Transform.h"

namespace game {

namespace {

// Stream output drops trailing zeros, so 1.5 reads "1.5 m" and 0 reads "0 m".
std::string Metres(float value) {
  std::ostringstream text;
  text << value << " m";
  return text.str();
}

}  // namespace

void HingePlatform::Init() {
  if (initialized) return;
  initialized = true;
  engine::Collider* plate = platform ? platform->GetComponent<engine::Collider>() : nullptr;
  colliders = {engine::Ref<engine::Collider>(plate), mountCollider};
  if (platform) {
    engine::Transform* plateTransform = platform->GetTransform();
    plateTransform->SetParent(GetTransform(), true);
    if (nut1) nut1->GetTransform()->SetParent(plateTransform, true);
    if (nut2) nut2->GetTransform()->SetParent(plateTransform, true);
    initialPosition = plateTransform->GetPosition();
    initialRotation = plateTransform->GetRotation();
  }
  // Last, because destroying the holder would take the plate and nuts along while they were still
  // its children.
  if (platformParent) engine::Destroy(platformParent.Get());
}

void HingePlatform::OnLevelReset() {
  // At once: a body or joint left for the end of the frame would swing the new plate along.
  if (joint_) engine::DestroyImmediate(joint_.Get());
  if (rigidbody_) engine::DestroyImmediate(rigidbody_.Get());
  joint_ = nullptr;
  rigidbody_ = nullptr;
  Init();
  if (!platform) return;
  engine::Transform* plateTransform = platform->GetTransform();
  // The pose is restored before the body and joint are added, so both start from rest.
  plateTransform->SetPositionAndRotation(initialPosition, initialRotation);
  engine::Rigidbody* body = platform->AddComponent<engine::Rigidbody>();
  rigidbody_ = body;
  if (!HasSize()) {
    body->SetIsKinematic(true);
    if (!sizeReported) {
      sizeReported = true;
      engine::Log::Error("[HingePlatform] " + GetGameObject()->GetName() + ": a plate " +
                         Metres(platformWidth) + " wide and " + Metres(platformLenght) +
                         " long has nothing to swing with; it stays still");
    }
    return;
  }
  body->SetMass(platformWidth * platformLenght);
  // The length is known to be above 0 here. A plate 2 wide and 3 long weighs 6 and turns at about
  // 10 rad/s at most.
  body->SetMaxAngularVelocity(ANGULAR_LIMIT / platformLenght);
  body->SetIsKinematic(false);
  engine::HingeJoint* joint = platform->AddComponent<engine::HingeJoint>();
  // Given in plate lengths from the centre: a length of 2 gives 0.625, the top edge at 0.5 plus
  // 0.25 m.
  joint->SetAnchor({0, 0.25f / platformLenght + 0.5f, 0});
  joint->SetAxis({1, 0, 0});
  joint->SetEnableCollision(true);
  joint_ = joint;
}

void HingePlatform::OnLevelEnablePhysics(bool state) {
  for (const auto& collider : colliders) {
    if (collider) collider->SetEnabled(state);
  }
}

}  // namespace game

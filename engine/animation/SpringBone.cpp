/*
 * Swings a chain of bones by simulating each tip as a damped spring in world space. OnEnable
 * captures the chain and its rest rotations, LateUpdate steps it, and OnDisable restores those
 * rotations. Tips and velocities carry over from step to step.
 */
#include "engine/animation/SpringBone.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"

namespace engine {

void SpringBone::Capture() {
  bones.clear();
  // The last transform gets no bone, having no child to aim at: four in a row give three bones.
  for (Transform* t = GetTransform(); t && t->GetChildCount() > 0; t = t->GetChild(0)) {
    Bone bone;
    bone.transform = Ref<Transform>(t);
    bone.child = Ref<Transform>(t->GetChild(0));
    bone.restLocalRotation = t->GetLocalRotation();
    bone.tip = t->GetChild(0)->GetPosition();
    bones.push_back(bone);
  }
}

void SpringBone::OnEnable() { Capture(); }

void SpringBone::OnDisable() {
  for (Bone& bone : bones) {
    if (Transform* t = bone.transform.Get()) t->SetLocalRotation(bone.restLocalRotation);
  }
}

void SpringBone::LateUpdate() { Step(Time::DeltaTime()); }

void SpringBone::Step(float deltaTime) {
  if (deltaTime <= 0) return;
  // Root to tip, so each bone starts from where its parent's spring just put it.
  for (Bone& bone : bones) {
    Transform* t = bone.transform.Get();
    Transform* child = bone.child.Get();
    if (!t || !child) return;
    // Undo the previous swing first, or it would add up and move the rest place.
    t->SetLocalRotation(bone.restLocalRotation);
    const Vector3 origin = t->GetPosition();
    const Vector3 rest = child->GetPosition();
    const float length = glm::length(rest - origin);
    if (length < 1e-6f) continue;

    bone.velocity += ((rest - bone.tip) * stiffness + gravity) * deltaTime;
    // With positive damping the division slows but cannot reverse the velocity: 12 over 0.1 s
    // divides by 2.2.
    bone.velocity /= 1 + damping * deltaTime;
    Vector3 tip = bone.tip + bone.velocity * deltaTime;
    const Vector3 offset = tip - origin;
    const float distance = glm::length(offset);
    tip = distance > 1e-6f ? origin + offset * (length / distance) : rest;
    bone.tip = tip;

    const Quaternion swing = Quat::FromToRotation(rest - origin, tip - origin);
    t->SetRotation(swing * t->GetRotation());
  }
}

}  // namespace engine

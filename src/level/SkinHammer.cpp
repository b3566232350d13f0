#include "src/level/SkinHammer.h"

#include "engine/core/Transform.h"
#include "src/level/SkinPose.h"

namespace game {

void SkinHammer::SetSize(float lenght, float headSize) {
  engine::Transform* transform = GetTransform();
  ResetSkinPose(transform);
  transform->SetLocalScale(engine::Vector3(1, 1, 1));
  // The handle stops at the head's centre; together they reach lenght from the pivot.
  if (handle) handle->GetTransform()->SetLocalScale(engine::Vector3(1, 1, lenght - headSize / 2));
  if (head) {
    head->GetTransform()->SetLocalScale(engine::Vector3(headSize, headSize, headSize));
    head->GetTransform()->SetLocalPosition(engine::Vector3(0, 0, headSize / 2 - lenght));
  }
}

void SkinHammerMace::SetSize(float lenght, float headSize) {
  SkinHammer::SetSize(lenght, headSize);
}

}  // namespace game

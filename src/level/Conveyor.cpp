#include "src/level/Conveyor.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "src/level/MovingObject.h"

namespace game {

void Conveyor::Awake() {
  LevelPart::Awake();
  // The level tools save the belt as its template names its materials; copies made in code
  // have no resource to name, so only a playing game takes them.
  if (!engine::Application::IsPlaying()) return;
  engine::Renderer* belt = visualBelt ? visualBelt->GetComponent<engine::Renderer>() : nullptr;
  if (!belt) return;
  beltMaterials.clear();
  for (const auto& material : belt->GetSharedMaterials()) {
    beltMaterials.push_back(material ? material->Clone() : nullptr);
  }
  if (!beltMaterials.empty() && beltMaterials[0]) {
    beltMaterialOffset = beltMaterials[0]->GetTextureOffset(BELT_TEXTURE);
  }
  belt->SetSharedMaterials(beltMaterials);
}

void Conveyor::OnLevelStart() {
  isActive = true;
  if (rigidBody) initialPosition = rigidBody->GetPosition();
  moveOffset = speed * engine::Time::FixedDeltaTime();
}

void Conveyor::FixedUpdate() {
  if (!isActive || !(engine::Time::FixedDeltaTime() >= MovingObject::MIN_STEP)) return;
  if (engine::Rigidbody* body = rigidBody.Get()) {
    // Set back by a step, then moved home: the move's velocity is what drags the riders.
    body->SetPosition(initialPosition - GetTransform()->Forward() * moveOffset);
    body->MovePosition(initialPosition);
  }
  beltMaterialOffset.y += BELT_SCROLL * moveOffset;
  if (!beltMaterials.empty() && beltMaterials[0]) {
    beltMaterials[0]->SetTextureOffset(BELT_TEXTURE, beltMaterialOffset);
  }
}

}  // namespace game

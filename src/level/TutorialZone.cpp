/*
 * Connects in-level tutorials to level events and to the ball's passage through trigger volumes.
 * The zone looks for a behaviour among its object's components and forwards preparation, start and
 * reset to it, while the trigger components raise their enter and exit events for the player's
 * ball only.
 */
#include "src/level/TutorialZone.h"

#include "engine/core/GameObject.h"
#include "src/foundation/Layers.h"
#include "src/level/Level.h"

namespace game {
namespace {

bool IsPlayerBall(const engine::Collider* other) {
  return other && other->GetGameObject()->GetLayer() == Layers::VantuSphere;
}

}  // namespace

void TutorialZone::Awake() {
  FindTutorialBehaviour();
  LevelPart::Awake();
}

void TutorialZone::FindTutorialBehaviour() {
  // Cleared first, so a repeated search that finds nothing does not keep the old behaviour. With
  // several candidates the first one wins.
  tutorialBehaviour = nullptr;
  for (engine::Component* component : GetGameObject()->GetComponents<engine::Component>()) {
    if (dynamic_cast<TutorialBehaviour*>(component)) {
      tutorialBehaviour = component;
      return;
    }
  }
}

TutorialBehaviour* TutorialZone::GetTutorialBehaviour() const {
  // The reference is held as a component so that it can read none after destruction; the cast
  // recovers the interface and passes none through as none.
  return dynamic_cast<TutorialBehaviour*>(tutorialBehaviour.Get());
}

void TutorialZone::PrepareForGame() {
  TutorialBehaviour* behaviour = GetTutorialBehaviour();
  Level* owner = level.Get();
  if (behaviour && owner) behaviour->PrepareForGame(*owner);
}

void TutorialZone::OnLevelStart() {
  if (TutorialBehaviour* behaviour = GetTutorialBehaviour()) behaviour->OnLevelStart();
  LevelPart::OnLevelStart();
}

void TutorialZone::OnLevelReset() {
  if (TutorialBehaviour* behaviour = GetTutorialBehaviour()) behaviour->OnLevelReset();
  LevelPart::OnLevelReset();
}

void TutorialZoneTrigger::OnTriggerEnter(engine::Collider* other) {
  if (IsPlayerBall(other) && OnEnter.HasListeners()) OnEnter.Raise();
}

void TutorialZoneTrigger::OnTriggerExit(engine::Collider* other) {
  if (IsPlayerBall(other) && OnExit.HasListeners()) OnExit.Raise();
}

void TutorialHintTrigger::OnTriggerEnter(engine::Collider* other) {
  if (IsPlayerBall(other) && OnTutorialHintTriggerEnter.HasListeners()) {
    OnTutorialHintTriggerEnter.Raise();
  }
}

void TutorialHintTrigger::OnTriggerExit(engine::Collider* other) {
  if (IsPlayerBall(other) && OnTutorialHintTriggerExit.HasListeners()) {
    OnTutorialHintTriggerExit.Raise();
  }
}

}  // namespace game

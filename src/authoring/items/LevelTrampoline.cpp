/*
 * Scales a bounce pad's template to the authored diameter and hands the launch force to its
 * runtime part at the bake. Body and trigger are reached through the Trampoline part's own
 * references, so MissingPiece tests that chain link by link, and RefreshShape uses it unchecked
 * once the template counts as complete.
 */
#include "src/authoring/items/LevelTrampoline.h"

#include "src/level/SoundEmitter.h"

namespace game {

engine::Transform* LevelTrampoline::trampolineBody() {
  Trampoline* part = trampoline();
  engine::GameObject* pad = part ? part->trampoline.Get() : nullptr;
  return pad ? pad->GetTransform()->GetParent() : nullptr;
}

engine::Transform* LevelTrampoline::trampolineTrigger() {
  Trampoline* part = trampoline();
  engine::Collider* trigger = part ? part->triggerCollider.Get() : nullptr;
  return trigger ? trigger->GetTransform() : nullptr;
}

void LevelTrampoline::Refresh() {
  RefreshShape();
  RefreshLocation();
}

void LevelTrampoline::RefreshShape() {
  if (!TemplateComplete(TemplateUse::Preview)) return;
  const float s = size;
  // Only the width and depth follow the size. At the default 1.9 the body is scaled to 1.9 each
  // way and the trigger to 0.63 * 1.9 = 1.197 across.
  trampolineBody()->SetLocalScale(engine::Vector3(s, BODY_HEIGHT, s));
  trampolineTrigger()->SetLocalScale(
      engine::Vector3(TRIGGER_SHARE * s, TRIGGER_HEIGHT, TRIGGER_SHARE * s));
}

std::string LevelTrampoline::MissingPiece() {
  std::string missing = PlacedItem::MissingPiece();
  if (!missing.empty()) return missing;
  const Trampoline* part = trampoline();
  if (!part) return "Trampoline part on its level object";
  if (!part->trampoline) return "trampoline (pad) object on its Trampoline part";
  // A pad directly under the level object would make the level object itself the body, and scaling
  // that would resize everything below it.
  if (!trampolineBody() || trampolineBody() == levelObject()->GetTransform()) {
    return "pad body (the trampoline object's parent, below the level object)";
  }
  if (!part->triggerCollider) return "triggerCollider on its Trampoline part";
  return {};
}

void LevelTrampoline::PrepareForGame() {
  Trampoline* part = BeginBake(BAKED_NAME, _trampoline);
  if (!part) return;
  part->soundEmitter =
      engine::Ref<SoundEmitter>(AddSoundEmitter(*levelObject(), SoundEmitterType::Trampoline));
  part->force = force;
  LevelItem::PrepareForGame();
}

}  // namespace game

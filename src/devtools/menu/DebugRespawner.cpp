/*
 * Keeps a row of spawn buttons in step with the current level and turns a press into a respawn.
 * Update rebinds when the shared level differs from the bound one, clearing the old row before it
 * fills a new one. Each button raises its id to OnSpawnButtonSelected, which maps the id to a pose
 * and hands it to Gameplay.
 */
#include "src/devtools/menu/DebugRespawner.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "src/ball/Gameplay.h"
#include "src/foundation/DeveloperFlags.h"
#include "src/foundation/ResourceHandler.h"
#include "src/foundation/SharedData.h"
#include "src/level/Level.h"

namespace game {

void DebugRespawner::Update() {
  if (!gameplay) {
    // The lookup by name repeats in each update until the component turns up, then the pointer is
    // kept.
    const engine::GameObject* hub = engine::GameObject::Find("Game");
    gameplay = hub ? hub->GetComponent<Gameplay>() : nullptr;
  }
  // Without a shared context the panel keeps the level it found once.
  if (level && (!shared || shared->currentLevel.Get() == level.Get())) return;
  if (haveSpawnPointsButtons) DestroyButtons();
  if (shared) {
    level = shared->currentLevel;
  } else {
    const engine::GameObject* object = engine::GameObject::Find("LEVEL");
    level = object ? object->GetComponent<Level>() : nullptr;
    if (!level) engine::Log::Warning("DebugRespawner: Level not found");
  }
  if (Level* bound = level.Get()) {
    // The assisted mark belongs to one level, so binding another level clears it.
    DeveloperFlags::Get().cheatingUsed = false;
    AddSpawnPointsButtons(static_cast<int>(bound->spawnpoints.size()));
  }
}

void DebugRespawner::DestroyButtons() {
  if (Selector* row = spawnSelector.Get()) {
    engine::Transform* parent = row->GetGameObject()->GetTransform();
    // The children must go at once: the loop ends only when the child count drops, which a
    // deferred destruction would not do within this call.
    while (parent->GetChildCount() > 0)
      engine::DestroyImmediate(parent->GetChild(parent->GetChildCount() - 1)->GetGameObject());
    row->buttons.clear();
  }
  haveSpawnPointsButtons = false;
}

void DebugRespawner::AddSpawnPointsButtons(int count) {
  if (haveSpawnPointsButtons) DestroyButtons();
  Selector* row = spawnSelector.Get();
  if (!row) return;
  const auto add = [&](int index, int id) {
    SelectorButton* button = ResourceHandler::InstantiateWith<SelectorButton>(
        BUTTON_TEMPLATE, "SelectorButton_" + std::to_string(index));
    if (!button) return;
    // The caption is id plus offset and the default offset is 1, so 0 makes button 2 read "2"
    // instead of "3".
    button->offsetDisplayValue = 0;
    button->SetId(id);
    row->AddButton(button);
    button->OnButtonSelected.Add(this, [this](int pressed) { OnSpawnButtonSelected(pressed); });
  };
  // A level with 3 spawnpoints gets the ids 0, 1, 2, 3 and then FINISH_ID; 0 is the start, so
  // numbered points begin at 1.
  for (int i = 0; i <= count; ++i) add(i, i);
  add(count, FINISH_ID);
  haveSpawnPointsButtons = true;
}

void DebugRespawner::OnSpawnButtonSelected(int id) {
  DeveloperFlags::Get().cheatingUsed = true;
  Level* bound = level.Get();
  if (!gameplay || !bound) return;
  OrientedPoint pose;
  if (id == 0) {
    pose = bound->GetStartSpawnPoint(engine::Space::Self);
  } else if (id == FINISH_ID) {
    // Both kinds of checkpoint count as passed, so the finish accepts the run.
    for (const auto& checkpoint : bound->checkpoints) {
      if (checkpoint) bound->SetCheckpointActivated(checkpoint->triggerCollider.Get(), true);
    }
    for (const auto& checkpoint : bound->checkpointsV2) {
      if (checkpoint) bound->SetCheckpointV2Activated(checkpoint->triggerCollider.Get(), true);
    }
    const OrientedPoint finish = bound->GetFinishPoint();
    // Half a unit up and two units back along the finish's own axes, keeping its rotation.
    pose = OrientedPoint(finish.TransformPoint({0, 0.5f, -2}), finish.rotation);
  } else {
    pose = bound->GetSpawnpointByNumber(id, engine::Space::Self);
    if (pose.isNone()) return;  // the level logged the missing number
  }
  // Respawn takes no pose, so the spawn point has to be set before it.
  gameplay->SetSpawnPoint(bound->TransformOrientedPoint(pose));
  gameplay->Respawn(CAMERA_START_DISTANCE_OFFSET);
}

std::vector<std::string> DebugRespawner::Captions() const {
  std::vector<std::string> captions;
  const Selector* row = spawnSelector.Get();
  if (!row) return captions;
  for (const auto& listed : row->buttons) {
    const SelectorButton* button = listed.Get();
    if (!button) continue;
    // The caption a button shows from its first frame on.
    captions.push_back(std::to_string(button->GetId() + button->offsetDisplayValue));
  }
  return captions;
}

}  // namespace game

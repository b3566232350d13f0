/*
 * Names a tutorial target after its group and index, and bakes both numbers into the
 * TutorialTarget part, which then joins the level's list. The shared visible switch affects the
 * marker in the preview only; the bake turns the marker off whatever the switch says.
 */
#include "src/authoring/items/LevelTutorialTarget.h"

#include "engine/core/GameObject.h"
#include "src/level/Level.h"

namespace game {

void LevelTutorialTarget::UpdateName() {
  GetGameObject()->SetName("Tutorial " + std::to_string(group) + " Target " +
                           std::to_string(index));
}

void LevelTutorialTarget::Init() {
  canHaveLevelSetup = false;
  LevelItem::Init();
}

std::string LevelTutorialTarget::MissingPiece() {
  std::string missing = PlacedItem::MissingPiece();
  if (missing.empty() && !tutorialTarget()) {
    missing = std::string(TutorialTarget::TYPE_NAME) + " part";
  }
  return missing;
}

void LevelTutorialTarget::Refresh() {
  UpdateName();
  if (TemplateComplete(TemplateUse::Preview)) {
    // The marker is optional here and at the bake, unlike the part itself, which MissingPiece
    // demands.
    if (engine::Renderer* marker = tutorialTarget()->theRenderer.Get()) {
      marker->SetEnabled(visible);
    }
  }
  LevelItem::Refresh();
}

void LevelTutorialTarget::PrepareForGame() {
  TutorialTarget* target = BeginBake(BAKED_NAME, _tutorialTarget);
  if (!target) return;
  target->index = index;
  target->group = group;
  if (engine::Renderer* marker = target->theRenderer.Get()) marker->SetEnabled(false);
  BakedLevel()->tutorialTargets.emplace_back(target);
  LevelItem::PrepareForGame();
}

}  // namespace game

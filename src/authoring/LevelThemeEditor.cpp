/*
 * Hands the current theme to the level and tells listeners, and while editing keeps a flat tinted
 * skybox in place when asked.
 */
#include "src/authoring/LevelThemeEditor.h"

#include "engine/render/RenderSettings.h"
#include "src/authoring/AuthoringMode.h"
#include "src/level/Level.h"

namespace game {

// A copy starts with no listeners: the watchers subscribed to the original.
LevelThemeEditor::LevelThemeEditor(const LevelThemeEditor& other)
    : CustomBehaviour(other),
      useFlatSkybox(other.useFlatSkybox),
      flatSkyboxColor(other.flatSkyboxColor),
      skyboxMaterial(other.skyboxMaterial),
      currentTheme(other.currentTheme),
      currentLevel(other.currentLevel) {}

void LevelThemeEditor::FireOnLevelThemeChanged() {
  Level* level = currentLevel.Get();
  if (!level || !currentTheme) return;
  // Set before the event, so listeners that read the level find the new theme.
  level->levelTheme = currentTheme;
  if (OnLevelThemeChanged.HasListeners()) OnLevelThemeChanged.Raise();
}

void LevelThemeEditor::Update() {
  if (!IsAuthoringEdit() || !useFlatSkybox) return;
  // Cloned so that the tint set below does not land on the shared stock material.
  if (!skyboxMaterial && flatWhiteSkyboxMaterial) skyboxMaterial = flatWhiteSkyboxMaterial->Clone();
  if (skyboxMaterial && engine::RenderSettings::skybox != skyboxMaterial) {
    engine::RenderSettings::skybox = skyboxMaterial;
    // Ambient light turns white only at the swap, while the tint is written on each update that
    // gets this far.
    engine::RenderSettings::ambientLight = engine::Color(1, 1, 1, 1);
  }
  if (skyboxMaterial) skyboxMaterial->SetColor(TINT_PROPERTY, flatSkyboxColor);
}

}  // namespace game

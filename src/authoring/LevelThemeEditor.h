#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/math/Color.h"
#include "engine/resources/Material.h"
#include "engine/resources/ResourceJsonTraits.h"
#include "src/foundation/CustomBehaviour.h"
#include "src/foundation/LevelTheme.h"

namespace game {

class Level;

// Shows a theme on a level while a designer retunes it: the watchers on the level's parts write
// a material changed on a part back into the theme and make every part show the theme again.
// Theme files, folders and copies belong to the designers' own tools; here they are none.
class LevelThemeEditor : public CustomBehaviour {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelThemeEditor";
  static constexpr std::string_view TINT_PROPERTY = "_Tint";

  engine::Event<> OnLevelThemeChanged;
  bool useFlatSkybox = false;
  engine::Color flatSkyboxColor{1, 1, 1, 1};
  std::shared_ptr<engine::Material> skyboxMaterial;
  std::shared_ptr<LevelTheme> currentTheme;
  engine::Ref<Level> currentLevel;

  // The tools' stock materials; none here.
  static inline std::shared_ptr<engine::Material> defaultMaterial;
  static inline std::shared_ptr<engine::Material> flatWhiteSkyboxMaterial;

  LevelThemeEditor() = default;
  LevelThemeEditor(const LevelThemeEditor& other);

  // Puts the theme on the level and tells the watchers; nothing without both.
  void FireOnLevelThemeChanged();
  // The flat tinted sky, while asked for.
  void Update() override;

  void CheckLevel(bool forceRebuild) { (void)forceRebuild; }
  static void TryFixNullMaterials(LevelTheme* levelTheme) { (void)levelTheme; }
  static void AssureThemeFolder(const std::string& themePath, const std::string& themeName) {
    (void)themePath;
    (void)themeName;
  }
  static std::string GetLevelThemesExportPath() { return ""; }
  static std::shared_ptr<LevelTheme> NewTheme() { return nullptr; }
  static std::shared_ptr<LevelTheme> OpenTheme() { return nullptr; }
  static std::shared_ptr<LevelTheme> CopyTheme(const std::shared_ptr<LevelTheme>& original) {
    (void)original;
    return nullptr;
  }

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("useFlatSkybox", &LevelThemeEditor::useFlatSkybox),
                           engine::Field("flatSkyboxColor", &LevelThemeEditor::flatSkyboxColor),
                           engine::Field("skyboxMaterial", &LevelThemeEditor::skyboxMaterial),
                           engine::Field("currentTheme", &LevelThemeEditor::currentTheme),
                           engine::Field("currentLevel", &LevelThemeEditor::currentLevel));
  }
};

}  // namespace game

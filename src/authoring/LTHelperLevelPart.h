#pragma once

#include <memory>
#include <string_view>
#include <tuple>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Material.h"
#include "engine/resources/ResourceJsonTraits.h"
#include "src/authoring/LevelThemeEditor.h"
#include "src/foundation/CustomBehaviour.h"
#include "src/foundation/MaterialsTerrain.h"
#include "src/level/LevelPart.h"
#include "src/level/Pipe.h"
#include "src/level/Terrain.h"

namespace game {

// Watches one level part for the theme editor. A material the designer changes on the part's
// renderer is written into the theme's set, and the editor makes every watched part show the
// theme again at once; when the theme changes, the part re-applies it and the watcher takes note
// of what the part now shows, so its own re-application is not mistaken for an edit.
class LTHelperLevelPart : public CustomBehaviour {
 public:
  static constexpr std::string_view TYPE_NAME = "LTHelperLevelPart";

  engine::Ref<LevelThemeEditor> levelThemeEditor;
  engine::Ref<LevelPart> levelPart;

  LTHelperLevelPart() = default;
  // A copy watches nothing until it is initialised itself.
  LTHelperLevelPart(const LTHelperLevelPart& other)
      : CustomBehaviour(other),
        levelThemeEditor(other.levelThemeEditor),
        levelPart(other.levelPart) {}

  virtual void Init(LevelPart* part, LevelThemeEditor* editor);
  virtual void UpdateStoredMaterials() {}
  virtual void LevelThemeEditor_OnLevelThemeChanged();
  void OnThemeChanged();
  void OnDestroy() override;

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("levelThemeEditor", &LTHelperLevelPart::levelThemeEditor),
                           engine::Field("levelPart", &LTHelperLevelPart::levelPart));
  }

 protected:
  // The renderer's material in that slot; none without a renderer or slot.
  static std::shared_ptr<engine::Material> SlotOf(const engine::Ref<engine::Renderer>& renderer,
                                                  size_t slot);
  // The theme the editor shows, when the watcher may act.
  LevelTheme* EditedTheme() const;
  // When the renderer's material differs from the stored one: both the stored material and the
  // theme's field take it, and the editor re-applies the theme. True when it did.
  bool TakeEdit(std::shared_ptr<engine::Material>& stored,
                const std::shared_ptr<engine::Material>& current,
                std::shared_ptr<engine::Material>& themeField);

 private:
  engine::EventToken subscription;
};

class LTHelperBalancePlatform : public LTHelperLevelPart {
 public:
  static constexpr std::string_view TYPE_NAME = "LTHelperBalancePlatform";

  engine::Ref<engine::Renderer> rendererPlatfrom;
  engine::Ref<engine::Renderer> rendererNutMoving1;
  engine::Ref<engine::Renderer> rendererNutMoving2;
  engine::Ref<engine::Renderer> rendererNutStationary1;
  engine::Ref<engine::Renderer> rendererNutStationary2;
  std::shared_ptr<engine::Material> sides;
  std::shared_ptr<engine::Material> middle;
  std::shared_ptr<engine::Material> nut;

  std::shared_ptr<engine::Material> theRenderer_sides() const {
    return SlotOf(rendererPlatfrom, 0);
  }
  std::shared_ptr<engine::Material> theRenderer_middle() const {
    return SlotOf(rendererPlatfrom, 1);
  }
  std::shared_ptr<engine::Material> theRenderer_nut() const {
    return SlotOf(rendererNutMoving1, 0);
  }

  void Init(LevelPart* part, LevelThemeEditor* editor) override;
  void UpdateStoredMaterials() override;
  void Update() override;

  static constexpr auto Fields() {
    using H = LTHelperBalancePlatform;
    return std::tuple_cat(
        LTHelperLevelPart::Fields(),
        std::make_tuple(engine::Field("rendererPlatfrom", &H::rendererPlatfrom),
                        engine::Field("rendererNutMoving1", &H::rendererNutMoving1),
                        engine::Field("rendererNutMoving2", &H::rendererNutMoving2),
                        engine::Field("rendererNutStationary1", &H::rendererNutStationary1),
                        engine::Field("rendererNutStationary2", &H::rendererNutStationary2)));
  }
};

class LTHelperMovingPlatform : public LTHelperLevelPart {
 public:
  static constexpr std::string_view TYPE_NAME = "LTHelperMovingPlatform";

  engine::Ref<engine::Renderer> theRenderer;
  std::shared_ptr<engine::Material> details;
  std::shared_ptr<engine::Material> bottom;
  std::shared_ptr<engine::Material> top;

  std::shared_ptr<engine::Material> theRenderer_details() const { return SlotOf(theRenderer, 0); }
  std::shared_ptr<engine::Material> theRenderer_bottom() const { return SlotOf(theRenderer, 1); }
  std::shared_ptr<engine::Material> theRenderer_top() const { return SlotOf(theRenderer, 2); }

  void Init(LevelPart* part, LevelThemeEditor* editor) override;
  void UpdateStoredMaterials() override;
  void Update() override;

  static constexpr auto Fields() {
    return std::tuple_cat(
        LTHelperLevelPart::Fields(),
        std::make_tuple(engine::Field("theRenderer", &LTHelperMovingPlatform::theRenderer)));
  }
};

class LTHelperPipe : public LTHelperLevelPart {
 public:
  static constexpr std::string_view TYPE_NAME = "LTHelperPipe";

  engine::Ref<Pipe> target;
  engine::Ref<engine::Renderer> theRenderer;
  std::shared_ptr<engine::Material> main;

  std::shared_ptr<engine::Material> theRenderer_main() const { return SlotOf(theRenderer, 0); }

  void Init(LevelPart* part, LevelThemeEditor* editor) override;
  void UpdateStoredMaterials() override;
  void Update() override;

  static constexpr auto Fields() {
    return std::tuple_cat(
        LTHelperLevelPart::Fields(),
        std::make_tuple(engine::Field("target", &LTHelperPipe::target),
                        engine::Field("theRenderer", &LTHelperPipe::theRenderer)));
  }
};

class LTHelperTerrain : public LTHelperLevelPart {
 public:
  static constexpr std::string_view TYPE_NAME = "LTHelperTerrain";
  static constexpr std::string_view SLIPPERY_TAG = "Slippery";

  engine::Ref<Terrain> terrain;
  engine::Ref<engine::Renderer> theRenderer;
  std::shared_ptr<engine::Material> top;
  std::shared_ptr<engine::Material> topSides;
  std::shared_ptr<engine::Material> sides;
  std::shared_ptr<engine::Material> bottom;

  std::shared_ptr<engine::Material> theRenderer_sides() const { return SlotOf(theRenderer, 0); }
  std::shared_ptr<engine::Material> theRenderer_topSides() const { return SlotOf(theRenderer, 1); }
  std::shared_ptr<engine::Material> theRenderer_top() const { return SlotOf(theRenderer, 2); }
  std::shared_ptr<engine::Material> theRenderer_bottom() const { return SlotOf(theRenderer, 3); }

  // The theme's slippery set on a slippery piece, else its set for the part's appearance.
  std::shared_ptr<MaterialsTerrain> GetMaterialsTerrain() const;

  void Init(LevelPart* part, LevelThemeEditor* editor) override;
  void UpdateStoredMaterials() override;
  void Update() override;

  static constexpr auto Fields() {
    return std::tuple_cat(
        LTHelperLevelPart::Fields(),
        std::make_tuple(engine::Field("terrain", &LTHelperTerrain::terrain),
                        engine::Field("theRenderer", &LTHelperTerrain::theRenderer)));
  }
};

}  // namespace game

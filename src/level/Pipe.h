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
#include "src/level/LevelPart.h"

namespace game {

// A level tube. It wears its level theme's pipe material, except while the Christmas world is
// shown, when every pipe wears the one Christmas material; it follows world changes for as
// long as it is enabled. Until a level hands it a look (a gate's pipes before their level), the
// material it was authored with is the look outside Christmas.
class Pipe : public LevelPart {
 public:
  static constexpr std::string_view TYPE_NAME = "Pipe";
  static constexpr std::string_view CHRISTMASS_MATERIAL = "Materials/Pipe_christmass";

  engine::Ref<engine::Renderer> theRenderer;
  // What the pipe wears outside Christmas.
  std::shared_ptr<engine::Material> initMaterial;

  // Loaded on first use and shared by every pipe; none (logged) when the resource is missing.
  static std::shared_ptr<engine::Material> materialChristmass();

  void OnLevelInit() override;
  void OnLevelReset() override;
  void OnLevelThemeChanged(const std::shared_ptr<LevelTheme>& levelTheme) override;
  void OnEnable() override;
  void OnDisable() override;

  static constexpr auto Fields() {
    return std::tuple_cat(LevelPart::Fields(),
                          std::make_tuple(engine::Field("theRenderer", &Pipe::theRenderer)));
  }

 private:
  // The Christmas material in the Christmas world, else initMaterial.
  void ApplyEnvironmentMaterial();
  // theRenderer, else the renderer on the pipe's own object.
  engine::Renderer* Tube();

  engine::EventToken environmentChanged;
};

}  // namespace game

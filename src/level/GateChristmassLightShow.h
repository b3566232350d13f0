#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Material.h"
#include "engine/resources/ResourceJsonTraits.h"

namespace game {

// A string of Christmas lights on a gate. Switched on, it blinks through its looks on game time,
// starting from the last one so the first change reads as a blink; switched off it shows its
// plain look.
class GateChristmassLightShow : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "GateChristmassLightShow";

  std::shared_ptr<engine::Material> defaultMaterial;
  std::vector<std::shared_ptr<engine::Material>> materials;
  float changeInterval = 1;
  float lastChangeTime = 0;
  int32_t currentMaterialIndex = -1;
  engine::Ref<engine::Renderer> theRenderer;
  bool isActive = false;

  void SetActive(bool state);

  void Awake() override;
  void Update() override;

  static constexpr auto Fields() {
    return std::make_tuple(
        engine::Field("defaultMaterial", &GateChristmassLightShow::defaultMaterial),
        engine::Field("materials", &GateChristmassLightShow::materials),
        engine::Field("changeInterval", &GateChristmassLightShow::changeInterval),
        engine::Field("theRenderer", &GateChristmassLightShow::theRenderer));
  }

 private:
  // The object's own renderer when none was given.
  engine::Renderer* TheRenderer();
  void Show(const std::shared_ptr<engine::Material>& material);
};

}  // namespace game

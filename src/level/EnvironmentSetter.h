#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/math/Color.h"
#include "engine/render/Light.h"
#include "engine/resources/Material.h"
#include "engine/tween/Tween.h"
#include "src/foundation/CustomBehaviour.h"
#include "src/foundation/Environment.h"
#include "src/level/Level.h"

namespace engine {
class Camera;
}

namespace game {

class VantuTarget;

// The scene's one keeper of the world look: sky, flat ambient light, linear fog and the sun. A
// world is applied when the player picks one, crosses a world portal or enters a mode with its
// own world; listeners hear OnEnvironmentChanged only when the id actually changes, even when
// the world's asset turns out to be missing (the id is what they track).
//
// The sky the scene shows is always a copy, so tinting it never touches the asset.
class EnvironmentSetter : public CustomBehaviour {
 public:
  static constexpr std::string_view TYPE_NAME = "EnvironmentSetter";
  static constexpr std::string_view OBJECT_NAME = "EnvironmentSetter";
  static constexpr std::string_view MAIN_LIGHT_NAME = "MainLight";
  static constexpr std::string_view TINT = "_Tint";
  static constexpr std::string_view NOT_FOUND = "Environment not found in Resources";
  // The snow world, also the Christmas one.
  static constexpr int32_t XMASS_ENVIRONMENT_ID = 806;
  static constexpr float FOG_START = 60;
  static constexpr float FOG_END = 300;
  // Level groups of ten share a sky tint; the five tints repeat.
  static constexpr int32_t LEVELS_PER_SKY_TINT = 10;
  static constexpr float SKY_TINT_SECONDS = 1;

  // The scene's setter: the one held, else the first found, else a new object "EnvironmentSetter"
  // with its tints filled. Never none.
  static EnvironmentSetter* instance();
  // The new world id, raised only when it differs from the previous one.
  static engine::OwnedEvent<EnvironmentSetter, int32_t>& OnEnvironmentChanged();

  engine::Ref<engine::Light> _mainLight;
  // -1 until a world is applied.
  int32_t environmentID = -1;
  std::shared_ptr<Environment> currentEnvironment;
  // The level an authoring preview shows under this world.
  engine::Ref<Level> level;
  // The applied sky's own tint.
  engine::Color skyboxDefaultColor = engine::Color(0.5f, 0.5f, 0.5f, 1);
  std::vector<engine::Color> skyboxColors;
  engine::Color tweenSkyboxColorFrom = engine::Color::WHITE;
  engine::Color tweenSkyboxColorTo = engine::Color::WHITE;
  engine::Tween tweenSkyboxColor;

  // The sun: the cached one, else the child "MainLight"'s light, else a new child "MainLight".
  // A newly found sun is made a hard-shadowed directional light on the lit layers.
  engine::Light* mainLight();

  // Stores the id, applies that world and raises the change event when the id is new.
  void SetUpEnvironment(int32_t environmentID);
  // Applies the world of environmentID; a missing asset is logged and changes nothing.
  void SetUpEnvironment();
  // Applies the asset and keeps it as currentEnvironment; none is logged and changes nothing.
  void SetUpEnvironment(const std::shared_ptr<Environment>& environment);
  static void SetupLight(engine::Light* light, const Environment& environment);
  // Snow falls around the camera in the snow world only.
  void RefreshSnow(VantuTarget* target, engine::Camera* camera);
  // The scene's sky becomes a copy of skybox; none is logged and keeps the sky.
  void ReplaceSkybox(const std::shared_ptr<engine::Material>& skybox);
  // The level group's sky tint, at once or blended in over a second after delay seconds. Any
  // level id picks a tint, negative ones included.
  void UpdateSkyboxColor(int32_t levelID, bool animated, float delay);
  // One step of the tint blend: value 0 is the remembered tint, 1 the target.
  void SetSkyboxTransition(float value);
  // Shadows stay as SetupLight set them on every device we ship to.
  void EnableOrDisableShadows(engine::Light* light) { (void)light; }
  void InitSkyboxColors();
  bool IsXmassEnvironment() const { return environmentID == XMASS_ENVIRONMENT_ID; }

  void Awake() override;
  void OnDestroy() override;

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("_mainLight", &EnvironmentSetter::_mainLight),
                           engine::Field("environmentID", &EnvironmentSetter::environmentID),
                           engine::Field("skyboxColors", &EnvironmentSetter::skyboxColors));
  }
};

}  // namespace game

#pragma once

#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/math/Color.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Material.h"
#include "src/level/LevelPart.h"

namespace engine {
class Collision;
}

namespace game {

class Gameplay;

// A terrain tile that fades out once the ball or a ghost touches it and then vanishes: it greys
// over fadeTime seconds (saturation and colour a quarter of the way from the final grey), then
// its collider and renderer go off and the balls hear the class-wide
// TemporaryTerrainEvents::OnTemporaryTerrainDisappeared (declared with the balls, which rank
// below the level) with its collider. It comes back solid at every level reset, every respawn
// of the player's ball and every ghost respawn (GhostRespawnEvents). A second touch while
// fading changes nothing: the first touch keeps the timing.
//
// The respawn subscriptions are taken at the level's init and dropped at its destroy or with
// the tile, whichever comes first. Without a gameplay hub at init ("TemporaryTerrain: no
// gameplay instance found") the tile re-arms only on level resets.
class TemporaryTerrain : public LevelPart {
 public:
  static constexpr std::string_view TYPE_NAME = "TemporaryTerrain";
  static inline const engine::Color FINAL_COLOR{0.28f, 0.28f, 0.28f, 1};

  float fadeTime = 2;
  engine::Ref<engine::Renderer> theRenderer;
  engine::Ref<engine::Collider> theCollider;
  engine::Color finalColor = FINAL_COLOR;
  // One per material, read from the tile's own copies.
  std::vector<engine::Color> initialColors;
  std::vector<std::shared_ptr<engine::Material>> materials;
  bool activated = false;
  bool disappeared = false;
  float passedTime = 0;

  void OnLevelInit() override;
  void OnLevelReset() override;
  void OnLevelDestroy() override;
  void OnLevelThemeChanged(const std::shared_ptr<LevelTheme>& levelTheme) override;
  void OnDestroy() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  void Activate();
  // 1 is the full look, 0 the final grey's quarter-way mix.
  void SetFade(float fadeValue);
  void Disappear();
  void InitMaterials();
  void ResetActivation();

  static constexpr auto Fields() {
    return std::tuple_cat(LevelPart::Fields(),
                          std::make_tuple(engine::Field("fadeTime", &TemporaryTerrain::fadeTime)));
  }

 private:
  void Unsubscribe();

  engine::Ref<Gameplay> hub;
  engine::EventToken respawnToken;
  engine::EventToken ghostToken;
};

}  // namespace game

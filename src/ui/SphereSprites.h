#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/json/Field.h"
#include "engine/resources/Sprite.h"
#include "src/foundation/VantuSphereModels.h"

namespace game {

// The ball icons of the interface layout, in the order of the icon-order table: position i of
// `spritesSpheres` is the icon of skin spheresSpritesProgression[i].
class SphereSprites : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "SphereSprites";
  static constexpr size_t ICON_COUNT = 56;

  std::vector<std::shared_ptr<engine::Sprite>> spritesSpheres;

  // The icon-order table: the first skins in the order the garage first offered them, then the
  // later ones by value.
  static const std::array<VantuSphereModels, ICON_COUNT>& spheresSpritesProgression();

  // The last registry created, or null.
  static SphereSprites* instance();
  // The skin's icon; a skin missing from the table gets the first icon (logged). None without a
  // registry, or when the layout has fewer icons than the table (logged).
  static std::shared_ptr<engine::Sprite> GetSprite(VantuSphereModels skin);
  // The skin's position in the table; 0 (logged) for a skin that is not in it.
  static int GetSphereSpriteIndex(VantuSphereModels skin);
  // The next icon of a pseudo-random walk through all icons, shared by every caller for the run;
  // null without a registry or icons.
  static std::shared_ptr<engine::Sprite> GetNextSprite();

  void Awake() override;

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("spritesSpheres", &SphereSprites::spritesSpheres));
  }
};

}  // namespace game

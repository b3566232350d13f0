#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/resources/ResourceJsonTraits.h"

namespace game {

// Keeps the one look of a skinable obstacle: the skin object loaded from
// "Prefabs/_Level/Skinable/<skinName>", named after its resource and parented under the
// obstacle, on the "Obstacle" layer with everything under it.
//
// A replaced skin is hidden at once and goes at once outside play, at the end of the frame in
// play (something may still be reading it this frame). A skin that cannot be loaded is logged with
// the skin's and the obstacle's names and leaves the obstacle without a look; `skinMissing`
// remembers it until a skin loads again.
class SkinHandler : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "SkinHandler";

  // The resource name of the wanted skin.
  std::string skinName;
  // The skin now under the obstacle, or none.
  engine::Ref<engine::GameObject> loadedSkin;
  // The last update found no skin of that name.
  bool skinMissing = false;

  // Keeps a loaded skin of the wanted name (only its layer is put back), else replaces it.
  // Returns the skin now loaded, or none when it could not be loaded.
  engine::GameObject* UpdateSkin();
  // Without a skin: "SkinHandler->DestroySkin: no skin found for <object>", nothing changes.
  void DestroySkin(bool immediate);

  static auto Fields() {
    return std::make_tuple(engine::Field("skinName", &SkinHandler::skinName),
                           engine::Field("loadedSkin", &SkinHandler::loadedSkin));
  }

 private:
  void ApplyLayer(engine::GameObject& skin) const;
};

}  // namespace game

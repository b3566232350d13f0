#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "src/authoring/items/PlacedItem.h"
#include "src/level/BonusLevelPortal.h"

namespace game {

// Where a bonus-level portal of one kind opens. The portal in the template is only a preview: the
// bake records the item's pose in the level's place for the kind (a kind the level has no place
// for goes to the gate's) and play loads the portal there.
class LevelBonusLevelPortal : public PlacedItem {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelBonusLevelPortal";

  BonusLevelPortal::PortalType portalType = BonusLevelPortal::PortalType::Portal;
  engine::Ref<BonusLevelPortal> _bonusLevelPortal;

  BonusLevelPortal* bonusLevelPortal() { return LevelObjectPart(_bonusLevelPortal); }

  void Init() override;
  // The preview shows its direction arrows.
  void Refresh() override;
  void RefreshLevelObject() {}
  void PrepareForGame() override;

  static constexpr auto Fields() {
    using L = LevelBonusLevelPortal;
    return std::tuple_cat(
        PlacedItem::Fields(),
        std::make_tuple(engine::Field("portalType", &L::portalType),
                        engine::Field("_bonusLevelPortal", &L::_bonusLevelPortal)));
  }

 protected:
  std::string MissingPiece() override;
};

}  // namespace game

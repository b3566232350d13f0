#pragma once

#include <map>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/ui/UIItem.h"

namespace game {

// The details window's wall of trip stickers: three equal panels side by side that scroll to the
// right without end, each picture lit when its trip was completed and dimmed otherwise. A picture
// tells its trip by its sprite's name ("stickers_<n>"); one trip may show on several panels. The
// pictures are gathered once, at the wall's set-up.
class UIRoadTripStickerWall : public UIItem {
 public:
  static constexpr std::string_view TYPE_NAME = "UIRoadTripStickerWall";
  static constexpr std::string_view COLOR_ON = "FFFFFFAA";
  static constexpr std::string_view COLOR_OFF = "22222244";

  std::vector<engine::Ref<engine::RectTransform>> walls;
  float wallSpeed = 10;
  std::map<int, std::vector<engine::Ref<engine::Image>>> stickerImages;
  engine::Color colorStickerOn;
  engine::Color colorStickerOff;

  void Init() override;
  // Lights these trips' pictures and dims every other; numbers without a picture are ignored.
  void SetActiveStickers(const std::vector<int>& trips);
  void Update() override;

  static constexpr auto Fields() {
    return std::tuple_cat(
        UIItem::Fields(),
        std::make_tuple(engine::Field("walls", &UIRoadTripStickerWall::walls),
                        engine::Field("wallSpeed", &UIRoadTripStickerWall::wallSpeed)));
  }
};

}  // namespace game

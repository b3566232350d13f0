#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "engine/json/Field.h"
#include "src/authoring/items/PlacedItem.h"

namespace game {

// The bonus roulette, sized by the designer: the template's wheel measures 8 m across and 0.5 m
// high at unit scale. Its two surfaces sit on the rim's top at the back and the front, so a course
// can run onto and off the wheel.
class LevelRoullete : public PlacedItem {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelRoullete";
  static constexpr std::string_view BAKED_NAME = "Roullete";
  static constexpr float TEMPLATE_WIDTH = 8;

  float width = 8;
  float height = 0.5f;

  void Init() override;
  void Refresh() override;
  void PrepareForGame() override;
  // 0: the back edge looking in (+z), 1: the front edge looking back (-z); others the origin.
  OrientedPoint GetSurfacePoint(int surfaceIndex, const engine::Vector2& relativePosition,
                                engine::Space relativeTo) override;
  int GetSurfacesCount() override { return 2; }

  static constexpr auto Fields() {
    return std::tuple_cat(PlacedItem::Fields(),
                          std::make_tuple(engine::Field("width", &LevelRoullete::width),
                                          engine::Field("height", &LevelRoullete::height)));
  }

 protected:
  std::string MissingPiece() override;
};

}  // namespace game

#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/ui/Image.h"
#include "src/ui/UIButtonAngled.h"
#include "src/ui/UIItem.h"

namespace game {

// Slanted side lines drawn just behind an angled button, following its slope: the decoration
// takes the button's place and size in the button's parent, and each line keeps its pixel size
// whatever the button's scale. Laid out by Refresh, which templates are built with.
class UIButtonDecoration : public UIItem {
 public:
  static constexpr std::string_view TYPE_NAME = "UIButtonDecoration";
  static constexpr std::string_view NAME_SUFFIX = "(decoration)";
  // The slope of the angled button's sides.
  static constexpr float LINE_ANGLE = -105;

  engine::Ref<UIButtonAngled> parentButton;
  engine::Ref<engine::Image> rightLine;
  engine::Ref<engine::Image> rightLineCover;
  engine::Ref<engine::Image> leftLine;
  engine::Ref<engine::Image> leftLineCover;

  void Refresh() override;

  static constexpr auto Fields() {
    return std::tuple_cat(
        UIItem::Fields(),
        std::make_tuple(engine::Field("parentButton", &UIButtonDecoration::parentButton),
                        engine::Field("rightLine", &UIButtonDecoration::rightLine),
                        engine::Field("rightLineCover", &UIButtonDecoration::rightLineCover),
                        engine::Field("leftLine", &UIButtonDecoration::leftLine),
                        engine::Field("leftLineCover", &UIButtonDecoration::leftLineCover)));
  }

 private:
  void LayOutLines();
};

}  // namespace game

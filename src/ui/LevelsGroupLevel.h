/*
 * A set of references filled by field name and without logic of its own; LevelsGroupDisplay tests
 * those it uses for null, so a cell may lack some parts.
 */
#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace game {

// The parts of one cell of the level group; the group display switches them.
class LevelsGroupLevel : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelsGroupLevel";

  // SetCurrentLevel neither switches nor scales this one directly.
  engine::Ref<engine::RectTransform> bgOutline;
  // Scaled by the pulse.
  engine::Ref<engine::RectTransform> bgContainer;
  // Shown together with iconCheck once the level is passed.
  engine::Ref<engine::Image> bgDone;
  // Marks the unfinished current level, except in the fourth cell.
  engine::Ref<engine::Image> bgCurrent;
  // For levels still ahead, except in the fourth cell.
  engine::Ref<engine::Image> bgNext;
  // The fourth cell's background until that level is passed, even while it is current.
  engine::Ref<engine::Image> bgCoin;
  engine::Ref<engine::Image> iconCheck;
  // Hidden on a passed level, where iconCheck takes over.
  engine::Ref<engine::Label> labelNumber;

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("bgOutline", &LevelsGroupLevel::bgOutline),
                           engine::Field("bgContainer", &LevelsGroupLevel::bgContainer),
                           engine::Field("bgDone", &LevelsGroupLevel::bgDone),
                           engine::Field("bgCurrent", &LevelsGroupLevel::bgCurrent),
                           engine::Field("bgNext", &LevelsGroupLevel::bgNext),
                           engine::Field("bgCoin", &LevelsGroupLevel::bgCoin),
                           engine::Field("iconCheck", &LevelsGroupLevel::iconCheck),
                           engine::Field("labelNumber", &LevelsGroupLevel::labelNumber));
  }
};

}  // namespace game

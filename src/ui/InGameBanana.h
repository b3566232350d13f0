#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "src/ui/UIItem.h"

namespace game {

// The banana run's panel: bananas collected and the run's time bar.
class InGameBanana : public UIItem {
 public:
  static constexpr std::string_view TYPE_NAME = "InGameBanana";

  engine::Ref<engine::Image> imageBg;
  engine::Ref<engine::Image> imageProgressBG;
  engine::Ref<engine::Image> imageProgress;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Label> labelCount;

  void SetCount(int count);
  void SetProgress(float progress);
  // The bar moves in whole-second steps: the time is rounded up.
  void SetTime(float time, float totalTime);

  static constexpr auto Fields() {
    using P = InGameBanana;
    return std::tuple_cat(UIItem::Fields(),
                          std::make_tuple(engine::Field("imageBg", &P::imageBg),
                                          engine::Field("imageProgressBG", &P::imageProgressBG),
                                          engine::Field("imageProgress", &P::imageProgress),
                                          engine::Field("icon", &P::icon),
                                          engine::Field("labelCount", &P::labelCount)));
  }
};

// The share of a timed run's bar still to go after `time` of `totalTime` seconds, in whole-second
// steps; a run of no length has nothing left.
float TimedRunFill(float time, float totalTime);

}  // namespace game

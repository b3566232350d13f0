#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "src/ui/UIItem.h"

namespace game {

// The countdown run's panel: the time left as a number (or minutes and seconds beyond a minute)
// over two bars that always show the same fill.
class InGameDisplayCountdown : public UIItem {
 public:
  static constexpr std::string_view TYPE_NAME = "InGameDisplayCountdown";

  engine::Ref<engine::Image> imageBg;
  engine::Ref<engine::Image> imageProgressBG;
  engine::Ref<engine::Image> imageProgress0;
  engine::Ref<engine::Image> imageProgress1;
  engine::Ref<engine::Label> label;

  // The label for `remaining` seconds: whole seconds rounded up, as "m:ss" beyond a minute.
  static std::string TimeLeftText(float remaining);

  void SetProgress(float progress);
  void SetTime(float time, float totalTime);

  static constexpr auto Fields() {
    using P = InGameDisplayCountdown;
    return std::tuple_cat(UIItem::Fields(),
                          std::make_tuple(engine::Field("imageBg", &P::imageBg),
                                          engine::Field("imageProgressBG", &P::imageProgressBG),
                                          engine::Field("imageProgress0", &P::imageProgress0),
                                          engine::Field("imageProgress1", &P::imageProgress1),
                                          engine::Field("label", &P::label)));
  }
};

}  // namespace game

#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "src/ui/ScreenFinish.h"

namespace game {

// The finish screen of a banana run: the run's bananas beside the coins.
class ScreenFinishBanana : public ScreenFinish {
 public:
  static constexpr std::string_view TYPE_NAME = "ScreenFinishBanana";

  engine::Ref<engine::Label> bananaLabel;
  engine::Ref<engine::Image> bananaIcon;

  using ScreenFinish::Show;
  // Localised, the caption reads "=" and the title is the run's.
  void Show(bool instant) override;
  using ScreenFinish::SetDetails;
  void SetDetails(int levelID, int coins, int multiplier, int bananas);

  static constexpr auto Fields() {
    return std::tuple_cat(
        ScreenFinish::Fields(),
        std::make_tuple(engine::Field("bananaLabel", &ScreenFinishBanana::bananaLabel),
                        engine::Field("bananaIcon", &ScreenFinishBanana::bananaIcon)));
  }
};

}  // namespace game

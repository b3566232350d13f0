#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "src/ui/ScreenFinish.h"

namespace game {

// The finish screen of a race level: the place with its suffix, the crown for a win.
class ScreenFinishRace : public ScreenFinish {
 public:
  static constexpr std::string_view TYPE_NAME = "ScreenFinishRace";
  static constexpr std::string_view sufix1 = "st";
  static constexpr std::string_view sufix2 = "nd";
  static constexpr std::string_view sufix3 = "rd";
  static constexpr std::string_view sufix = "th";

  engine::Ref<engine::Label> raceLabel;
  engine::Ref<engine::Label> raceSufixLabel;
  engine::Ref<engine::Image> raceCrown;

  using ScreenFinish::Show;
  // Localised, the caption reads "=" and the title is the race's.
  void Show(bool instant) override;
  using ScreenFinish::SetDetails;
  void SetDetails(int levelID, int coins, int multiplier, int racePlace);
  // Places 1, 2 and 3 only take their own suffixes; 11, 12, 21 and the rest read "th".
  static std::string GetSufix(int place);

  static constexpr auto Fields() {
    return std::tuple_cat(
        ScreenFinish::Fields(),
        std::make_tuple(engine::Field("raceLabel", &ScreenFinishRace::raceLabel),
                        engine::Field("raceSufixLabel", &ScreenFinishRace::raceSufixLabel),
                        engine::Field("raceCrown", &ScreenFinishRace::raceCrown)));
  }
};

}  // namespace game

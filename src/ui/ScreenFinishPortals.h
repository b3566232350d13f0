#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "src/ui/ScreenFinish.h"

namespace game {

// The finish screen of a portal run: the portals reached, and the chest once all nine were.
class ScreenFinishPortals : public ScreenFinish {
 public:
  static constexpr std::string_view TYPE_NAME = "ScreenFinishPortals";
  static constexpr int ALL_PORTALS = 9;

  engine::Ref<engine::Label> portalsLabel;
  engine::Ref<engine::Image> portalsIcon;
  engine::Ref<engine::GameObject> rewardPortals;
  engine::Ref<engine::GameObject> rewardChest;

  using ScreenFinish::Show;
  // Localised, the caption reads "=" and the title is the run's.
  void Show(bool instant) override;
  using ScreenFinish::SetDetails;
  void SetDetails(int levelID, int coins, int multiplier, int portals);

  static constexpr auto Fields() {
    return std::tuple_cat(
        ScreenFinish::Fields(),
        std::make_tuple(engine::Field("portalsLabel", &ScreenFinishPortals::portalsLabel),
                        engine::Field("portalsIcon", &ScreenFinishPortals::portalsIcon),
                        engine::Field("rewardPortals", &ScreenFinishPortals::rewardPortals),
                        engine::Field("rewardChest", &ScreenFinishPortals::rewardChest)));
  }
};

}  // namespace game

#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/ui/Label.h"
#include "src/ui/UIItem.h"

namespace game {

// One mission row of the missions screen as the pro-mission result window uses it; the missions
// screen's row derives from this and brings the looks and the animation.
class ScreenMissionsMission : public UIItem {
 public:
  static constexpr std::string_view TYPE_NAME = "ScreenMissionsMission";

  engine::Ref<engine::Label> labelTitle;
  engine::Ref<engine::Label> labelDescription;

  // The completed or active look, at once.
  virtual void SetCompleted(bool state) = 0;
  // Plays the completion animation `delay` seconds from now.
  virtual void ShowCompletedAnimation(float delay) = 0;

  static constexpr auto Fields() {
    return std::tuple_cat(
        UIItem::Fields(),
        std::make_tuple(
            engine::Field("labelTitle", &ScreenMissionsMission::labelTitle),
            engine::Field("labelDescription", &ScreenMissionsMission::labelDescription)));
  }
};

}  // namespace game

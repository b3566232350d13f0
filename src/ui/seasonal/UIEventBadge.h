#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/DateTime.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/ui/Label.h"
#include "src/ui/TextTimer.h"
#include "src/ui/UIItem.h"

namespace game {

// An event's end-date badge: the description and the countdown while the event runs, the other
// description once it has ended (a past end stops the countdown at its first update).
class UIEventBadge : public UIItem {
 public:
  engine::Ref<engine::Label> timerDescription;
  engine::Ref<engine::Label> noTimerDescription;
  engine::Ref<TextTimer> textTimer;

  using UIItem::Show;
  // Shown with its transition, counting down to endTime (UTC), its texts updated at once.
  void Show(const engine::DateTime& endTime);
  void LateUpdate() override { UpdateTexts(); }

  static constexpr auto Fields() {
    return std::tuple_cat(
        UIItem::Fields(),
        std::make_tuple(engine::Field("timerDescription", &UIEventBadge::timerDescription),
                        engine::Field("noTimerDescription", &UIEventBadge::noTimerDescription),
                        engine::Field("textTimer", &UIEventBadge::textTimer)));
  }

 private:
  void UpdateTexts();
};

class UISeasonBadge : public UIEventBadge {
 public:
  static constexpr std::string_view TYPE_NAME = "UISeasonBadge";
};

class UIRoadTripBadge : public UIEventBadge {
 public:
  static constexpr std::string_view TYPE_NAME = "UIRoadTripBadge";
};

}  // namespace game

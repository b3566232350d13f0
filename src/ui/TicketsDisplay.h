#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/json/Field.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "src/ui/UIItem.h"

namespace game {

// The in-game race-ticket counter, the coins display's twin: the value alone (prefixed, the label
// sized to its characters) or "value/maximum" at the label's first size; count-ups always take
// eight steps, so small changes repeat values, and raise no event.
class TicketsDisplay : public UIItem {
 public:
  static constexpr std::string_view TYPE_NAME = "TicketsDisplay";
  static constexpr float CHARACTER_WIDTH = 26;
  static constexpr float LABEL_MARGIN = 13;

  engine::Ref<engine::Label> text;
  engine::Ref<engine::Image> icon;  // the ticket icon, where flying tickets land
  float scaleTo = 1.5f;
  std::string prefix;
  engine::Ref<engine::Label> multiplier;
  int currentValue = -1;
  engine::Tween tweenScale;
  engine::Sequence animationSeq;
  engine::RoutineHandle routine;
  engine::Tween tweenDelay;
  engine::Ref<engine::Canvas> canvas;
  engine::Sequence tweenMultiplier;
  engine::Vector3 multiplierPos{0, 0, 0};
  engine::Vector2 initTextSize{0, 0};  // the label's size when Init ran

  void Init() override;
  using UIItem::Hide;
  using UIItem::Show;
  void Show(bool instant) override;
  void Hide(bool instant) override;
  void Hide(float delay, bool instant);

  // maxValue 0 or less shows the value alone.
  void SetValue(int value, int maxValue);
  void SetValueAnimated(int value, int maxValue, float delay);
  void ShowMultiplier(int value, const engine::Color& colour,
                      const engine::Vector2& screenPosition);
  void HideMultiplier();

  static constexpr auto Fields() {
    return std::tuple_cat(
        UIItem::Fields(),
        std::make_tuple(engine::Field("text", &TicketsDisplay::text),
                        engine::Field("icon", &TicketsDisplay::icon),
                        engine::Field("scaleTo", &TicketsDisplay::scaleTo),
                        engine::Field("prefix", &TicketsDisplay::prefix),
                        engine::Field("multiplier", &TicketsDisplay::multiplier)));
  }

 private:
  engine::Routine CountUp(int value, int maxValue, float delay);
};

}  // namespace game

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
#include "engine/ui/Label.h"
#include "src/ui/UIItem.h"

namespace game {

// An amount on screen (coins, skip tickets, coins won in a level): prefix and grouped amount,
// a pulse on every change, count-ups of at most eight steps 0.1 s apart, each raising the
// coins-added event (tickets-added with isTicket), and a multiplier badge that pops and flies to
// its place.
class CoinsDisplay : public UIItem {
 public:
  static constexpr std::string_view TYPE_NAME = "CoinsDisplay";

  engine::Ref<engine::Label> text;
  float scaleTo = 1.5f;  // the label's scale at the start of a pulse
  std::string prefix;
  engine::Ref<engine::Label> multiplier;  // the badge, optional
  int currentValue = -1;
  engine::Tween tweenScale;
  engine::Sequence animationSeq;
  engine::RoutineHandle routine;
  engine::Tween tweenDelay;
  engine::Sequence tweenMultiplier;
  engine::Ref<engine::Canvas> canvas;
  engine::Vector3 multiplierPos{0, 0, 0};  // the badge's rest position
  bool isTicket = false;

  void Init() override;
  using UIItem::Hide;
  using UIItem::Show;
  void Show(bool instant) override;
  void Hide(bool instant) override;
  // On unscaled time, so a paused game still hides it; a delay of 0.0001 s or less hides now.
  void Hide(float delay, bool instant);

  void SetValue(int value);
  // Counts from the shown amount after three frames and the delay. Dropped while the display is
  // inactive: the shown amount stays and the next change starts from it.
  void SetValueAnimated(int value, float delay);
  void ShowMultiplier(int value, const engine::Color& colour,
                      const engine::Vector2& screenPosition);
  void HideMultiplier();

  static constexpr auto Fields() {
    return std::tuple_cat(UIItem::Fields(),
                          std::make_tuple(engine::Field("text", &CoinsDisplay::text),
                                          engine::Field("scaleTo", &CoinsDisplay::scaleTo),
                                          engine::Field("prefix", &CoinsDisplay::prefix),
                                          engine::Field("multiplier", &CoinsDisplay::multiplier),
                                          engine::Field("isTicket", &CoinsDisplay::isTicket)));
  }

 private:
  engine::Routine CountUp(int value, float delay);
};

}  // namespace game

#pragma once

#include <functional>
#include <string_view>
#include <tuple>

#include "engine/core/DateTime.h"
#include "engine/core/Ref.h"
#include "engine/core/TimeSpan.h"
#include "engine/json/Field.h"
#include "engine/ui/Label.h"
#include "src/ui/TextTimer.h"
#include "src/ui/UIItem.h"

namespace game {

// The countdown of a running item doubler (the season's and the road trip's share it): the small
// label and the countdown while it runs, or the big label alone where the doubler is only
// announced. Once its countdown stops it hides itself with its transition.
class UIEventDoublerTimer : public UIItem {
 public:
  engine::Ref<engine::Label> labelDoubleSmall;
  engine::Ref<engine::Label> labelDoubleBig;
  engine::Ref<TextTimer> textTimer;
  // Runs when the countdown ends.
  std::function<void()> OnComplete;
  bool hasTimer = false;

  UIEventDoublerTimer() = default;
  // A copy starts without the original's owner callback.
  UIEventDoublerTimer(const UIEventDoublerTimer& other)
      : UIItem(other),
        labelDoubleSmall(other.labelDoubleSmall),
        labelDoubleBig(other.labelDoubleBig),
        textTimer(other.textTimer),
        hasTimer(other.hasTimer) {}

  using UIItem::Show;
  void Show(const engine::DateTime& endTime);
  void Show(engine::TimeSpan timeRemaining);
  void ShowWithoutTimer();
  // Stops the countdown first.
  void Hide(bool instant) override;
  void SetAction(std::function<void()> onComplete) { OnComplete = std::move(onComplete); }
  // Calls a copy of OnComplete: the callback may clear or replace it.
  void OnTimerComplete();
  void LateUpdate() override;

  static constexpr auto Fields() {
    return std::tuple_cat(
        UIItem::Fields(),
        std::make_tuple(engine::Field("labelDoubleSmall", &UIEventDoublerTimer::labelDoubleSmall),
                        engine::Field("labelDoubleBig", &UIEventDoublerTimer::labelDoubleBig),
                        engine::Field("textTimer", &UIEventDoublerTimer::textTimer)));
  }

 private:
  void ShowParts(bool withTimer);
};

class UISeasonDoublerTimer : public UIEventDoublerTimer {
 public:
  static constexpr std::string_view TYPE_NAME = "UISeasonDoublerTimer";
};

}  // namespace game

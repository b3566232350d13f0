#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "src/ui/CheckmarkMask.h"
#include "src/ui/UIItem.h"

namespace game {

// The airtime run's panel: the airtime banked towards the goal (good fill), the jump in progress
// on top of it (new fill) with its time as "+s.hh", and a check mark that draws itself once the
// goal is reached. Written every frame by the mode; it eases late in the frame, after the mode
// has written.
class InGameDisplayAirtime : public UIItem {
 public:
  static constexpr std::string_view TYPE_NAME = "InGameDisplayAirtime";
  static constexpr float CHECK_DURATION = 0.4f;
  // Jumps shorter than this are no jump.
  static constexpr float MIN_JUMP = 0.0001f;

  engine::Ref<engine::Image> imageProgressGood;
  engine::Ref<engine::Image> imageProgressNew;
  engine::Ref<engine::RectTransform> containerTitle;
  engine::Ref<engine::RectTransform> containerInProgress;
  engine::Ref<engine::RectTransform> containerDone;
  engine::Ref<engine::Label> inProgressLabel;
  engine::Ref<CheckmarkMask> checkmark;
  float maxAirtime = 0;
  float totalAirtime = 0;
  float currentAirtime = 0;
  float progressCurrent = 0;
  float progressTemporary = 0;
  bool maxReached = false;
  bool active = false;
  float target = 0;
  int seconds = 0;
  int miliseconds = 0;
  engine::Tween aniCheck;

  // "+s<size=28%>.hh</size>" for a jump of that many seconds, hundredths rounded to the nearest
  // (halves to even), carried into the seconds when they round up to a whole one.
  static std::string JumpText(float jumpSeconds, int* wholeSeconds = nullptr,
                              int* hundredths = nullptr);

  // The label is fed markup of its own.
  void Init() override;
  // A disabled panel keeps its highlight state: nothing to stop.
  void OnDisable() override {}
  void LateUpdate() override;

  void Begin(float goalSeconds);
  void SetTotalAirtime(float value) { totalAirtime = value; }
  void SetCurrentAirtime(float value) { currentAirtime = value; }
  void ShowChecked();
  void SetCheckmarkPercent(float value);
  void StopAniCheck();

  static constexpr auto Fields() {
    using P = InGameDisplayAirtime;
    return std::tuple_cat(
        UIItem::Fields(),
        std::make_tuple(engine::Field("imageProgressGood", &P::imageProgressGood),
                        engine::Field("imageProgressNew", &P::imageProgressNew),
                        engine::Field("containerTitle", &P::containerTitle),
                        engine::Field("containerInProgress", &P::containerInProgress),
                        engine::Field("containerDone", &P::containerDone),
                        engine::Field("inProgressLabel", &P::inProgressLabel),
                        engine::Field("checkmark", &P::checkmark),
                        engine::Field("maxAirtime", &P::maxAirtime)));
  }

 private:
  // Seconds as a share of the goal; a goal of no length is reached by anything.
  float Share(float value) const;
  void ShowContainers(bool title, bool inProgress);
  void ShowDone(bool done);
};

}  // namespace game

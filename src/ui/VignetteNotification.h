#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "src/ui/UIItem.h"

namespace game {

class InGameNotificationLabel;

// The edge flash of a timed run's last seconds: the vignette closes in and opens again, with one
// count beat at its tightest. It is visible only while a flash runs, which the timed modes read
// before showing their next big number.
class VignetteNotification : public UIItem {
 public:
  static constexpr std::string_view TYPE_NAME = "VignetteNotification";
  // Each half of the flash.
  static constexpr float HALF_FLASH = 0.48f;
  static constexpr float OPEN_SCALE = 1.69f;
  static constexpr float CLOSE_BY = 0.3f;

  engine::Ref<engine::Image> vignete;
  engine::Ref<InGameNotificationLabel> inGameNotificationLabel;
  engine::Sequence sequence;

  void ShowOnce();
  // 0 open (scale 1.69), 1 closed in (1.39).
  void SetTransition(float value);
  void StopTween();
  using UIItem::Show;
  void Hide(bool instant) override;

  static constexpr auto Fields() {
    using V = VignetteNotification;
    return std::tuple_cat(
        UIItem::Fields(),
        std::make_tuple(engine::Field("vignete", &V::vignete),
                        engine::Field("inGameNotificationLabel", &V::inGameNotificationLabel)));
  }
};

}  // namespace game

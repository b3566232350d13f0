#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "src/ui/UIButtonShine.h"

namespace game {

// The in-level skip button. It is paid for with a rewarded ad (play mark), free (free mark), or
// with a held free-skip card, which then wiggles beside the play mark. Free and card skips never
// ask for an ad: the rewarded button beside it is forced available.
class ButtonSkip : public UIButtonShine {
 public:
  static constexpr std::string_view TYPE_NAME = "ButtonSkip";
  // The card's resting pose while it idles.
  static constexpr float CARD_ANGLE = 16;
  static constexpr float CARD_SCALE_LOW = 0.33f;
  static constexpr float CARD_SCALE_HIGH = 0.39f;

  engine::Ref<engine::GameObject> iconPlay;
  engine::Ref<engine::GameObject> iconFree;
  engine::Ref<engine::RectTransform> iconFreeCard;
  engine::Ref<engine::Label> label;
  engine::Sequence tweenIdle;

  ButtonSkip() = default;
  // A copy never shares the original's idle.
  ButtonSkip(const ButtonSkip& other);

  using UIButtonShine::Show;
  void Show(bool instant) override;

  void SetFree(bool isFree, bool freeCard);
  void StartFreeCardIdle();
  void StopFreeCardIdle();
  // Degrees about the screen normal.
  void SetFreeCardRotation(float degrees);
  void SetFreeCardScale(float scale);

  static constexpr auto Fields() {
    using B = ButtonSkip;
    return std::tuple_cat(UIButtonShine::Fields(),
                          std::make_tuple(engine::Field("iconPlay", &B::iconPlay),
                                          engine::Field("iconFree", &B::iconFree),
                                          engine::Field("iconFreeCard", &B::iconFreeCard),
                                          engine::Field("label", &B::label)));
  }
};

}  // namespace game

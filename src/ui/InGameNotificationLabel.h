#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/math/Color.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Label.h"
#include "engine/ui/Outline.h"
#include "src/ui/UIItem.h"

namespace game {

// The floating caption of the run ("GO!", "CHECKPOINT", "+25" ...): it pops up, rises and fades,
// then hides itself. Every show restarts all three motions, so a new text stays on screen until
// the end of the latest run.
class InGameNotificationLabel : public UIItem {
 public:
  static constexpr std::string_view TYPE_NAME = "InGameNotificationLabel";
  // The outline only reads well on a nearly opaque caption.
  static constexpr float OUTLINE_FROM_ALPHA = 0.9f;

  engine::Ref<engine::Label> label;
  engine::Ref<engine::Outline> outline;
  engine::Sequence seqScale;
  engine::Sequence seqAlpha;
  engine::Sequence seqPosition;

  using UIItem::Show;
  void SetLabel(const std::string& text, const engine::Color& colour);
  void Show(bool instant) override;
  // The big numbers of a timed run's last seconds: from the middle, growing to five times.
  void ShowBig();
  void SetAlpha(float value);

  static constexpr auto Fields() {
    return std::tuple_cat(
        UIItem::Fields(),
        std::make_tuple(engine::Field("label", &InGameNotificationLabel::label),
                        engine::Field("outline", &InGameNotificationLabel::outline)));
  }

 private:
  struct Motion {
    engine::Vector2 from, to;
    float fromScale, toScale;
    float alphaDelay, alphaDuration;
  };
  void Play(const Motion& motion);
  void KillSequences();
};

}  // namespace game

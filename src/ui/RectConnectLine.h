#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/RectTransform.h"

namespace game {

// An elbow line of three segments between an anchor point of one rectangle and one of another:
// horizontally from the start to this object's vertical axis, along that axis, and out to the
// end. Anchors run -1..1 on each axis over the end rectangle ((0, 0) its centre, (-1, 1) its
// top-left corner). Each segment must have its pivot at the middle of its left edge, so it
// extends along its own x axis. The growing animation draws the path at one constant speed.
class RectConnectLine : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "RectConnectLine";

  float lineHeight = 2;
  engine::Ref<engine::RectTransform> rectFrom;
  engine::Vector2 rectFromAnchor{0, 0};
  engine::Ref<engine::RectTransform> rectTo;
  engine::Vector2 rectToAnchor{0, 0};
  engine::Ref<engine::RectTransform> lineFrom;
  engine::Ref<engine::RectTransform> lineMiddle;
  engine::Ref<engine::RectTransform> lineTo;
  engine::Sequence sequence;

  engine::RectTransform* rectTransform();
  void SetTargetFrom(engine::RectTransform* rect, const engine::Vector2& anchor);
  void SetTargetTo(engine::RectTransform* rect, const engine::Vector2& anchor);
  bool IsValid() const;
  void Refresh();
  void RefreshAnimated(float duration);
  // A path of no length has nothing to grow along: it shows at once.
  void ShowAnimated(float duration);
  void Hide();
  void StopAnimation();
  // A disabled line is left whole, never half grown.
  void OnDisable() override;

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("lineHeight", &RectConnectLine::lineHeight),
                           engine::Field("rectFrom", &RectConnectLine::rectFrom),
                           engine::Field("rectFromAnchor", &RectConnectLine::rectFromAnchor),
                           engine::Field("rectTo", &RectConnectLine::rectTo),
                           engine::Field("rectToAnchor", &RectConnectLine::rectToAnchor),
                           engine::Field("lineFrom", &RectConnectLine::lineFrom),
                           engine::Field("lineMiddle", &RectConnectLine::lineMiddle),
                           engine::Field("lineTo", &RectConnectLine::lineTo));
  }

 private:
  // The anchor point of rect in this object's local space.
  engine::Vector3 AnchorPoint(const engine::RectTransform& rect,
                              const engine::Vector2& anchor) const;
  void SetScales(const engine::Vector3& scale);

  engine::Ref<engine::RectTransform> _rectTransform;
};

}  // namespace game

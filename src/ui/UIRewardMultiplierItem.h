#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/ReferenceMap.h"
#include "engine/json/Field.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace game {

// One factor cell of the multiplier bar: background, foreground and caption take their
// highlight colours while the arrow is over the cell.
class UIRewardMultiplierItem : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "UIRewardMultiplierItem";

  engine::Ref<engine::RectTransform> _rectTransform;
  // Unset ones are found when the cell comes to life: bg on its own object, fg on its first
  // child, label on that child's first child.
  engine::Ref<engine::Image> bg;
  engine::Ref<engine::Image> fg;
  engine::Ref<engine::Label> label;
  engine::Color bgColorNormal{0.16f, 0.19f, 0.36f, 1};
  engine::Color bgColorHighlight{1, 235 / 255.0f, 4 / 255.0f, 1};
  engine::Color fgColorNormal{0.23f, 0.27f, 0.48f, 1};
  engine::Color fgColorHighlight{250 / 255.0f, 70 / 255.0f, 16 / 255.0f, 1};
  engine::Color labelColorNormal{0.72f, 0.72f, 0.72f, 1};
  engine::Color labelColorHighlight{1, 1, 1, 1};
  bool isHighlighted = false;

  void Awake() override;
  void RemapReferences(const engine::ReferenceMap& map) override { map.Remap(_rectTransform); }
  void SetHighlighted(bool state);
  engine::RectTransform* rectTransform();

  static constexpr auto Fields() {
    using I = UIRewardMultiplierItem;
    return std::make_tuple(engine::Field("bg", &I::bg), engine::Field("fg", &I::fg),
                           engine::Field("label", &I::label),
                           engine::Field("bgColorNormal", &I::bgColorNormal),
                           engine::Field("bgColorHighlight", &I::bgColorHighlight),
                           engine::Field("fgColorNormal", &I::fgColorNormal),
                           engine::Field("fgColorHighlight", &I::fgColorHighlight),
                           engine::Field("labelColorNormal", &I::labelColorNormal),
                           engine::Field("labelColorHighlight", &I::labelColorHighlight));
  }

 private:
  void ApplyColours();
};

}  // namespace game

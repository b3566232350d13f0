#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/ui/RectTransform.h"

namespace game {

// Sizes its rectangle to hold the active children of `content`, each anchored to its parent's top
// edge: as wide as the widest plus paddingLeftRight on both sides, as tall as the lowest reaches
// plus paddingBottom.
class CenteredTopAnchoredContentFitter : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "CenteredTopAnchoredContentFitter";

  std::vector<engine::Ref<engine::RectTransform>> content;
  float paddingLeftRight = 0;
  float paddingBottom = 0;

  engine::RectTransform* rectTransform();
  // Applies the size now and, with multipleFrames above 0, again on each of that many next frames
  // (children that lay themselves out late settle meanwhile).
  void Refresh(int multipleFrames);

  static constexpr auto Fields() {
    return std::make_tuple(
        engine::Field("content", &CenteredTopAnchoredContentFitter::content),
        engine::Field("paddingLeftRight", &CenteredTopAnchoredContentFitter::paddingLeftRight),
        engine::Field("paddingBottom", &CenteredTopAnchoredContentFitter::paddingBottom));
  }

 private:
  void Apply();
  engine::Routine ApplyOverFrames(int frames);

  engine::Ref<engine::RectTransform> _rectTransform;
};

}  // namespace game

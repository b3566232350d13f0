#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace game {

// Spreads the garage grid's cells across its width, whatever the screen's aspect: every frame
// the free width is shared out in sevenths as horizontal spacing.
class BallsCollectionGrid : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "BallsCollectionGrid";
  // The free width is divided by this whatever the column count.
  static constexpr float SPACING_DIVISOR = 7;

  void Update() override;

  engine::RectTransform* rectTransform();
  engine::GridLayoutGroup* gridLayoutGroup();

  static constexpr auto Fields() { return std::make_tuple(); }

 private:
  engine::Ref<engine::RectTransform> _rectTransform;
  engine::Ref<engine::GridLayoutGroup> _gridLayoutGroup;
};

}  // namespace game

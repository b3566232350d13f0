#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/RectTransform.h"
#include "src/ui/UIItem.h"
#include "src/ui/UIRewardMultiplierItem.h"

namespace game {

// The multiplier bar of a finish screen: an arrow swinging back and forth over a row of factor
// cells; the cell under the arrow is highlighted and gives `multiplier`.
class UIRewardMultiplier : public UIItem {
 public:
  static constexpr std::string_view TYPE_NAME = "UIRewardMultiplier";

  engine::Ref<engine::RectTransform> arrow;
  // The arrow's x runs over -arrowMaxOffset..arrowMaxOffset.
  float arrowMaxOffset = 400;
  // One sweep, in game seconds.
  float duration = 1;
  engine::EaseType ease = engine::EaseType::InOutSine;
  engine::Ref<engine::RectTransform> itemsContainer;
  // Left to right; itemsMultipliers gives each cell's factor in the same order.
  std::vector<engine::Ref<UIRewardMultiplierItem>> items;
  std::vector<int> itemsMultipliers;
  // The right edge of each cell in the container, measured on every show.
  std::vector<float> itemsPositions;
  engine::Sequence tween;

  UIRewardMultiplier() = default;
  // A copy starts without the original's swing.
  UIRewardMultiplier(const UIRewardMultiplier& other)
      : UIItem(other),
        arrow(other.arrow),
        arrowMaxOffset(other.arrowMaxOffset),
        duration(other.duration),
        ease(other.ease),
        itemsContainer(other.itemsContainer),
        items(other.items),
        itemsMultipliers(other.itemsMultipliers) {}

  using UIItem::Show;
  // Measures the cells after laying them out at once, then starts the swing.
  void Show(bool instant) override;
  void Hide(bool instant) override;
  void OnDestroy() override;
  void StartAnimation();
  // The arrow and the factor stay where the swing was.
  void StopAnimation();
  // value in -1..1 places the arrow and selects the cell under it.
  void SetTransition(float value);

  float value() const { return value_; }
  int multiplier() const { return multiplier_; }

  static constexpr auto Fields() {
    using M = UIRewardMultiplier;
    return std::tuple_cat(
        UIItem::Fields(),
        std::make_tuple(
            engine::Field("arrow", &M::arrow), engine::Field("arrowMaxOffset", &M::arrowMaxOffset),
            engine::Field("duration", &M::duration), engine::Field("ease", &M::ease),
            engine::Field("itemsContainer", &M::itemsContainer), engine::Field("items", &M::items),
            engine::Field("itemsMultipliers", &M::itemsMultipliers)));
  }

 private:
  void MeasureCells();

  float value_ = 0;
  int multiplier_ = 1;
};

}  // namespace game

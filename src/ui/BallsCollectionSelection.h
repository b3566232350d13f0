#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "src/ui/UIItem.h"

namespace game {

class BallsCollectionItem;

// The frame that slides to the chosen cell of the garage grid.
class BallsCollectionSelection : public UIItem {
 public:
  static constexpr std::string_view TYPE_NAME = "BallsCollectionSelection";
  static constexpr float MOVE_DURATION = 0.15f;

  // The last frame created; none once it is gone.
  static inline BallsCollectionSelection* instance = nullptr;

  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Tween tweenMove;

  void Awake() override;
  void OnDestroy() override;

  // Slides from where the frame is now onto the cell, on whole units.
  void GoTo(BallsCollectionItem* item);
  void StopMove();

  static constexpr auto Fields() {
    return std::tuple_cat(
        UIItem::Fields(),
        std::make_tuple(engine::Field("canvasGroup", &BallsCollectionSelection::canvasGroup)));
  }
};

}  // namespace game

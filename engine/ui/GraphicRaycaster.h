#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "engine/json/Field.h"
#include "engine/ui/BaseRaycaster.h"

namespace engine {

class Canvas;

// Finds the tap-catching graphics of its canvas under a pointer. It covers every graphic the
// canvas draws, nested canvases included, except nested canvases that sort on their own (those
// need a raycaster of their own, as they may sit above or below this one). Graphics that are
// disabled, not raycast targets or under a canvas group that lets taps through are skipped.
class GraphicRaycaster : public BaseRaycaster {
 public:
  static constexpr std::string_view TYPE_NAME = "GraphicRaycaster";

  // Graphics seen from behind (a card flipped over) do not catch taps.
  bool ignoreReversedGraphics = true;

  void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
  Camera* EventCamera() const override;

  Canvas* GetCanvas() const;

  static constexpr auto Fields() {
    return std::make_tuple(
        Field("ignoreReversedGraphics", &GraphicRaycaster::ignoreReversedGraphics));
  }
};

}  // namespace engine

#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/core/ReferenceMap.h"
#include "engine/json/Field.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "src/ui/UIWindow.h"

namespace game {

// The full-screen window: always registered, of type Screen (the darkest underlay), with quick
// linear transitions, and as wide as the canvas whatever its parent's scale, with 2 units to
// spare on each side so no seam shows at the screen's edges.
class UIWindowScreen : public UIWindow {
 public:
  static constexpr std::string_view TYPE_NAME = "UIWindowScreen";
  static constexpr float TRANSITION_DURATION = 0.15f;
  static constexpr float EDGE_SPARE = 4;
  static constexpr float titleLineLength = 140;
  static constexpr float titleHeight = 64;
  static constexpr float titleFontSize = 40;

  // Template data.
  engine::Ref<engine::RectTransform> content;
  bool autosizeTitleBackground = true;
  engine::Ref<engine::RectTransform> titleParent;

  // The nearest canvas above the window and its rectangle.
  engine::Ref<engine::Canvas> parentCanvas;
  engine::Ref<engine::RectTransform> parentCanvasRectTransform;

  void Init() override;
  void Refresh() override;
  void RefreshLayout();
  // The close button on top of its siblings, 80 units in from its anchor.
  void RefreshCloseButton();

  void RemapReferences(const engine::ReferenceMap& map) override;

  static constexpr auto Fields() {
    return std::tuple_cat(
        UIWindow::Fields(),
        std::make_tuple(
            engine::Field("content", &UIWindowScreen::content),
            engine::Field("autosizeTitleBackground", &UIWindowScreen::autosizeTitleBackground),
            engine::Field("titleParent", &UIWindowScreen::titleParent)));
  }

 private:
  void FindParentCanvas();
};

}  // namespace game

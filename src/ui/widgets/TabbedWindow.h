#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace game {

class TabbedWindow;

// One tab of a tabbed window: a button whose border, background and label take the selected or
// the not-selected colours.
class TabButton : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "TabButton";
  static constexpr float SELECTED_LABEL_SCALE = 1.2f;

  engine::Ref<engine::RectTransform> _rectTransform;
  engine::Ref<TabbedWindow> tabbedWindow;
  int index = -1;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Image> imageBorder;
  engine::Color colorSelectedImageBorder{1, 1, 1, 1};
  engine::Color colorNotSelectedImageBorder{1, 1, 1, 1};
  engine::Ref<engine::Image> imageBg;
  engine::Color colorSelectedImageBg{1, 1, 1, 1};
  engine::Color colorNotSelectedImageBg{1, 1, 1, 1};
  engine::Ref<engine::Label> label;
  engine::Color colorSelectedLabel{1, 1, 1, 1};
  engine::Color colorNotSelectedLabel{1, 1, 1, 1};

  engine::RectTransform* rectTransform();

  void Start() override;

  // The selected tab cannot be pressed and is drawn over its siblings; the others go under.
  void SetSelected(bool selected);
  void OnButton();

  static constexpr auto Fields() {
    return std::make_tuple(
        engine::Field("tabbedWindow", &TabButton::tabbedWindow),
        engine::Field("index", &TabButton::index), engine::Field("button", &TabButton::button),
        engine::Field("imageBorder", &TabButton::imageBorder),
        engine::Field("colorSelectedImageBorder", &TabButton::colorSelectedImageBorder),
        engine::Field("colorNotSelectedImageBorder", &TabButton::colorNotSelectedImageBorder),
        engine::Field("imageBg", &TabButton::imageBg),
        engine::Field("colorSelectedImageBg", &TabButton::colorSelectedImageBg),
        engine::Field("colorNotSelectedImageBg", &TabButton::colorNotSelectedImageBg),
        engine::Field("label", &TabButton::label),
        engine::Field("colorSelectedLabel", &TabButton::colorSelectedLabel),
        engine::Field("colorNotSelectedLabel", &TabButton::colorNotSelectedLabel));
  }
};

// Tabs across the top of a window, a third of its width each whatever their number, laid out
// every frame. Pressing another tab selects it and raises OnTabSelected; selecting from code
// raises nothing.
class TabbedWindow : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "TabbedWindow";
  static constexpr float TAB_HEIGHT = 90;

  engine::Ref<engine::RectTransform> _rectTransform;
  engine::Event<int> OnTabSelected;
  std::vector<engine::Ref<TabButton>> tabButtons;
  int currentSelection = 0;

  TabbedWindow() = default;
  TabbedWindow(const TabbedWindow& other);

  engine::RectTransform* rectTransform();

  void Start() override;
  void Update() override;

  void SetSelection(int selection);
  void OnTabButton(int index);
  void LayoutTabs();

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("tabButtons", &TabbedWindow::tabButtons),
                           engine::Field("currentSelection", &TabbedWindow::currentSelection));
  }
};

}  // namespace game

#pragma once

#include <functional>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/ui/Label.h"
#include "src/ui/UIButton.h"
#include "src/ui/UIEnvironmentItem.h"
#include "src/ui/UIWindow.h"

namespace game {

// A window listing worlds as cards (the layout chooses which, in which order); its owner's world
// callbacks are handed to every card.
class ScreenEnvironments : public UIWindow {
 public:
  static constexpr std::string_view TYPE_NAME = "ScreenEnvironments";
  using WorldAction = UIEnvironmentItem::WorldAction;

  WorldAction OnBuy;
  WorldAction OnTry;
  WorldAction OnSelect;
  std::function<void()> OnExit;
  engine::Ref<UIButton> buttonExit;
  engine::Ref<engine::Label> buttonExitLabel;
  std::vector<engine::Ref<UIEnvironmentItem>> items;

  ScreenEnvironments() = default;
  // A copy holds its own parts and none of the original's callbacks.
  ScreenEnvironments(const ScreenEnvironments& other);

  void Init() override;
  void SetActions(std::function<void()> onExit, WorldAction onSelect, WorldAction onBuy,
                  WorldAction onTry);
  void OnButtonExit();

  static constexpr auto Fields() {
    return std::tuple_cat(
        UIWindow::Fields(),
        std::make_tuple(engine::Field("buttonExit", &ScreenEnvironments::buttonExit),
                        engine::Field("buttonExitLabel", &ScreenEnvironments::buttonExitLabel),
                        engine::Field("items", &ScreenEnvironments::items)));
  }
};

}  // namespace game

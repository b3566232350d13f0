#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/ui/Label.h"
#include "src/ui/UIHelpPages.h"

namespace game {

// The hint beside the skip button, once a player keeps failing the same stretch.
class ScreenSkipForwardHelp : public UIHelpPages {
 public:
  static constexpr std::string_view TYPE_NAME = "ScreenSkipForwardHelp";

  engine::Ref<engine::Label> labelLetsSkipForward;

  using UIItem::Show;
  void Show(bool instant) override;

  static constexpr auto Fields() {
    return std::tuple_cat(
        UIHelpPages::Fields(),
        std::make_tuple(
            engine::Field("labelLetsSkipForward", &ScreenSkipForwardHelp::labelLetsSkipForward)));
  }
};

}  // namespace game

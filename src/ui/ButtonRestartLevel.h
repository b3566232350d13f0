#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/ui/Label.h"
#include "src/ui/UIButtonShine.h"

namespace game {

// The in-level try-again button: free (free mark) or paid for with a rewarded ad (play mark). A
// free restart never asks for an ad.
class ButtonRestartLevel : public UIButtonShine {
 public:
  static constexpr std::string_view TYPE_NAME = "ButtonRestartLevel";

  engine::Ref<engine::GameObject> iconPlay;
  engine::Ref<engine::GameObject> iconFree;
  engine::Ref<engine::Label> label;

  using UIButtonShine::Show;
  void Show(bool instant) override;
  void SetFree(bool state);

  static constexpr auto Fields() {
    using B = ButtonRestartLevel;
    return std::tuple_cat(UIButtonShine::Fields(),
                          std::make_tuple(engine::Field("iconPlay", &B::iconPlay),
                                          engine::Field("iconFree", &B::iconFree),
                                          engine::Field("label", &B::label)));
  }
};

}  // namespace game

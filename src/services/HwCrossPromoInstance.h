#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/platform/CrossPromotionView.h"

namespace game {

// The holder of the publisher SDK's cross-promotion view, on the object that carries the view:
// it keeps the view where the home menu reaches it and starts with it switched off.
class HwCrossPromoInstance : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "HwCrossPromoInstance";

  // The view, or null until a holder was created (and after its object is gone).
  static engine::CrossPromotionView* View();
  // Switches the view's object on or off; nothing without a view.
  static void SetActive(bool state);
  // False without a view.
  static bool IsActive();

  void Awake() override;

 private:
  struct Statics {
    engine::Ref<engine::CrossPromotionView> view;
  };
  static Statics& S();
};

}  // namespace game

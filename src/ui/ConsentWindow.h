#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "src/ui/UIButton.h"
#include "src/ui/UIWindow.h"

namespace game {

// The privacy consent: ok, or a look at the privacy policy in the browser first.
class ConsentWindow : public UIWindow {
 public:
  static constexpr std::string_view TYPE_NAME = "ConsentWindow";
  // Stands in until the product has its own page; the reserved domain can never resolve.
  static constexpr std::string_view DEFAULT_PRIVACY_POLICY_URL =
      "https://privacy.vantu-sphere.invalid/policy";

  std::function<void()> OnOk;
  engine::Ref<UIButton> buttonPolicy;
  engine::Ref<UIButton> buttonOk;
  // The page the policy button opens; a setting of the layout.
  std::string privacyPolicyUrl{DEFAULT_PRIVACY_POLICY_URL};

  void Init() override;
  void SetListeners(std::function<void()> onOk);

  void OnButtonOk();
  // Opens privacyPolicyUrl; an empty setting opens nothing (logged).
  void OnButtonPolicy();

  static constexpr auto Fields() {
    return std::tuple_cat(
        UIWindow::Fields(),
        std::make_tuple(engine::Field("buttonPolicy", &ConsentWindow::buttonPolicy),
                        engine::Field("buttonOk", &ConsentWindow::buttonOk),
                        engine::Field("privacyPolicyUrl", &ConsentWindow::privacyPolicyUrl)));
  }
};

}  // namespace game

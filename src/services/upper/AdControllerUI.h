#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <tuple>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace game {

// The full-screen overlay the ad manager keeps on its object, in two roles on one canvas: the
// cover beneath a full-screen ad until its results are settled, and the no-connection notice.
// Either way it blocks the game, and its close button appears only after a delay, so the player
// cannot skip an ad at once but is never trapped when the network stays silent. A passive view:
// the manager opens and hides it and says what closing it does.
//
// Opening in a role with an action and a delay: a re-open in the same role only swaps the
// action (the running delay goes on); the other role's canvas is taken over with the button
// hidden and a fresh delay. Hiding a role does nothing while the other one is open. The delay
// runs on real time and the button's appearance clip is sampled on real time, so both go on while
// the game's time scale is 0.
class AdControllerUI : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "AdControllerUI";

  enum class ViewType : int32_t { none = 0, noConnection = 1, underAd = 2 };
  static std::string_view ViewTypeName(ViewType view);

  // Set in the template. The canvas's object is switched on and off as a whole.
  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::Button> buttonClose;
  // The template's loading indicator; this component never drives it.
  engine::Ref<engine::GameObject> loadingDots;
  // Played on the close button's object when it appears.
  engine::AnimationClip closeButtonImageAnim;
  // Seconds; every open replaces it.
  float closeButtonDelay = 4;
  // Each role's caption: the open role's is shown, the other's hidden.
  engine::Ref<engine::GameObject> captionUnderAd;
  engine::Ref<engine::GameObject> captionNoConnection;

  void ShowUnderAdView(bool show, std::function<void()> onClose, float buttonDelay);
  void ShowNoConnectionView(bool show, std::function<void()> onClose, float delay);
  // The close button's handler: runs the action given last (it stays for a later close), then
  // closes whichever role is open.
  void OnButtonClose();

  ViewType CurrentOpenView() const { return currentOpenView; }
  bool IsCloseButtonShown() const;

  void Awake() override;

  static constexpr auto Fields() {
    return std::make_tuple(
        engine::Field("canvas", &AdControllerUI::canvas),
        engine::Field("buttonClose", &AdControllerUI::buttonClose),
        engine::Field("loadingDots", &AdControllerUI::loadingDots),
        engine::Field("closeButtonImageAnim", &AdControllerUI::closeButtonImageAnim),
        engine::Field("closeButtonDelay", &AdControllerUI::closeButtonDelay),
        engine::Field("captionUnderAd", &AdControllerUI::captionUnderAd),
        engine::Field("captionNoConnection", &AdControllerUI::captionNoConnection));
  }

 private:
  void Show(ViewType view, bool show, std::function<void()> onClose, float delay);
  void Close();
  void SetCanvasShown(bool shown);
  void SetCloseButtonShown(bool shown);
  void ShowCaptionOf(ViewType view);
  void StopCloseTimer();
  engine::Routine EnableCloseLater(float delay);
  // Plays the appearance clip on real time.
  engine::Routine Play();

  // The event system the cover brought because none existed; removed when the cover hides so
  // that the interface's own system, created later, is the one that takes input.
  engine::Ref<engine::EventSystem> ownEventSystem;

  std::function<void()> OnClose;
  ViewType currentOpenView = ViewType::none;
  engine::RoutineHandle showCouroutine;
  engine::RoutineHandle playing;
};

}  // namespace game

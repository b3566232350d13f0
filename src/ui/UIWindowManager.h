#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/math/Color.h"
#include "src/foundation/Singleton.h"
#include "src/ui/Overlay.h"
#include "src/ui/ScrollCamera.h"

namespace game {

class UIWindow;

// The stack of open registered windows and the dimming underlay behind the top one. While any
// window is open the underlay swallows every tap outside it (closing the top window when that
// allows it) and the map camera does not scroll. The first manager in the scene wins; a later
// one removes itself on its first frame.
class UIWindowManager : public Singleton<UIWindowManager> {
 public:
  static constexpr std::string_view TYPE_NAME = "UIWindowManager";
  static constexpr std::string_view MISPLACED_HIDE = "Something went wrong, check your code!";

  // Top = the most recently opened.
  std::vector<engine::Ref<UIWindow>> openedWindows;
  engine::Ref<Overlay> underlay;
  engine::Ref<ScrollCamera> mapScrollCamera;

  void Start() override;
  void OnDestroy() override;
  // Settles the underlay for what the stack holds (hidden when empty).
  void Init();

  void RegisterOpenedWindow(UIWindow* window);
  // A window below the top is taken out of its place too (after the log line), or the underlay
  // would later settle behind a hidden window and swallow every tap.
  void DeregisterOpenedWindow(UIWindow* window);
  // The underlay's tap: closes the top window when it allows outside taps.
  void OnUnderlayClick();
  // Screens darkest, then windows with a close button, then outside-tap windows clear.
  static engine::Color GetUnderlayColor(const UIWindow& window);
  // The live top window, or none.
  UIWindow* Top() const;

  void EnableUI();
  void DisableUI();

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("underlay", &UIWindowManager::underlay),
                           engine::Field("mapScrollCamera", &UIWindowManager::mapScrollCamera));
  }

 private:
  void HandleUnderlay();
  // Windows destroyed while open leave the stack silently; true when one did.
  bool DropDestroyed();
};

}  // namespace game

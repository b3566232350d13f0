#pragma once

#include <memory>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/serviceview/OverlayCanvas.h"
#include "engine/serviceview/OverlayStack.h"

namespace engine {

class Camera;
class Engine;
class GameObject;
class NotificationToast;
class OverlayRenderer;
class PlatformServices;
class ServiceContext;

// The service stand-ins as a player sees them in a window: full-screen ads, banners, dialogs and
// notification toasts drawn over the game by a camera of their own. Each frame, after the game's
// updates, the overlays take the taps on them, advance and are drawn; what they report reaches the
// game through the services' queue in the next frame.
class ServiceViews : public EngineSystem {
 public:
  // The overlay camera and its quads live on this layer.
  static constexpr int OVERLAY_LAYER = 31;

  explicit ServiceViews(Engine& engine);
  ~ServiceViews() override;
  ServiceViews(const ServiceViews&) = delete;
  ServiceViews& operator=(const ServiceViews&) = delete;

  // For a game with a window: the ad, publisher and review stand-ins present on screen from now
  // on, keeping their listeners and state (what is on show when this is called finishes the old
  // way first), and due notifications show as toasts. Services the game replaced with ones of its
  // own are left as they are.
  static ServiceViews& Install(PlatformServices& services);

  // Whether anything was drawn over the game in the last frame.
  bool IsDrawing() const;

  void OnAnimate(float deltaTime, float unscaledDeltaTime) override;

 private:
  void EnsureObjects();

  Engine& engine;
  ServiceContext* context = nullptr;
  std::shared_ptr<OverlayStack> stack = std::make_shared<OverlayStack>();
  std::shared_ptr<NotificationToast> toast;
  OverlayCanvas canvas;
  Ref<GameObject> root;
  Ref<Camera> camera;
  Ref<OverlayRenderer> renderer;
};

}  // namespace engine

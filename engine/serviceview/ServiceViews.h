#pragma once

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/render/RenderPass.h"
#include "engine/serviceview/OverlayCanvas.h"
#include "engine/serviceview/OverlayStack.h"
#include "engine/serviceview/OverlayView.h"

namespace engine {

class Camera;
class Engine;
class GameObject;
class InputSystem;
class NotificationToast;
class OverlayRenderer;
class PlatformServices;
class RenderSystem;
class ServiceContext;

// The service stand-ins as a player sees them in a window: full-screen ads, banners, dialogs and
// notification toasts drawn over the game by a camera of their own. Each frame the overlays take
// the taps on them and advance in the input poll, so the game never sees the pointer input they
// own: a full-screen ad or an open dialog captures all of it, a banner only taps on it, a toast
// none. They are drawn after the game's updates, over everything the game draws - its cameras and
// its overlay canvases, which cover a player's phone as little as the game does - and under the
// developer overlay; what they report reaches the game through the services' queue in the next
// frame.
class ServiceViews : public EngineSystem {
 public:
  // The overlay camera and its quads live on this layer.
  static constexpr int OVERLAY_LAYER = 31;
  // After the interface's overlay canvases (UiSystem::PASS_ORDER), before the developer overlay
  // (GuiOverlay::PASS_ORDER).
  static constexpr int PASS_ORDER = 500;

  // Adds the engine's InputSystem if it has none yet: the overlays read this frame's input, in a
  // poll that SystemOrder places after the one that gathers it. Adds the RenderSystem too, so
  // that it outlives the pass this system draws in.
  explicit ServiceViews(Engine& engine);
  ~ServiceViews() override;
  ServiceViews(const ServiceViews&) = delete;
  ServiceViews& operator=(const ServiceViews&) = delete;
  SystemOrder FrameOrder() const override { return SystemOrder::ServiceViews; }

  // For a game with a window: the ad, publisher and review stand-ins present on screen from now
  // on, keeping their listeners and state (what is on show when this is called finishes the old
  // way first), and due notifications show as toasts. Services the game replaced with ones of its
  // own are left as they are.
  static ServiceViews& Install(PlatformServices& services);

  // Whether anything was drawn over the game in the last frame.
  bool IsDrawing() const;

  void OnPollInput() override;
  void OnAnimate(float deltaTime, float unscaledDeltaTime) override;

 private:
  // Draws the overlay camera, which stays disabled so the camera loop never draws it early.
  class LastPass : public RenderPass {
   public:
    explicit LastPass(ServiceViews& owner) : views(owner) {}
    void AfterCameras(int width, int height) override;

   private:
    ServiceViews& views;
  };

  OverlayFrame MakeFrame() const;
  void EnsureObjects();

  Engine& engine;
  InputSystem& input;
  RenderSystem& render;
  LastPass pass{*this};
  ServiceContext* context = nullptr;
  std::shared_ptr<OverlayStack> stack = std::make_shared<OverlayStack>();
  std::shared_ptr<NotificationToast> toast;
  OverlayCanvas canvas;
  Ref<GameObject> root;
  Ref<Camera> camera;
  Ref<OverlayRenderer> renderer;
};

}  // namespace engine

/*
 * Connects the service overlays to the engine. Install gives the local ad, publisher and review
 * services their windowed presenters and subscribes a toast to due notifications. OnPollInput
 * offers the frame and its tap to the views, and OnAnimate draws them into one canvas that becomes
 * the mesh of a single overlay object. LastPass renders that object's camera itself. Until Install
 * has set the context, both frame hooks return at once.
 */
#include "engine/serviceview/ServiceViews.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/platform/LocalAdMediation.h"
#include "engine/platform/LocalPublisherService.h"
#include "engine/platform/LocalReviewService.h"
#include "engine/platform/PlatformServices.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/serviceview/NotificationToast.h"
#include "engine/serviceview/OverlayRenderer.h"
#include "engine/serviceview/OverlayView.h"
#include "engine/serviceview/WindowedAdPresenter.h"
#include "engine/serviceview/WindowedDialogPresenter.h"

namespace engine {
namespace {

// The overlay is laid out in pixels but drawn in a box this tall in world units, a hundredth of
// a unit in front of its camera: the scene's distance fog, which every built-in shader applies,
// then cannot visibly tint it.
constexpr float WORLD_HEIGHT = 0.01f;
constexpr float CAMERA_DISTANCE = 0.01f;

// Reports at most one tap per frame: a mouse press wins, then the first touch in index order that
// has just begun.
std::optional<Vector2> TapOf(const InputState& input) {
  if (input.GetMouseButtonDown(0)) return Vector2(input.MousePosition());
  // Without the mouse standing in for the first finger, a new touch is still a tap.
  for (int i = 0; i < input.TouchCount(); ++i) {
    const Touch touch = input.GetTouch(i);
    if (touch.phase == TouchPhase::Began) return touch.position;
  }
  return std::nullopt;
}

}  // namespace

ServiceViews::ServiceViews(Engine& owner)
    : engine(owner),
      input(owner.GetOrAddSystem<InputSystem>()),
      render(owner.GetOrAddSystem<RenderSystem>()) {
  render.AddPass(&pass, PASS_ORDER);
}

// The render system was created before this system, so the engine has already destroyed it:
// there is no pass list left to leave.
ServiceViews::~ServiceViews() = default;

void ServiceViews::LastPass::AfterCameras(int, int) {
  GameObject* object = views.root.Get();
  Camera* view = views.camera.Get();
  // An inactive root means the last OnAnimate had nothing to draw, so the camera is skipped.
  if (object && view && object->IsActiveSelf()) views.render.Render(*view);
}

ServiceViews& ServiceViews::Install(PlatformServices& services) {
  ServiceViews& views = Engine::Require().GetOrAddSystem<ServiceViews>();
  ServiceContext& shared = services.Context();
  views.context = &shared;
  // The cast gives null for any other implementation; Install then logs a warning and carries on
  // with the remaining services.
  if (auto* ads = dynamic_cast<LocalAdMediation*>(&services.Ads())) {
    ads->SetPresenter(std::make_unique<WindowedAdPresenter>(shared, views.stack));
  } else {
    Log::Warning("[Services] the ad network is not the local stand-in; its ads are not drawn");
  }
  if (auto* publisher = dynamic_cast<LocalPublisherService*>(&services.Publisher())) {
    publisher->SetPresenter(std::make_unique<WindowedDialogPresenter>(shared, views.stack));
  } else {
    Log::Warning("[Services] the publisher is not the local stand-in; its dialogs are not drawn");
  }
  if (auto* review = dynamic_cast<LocalReviewService*>(&services.Review())) {
    review->SetPresenter(std::make_unique<WindowedDialogPresenter>(shared, views.stack));
  } else {
    Log::Warning(
        "[Services] the review service is not the local stand-in; its dialog is not drawn");
  }
  // Toasts go in front of everything; a previous toast's subscription goes quiet with it.
  views.toast = std::make_shared<NotificationToast>(views.stack);
  // The weak capture lets a second Install destroy the earlier toast, whose destructor takes it
  // off the stack. A strong one would keep both alive and drawing.
  services.Notifications().OnNotificationDue.Add(
      [weak = std::weak_ptr<NotificationToast>(views.toast)](const ScheduledNotification& due) {
        if (auto shown = weak.lock()) shown->Show(due);
      });
  return views;
}

bool ServiceViews::IsDrawing() const {
  GameObject* object = root.Get();
  return object && object->IsActiveSelf();
}

void ServiceViews::EnsureObjects() {
  // If any of the three is gone, what remains is destroyed and the set is rebuilt whole, so they
  // all belong to the same object.
  if (root && camera && renderer) return;
  if (GameObject* stale = root.Get()) Destroy(stale);
  GameObject* object = GameObject::Create("ServiceOverlay");
  DontDestroyOnLoad(object);
  object->SetLayer(OVERLAY_LAYER);
  Camera* view = object->AddComponent<Camera>();
  // LastPass hands this camera to Render directly, so it has no need to be enabled.
  view->SetEnabled(false);
  view->orthographic = true;
  view->clearFlags = CameraClearFlags::Depth;
  view->cullingMask = 1u << OVERLAY_LAYER;
  // The planes lie at 0.001 and 0.1, on either side of the quads at distance 0.01.
  view->nearClipPlane = CAMERA_DISTANCE / 10;
  view->farClipPlane = CAMERA_DISTANCE * 10;
  // This is half the visible height, so the view spans WORLD_HEIGHT from bottom to top.
  view->orthographicSize = WORLD_HEIGHT / 2;
  OverlayRenderer* quads = object->AddComponent<OverlayRenderer>();
  quads->SetViewer(view);
  root = object;
  camera = view;
  renderer = quads;
}

OverlayFrame ServiceViews::MakeFrame() const {
  // Needs the context, which both callers check first. Each call starts with no tap and modal off,
  // so nothing a view sets while polling reaches the drawing frame.
  OverlayFrame frame;
  frame.now = context->Now();
  frame.width = static_cast<float>(Screen::Width());
  frame.height = static_cast<float>(Screen::Height());
  return frame;
}

void ServiceViews::OnPollInput() {
  if (!context) return;
  OverlayFrame frame = MakeFrame();
  frame.tap = TapOf(input.State());
  // Noted before the views run, since an empty tap afterwards means a view took it only if there
  // was one to begin with.
  const bool tapped = frame.tap.has_value();
  const auto& views = stack->Views();
  // The list runs back to front, so walking it in reverse lets the front-most view take the tap
  // before those behind it.
  for (auto it = views.rbegin(); it != views.rend(); ++it) (*it)->Update(frame);
  if (frame.modal || (tapped && !frame.tap)) input.CapturePointer();
}

void ServiceViews::OnAnimate(float, float) {
  if (!context) return;
  const OverlayFrame frame = MakeFrame();
  canvas.Clear();
  for (OverlayView* view : stack->Views()) view->Draw(canvas, frame);

  if (canvas.Empty()) {
    // The object is hidden, not destroyed, so the next overlay can reuse its camera and mesh.
    if (GameObject* object = root.Get()) object->SetActive(false);
    return;
  }
  EnsureObjects();
  root->SetActive(true);
  // World units per pixel. The canvas has its lower left corner at the origin, so the camera moves
  // to its middle: at 1280x720 that is x 0.0089 (rounded), y 0.005.
  const float scale = WORLD_HEIGHT / frame.height;
  root->GetTransform()->SetPosition(
      Vector3(frame.width * scale / 2, WORLD_HEIGHT / 2, -CAMERA_DISTANCE));
  renderer->SetScale(scale);
  canvas.WriteTo(renderer->GetMesh());
}

}  // namespace engine

/*
 * Gathers swipes, arrow keys or pad directions into one screen-space sum and turns it into a level
 * world-space push when asked. EnableInputs subscribes the handlers; pointer and key handlers go
 * through Process, which adds limited steps to inputContainer, while the pad sets it directly.
 * ConsumeVantuInput projects the sum through a camera and clears it. That camera is the live one,
 * a copy taken at the press, or the copy placed at a pose from some frames ago, depending on
 * cameraShift and useCopyCamera.
 */
#include "src/ball/input/GameInputProcessor.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/math/Plane.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/render/Camera.h"
#include "src/ball/camera/CameraOperator.h"
#include "src/ball/input/DPadInput.h"
#include "src/ball/input/GeneralInput.h"
#include "src/ball/input/KeyboardInput.h"
#include "src/ball/input/MouseInput.h"
#include "src/ball/input/PointerOverUI.h"
#include "src/ball/input/TouchInput.h"
#include "src/ball/input/TrackpadTouchInput.h"
#include "src/ball/input/UtilsOld.h"
#include "src/foundation/GameConfig.h"

namespace game {
namespace {

using engine::KeyCode;
using engine::Vector2;
using engine::Vector3;

// The keys OnKeyStay has a step for; a key added here needs a case there.
constexpr KeyCode ARROW_KEYS[] = {KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::UpArrow,
                                  KeyCode::DownArrow};

float SquaredLength(const Vector2& v) { return v.x * v.x + v.y * v.y; }

// A template because touch and trackpad are separate sources with the same four events. The
// handlers hold a raw processor pointer, and the processor is also the key by which
// UnsubscribeTouches removes them, so they must be removed before it is destroyed.
template <class Source>
void SubscribeTouches(Source& source, GameInputProcessor* processor) {
  source.OnTouchBegin.Add(processor,
                          [processor](const TouchInfo& i) { processor->OnTouchBegin(i); });
  source.OnTouchDrag.Add(processor, [processor](const TouchInfo& i) { processor->OnTouchDrag(i); });
  source.OnTouchTap.Add(processor, [processor](const TouchInfo& i) { processor->OnTouchTap(i); });
  source.OnTouchEnd.Add(processor, [processor](const TouchInfo& i) { processor->OnTouchEnd(i); });
}

template <class Source>
void UnsubscribeTouches(Source& source, const GameInputProcessor* processor) {
  source.OnTouchBegin.RemoveAll(processor);
  source.OnTouchDrag.RemoveAll(processor);
  source.OnTouchTap.RemoveAll(processor);
  source.OnTouchEnd.RemoveAll(processor);
}

}  // namespace

void GameInputProcessor::Awake() {
  Init();
  // A finger must not also drive the mouse path, or every swipe would push twice.
  engine::Input::SetSimulateMouseWithTouches(false);
}

void GameInputProcessor::OnDestroy() {
  // The copy lives on an object of its own, which does not go away with the processor's object.
  if (copyCamera) engine::Destroy(copyCamera->GetGameObject());
}

void GameInputProcessor::OnEnable() { EnableInputs(); }

void GameInputProcessor::OnDisable() { DisableInputs(); }

void GameInputProcessor::Update() {
  if (cameraShift <= 0 || !mainCamera) {
    camHistory.clear();
    return;
  }
  // Newest pose first, so the index is the age in frames. With cameraShift 2 three poses are kept
  // and index 2 is two frames old; the min stops resize from padding a short history with blank
  // poses.
  camHistory.insert(camHistory.begin(), OrientedPoint(*mainCamera->GetTransform()));
  camHistory.resize(std::min(camHistory.size(), static_cast<size_t>(cameraShift) + 1));
}

engine::Camera* GameInputProcessor::cameraOperatorCamera() {
  const CameraOperator* cameraOperator = CameraOperator::Instance();
  return cameraOperator ? cameraOperator->theCamera.Get() : nullptr;
}

void GameInputProcessor::Init() {
  allowDrag = false;
  targetTouchIndex = -1;
  tapPerformed = false;
  mainCamera = cameraOperatorCamera();
  if (!mainCamera) mainCamera = engine::Camera::Main();
  if (!mainCamera) engine::Log::Error("[GameInputProcessor] no game camera to project swipes with");
  // On an object of its own: the processor's object may move (it may be the ball itself), and
  // the copy must keep the pose of the press.
  engine::GameObject* holder = engine::GameObject::Create("GameInputProcessor CopyCamera");
  copyCamera = holder->AddComponent<engine::Camera>();
  // Disabled so that it draws nothing; it serves only to project screen points.
  copyCamera->SetEnabled(false);
  CopyMainCamera();
}

// Type 1 means pointer, touch and keyboard; any other value means the pad. Each source may be
// missing and is then skipped. The sources are kept in members so that DisableInputs detaches from
// the very ones subscribed to here.
void GameInputProcessor::EnableInputs() {
  if (GameConfig::INPUT_TYPE == 1) {
    mouseInput = GeneralInput::mouseInput();
    if (MouseInput* mouse = mouseInput.Get()) {
      mouse->OnMouseButtonDown.Add(this,
                                   [this](const MouseButtonInfo& i) { OnMouseButtonDown(i); });
      mouse->OnMouseButtonDrag.Add(this,
                                   [this](const MouseButtonInfo& i) { OnMouseButtonDrag(i); });
      mouse->OnMouseButtonTap.Add(this, [this](const MouseButtonInfo& i) { OnMouseButtonTap(i); });
      mouse->OnMouseButtonUp.Add(this, [this](const MouseButtonInfo& i) { OnMouseButtonUp(i); });
    }
    touchInput = GeneralInput::touchInput();
    if (touchInput) SubscribeTouches(*touchInput, this);
    trackpadTouchInput = GeneralInput::trackpadTouchInput();
    if (trackpadTouchInput) SubscribeTouches(*trackpadTouchInput, this);
    keyboardInput = GeneralInput::keyboardInput();
    if (KeyboardInput* keyboard = keyboardInput.Get()) {
      // Only once: a reset re-enables, and a key observed twice would push twice per frame.
      for (KeyCode key : ARROW_KEYS) {
        if (std::find(keyboard->observedKeys.begin(), keyboard->observedKeys.end(), key) ==
            keyboard->observedKeys.end()) {
          keyboard->AddTrackedKey(key);
        }
      }
      keyboard->OnKeyStay.Add(this, [this](KeyCode key) { OnKeyStay(key); });
    }
  } else {
    dPadInput = GeneralInput::dPadInput();
    if (dPadInput) dPadInput->OnDPad.Add(this, [this](const Vector2& v) { OnDPad(v); });
  }
}

// Goes by the remembered sources and not by the input type, so it detaches correctly even if the
// type has changed since they were enabled.
void GameInputProcessor::DisableInputs() {
  if (MouseInput* mouse = mouseInput.Get()) {
    mouse->OnMouseButtonDown.RemoveAll(this);
    mouse->OnMouseButtonDrag.RemoveAll(this);
    mouse->OnMouseButtonTap.RemoveAll(this);
    mouse->OnMouseButtonUp.RemoveAll(this);
  }
  if (touchInput) UnsubscribeTouches(*touchInput, this);
  if (trackpadTouchInput) UnsubscribeTouches(*trackpadTouchInput, this);
  if (keyboardInput) keyboardInput->OnKeyStay.RemoveAll(this);
  if (dPadInput) dPadInput->OnDPad.RemoveAll(this);
}

void GameInputProcessor::ResetInputs() {
  // Detaching first keeps the handlers from being subscribed twice, which would count each
  // movement double.
  DisableInputs();
  tapPerformed = false;
  inputContainer = Vector2(0, 0);
  EnableInputs();
}

void GameInputProcessor::OnTouchBegin(const TouchInfo& info) {
  if (IsTouchOverUI(info.index)) return;
  // -1 means no finger is steering. The first finger down takes the drag and keeps it until it
  // lifts; later fingers do not move the push, though they do refresh the camera copy below.
  if (targetTouchIndex == -1) {
    allowDrag = true;
    tapPerformed = false;
    prevPosition = info.position;
    currentPosition = info.position;
    targetTouchIndex = info.index;
    dragStartTime = engine::Time::GameTime();
  }
  isTouchingBall = true;
  CopyMainCamera();
}

void GameInputProcessor::OnTouchDrag(const TouchInfo& info) {
  // A drag pushes only for dragTimeLimit seconds of game time. Clearing allowDrag makes the
  // cut-off last until a new press, so holding a finger down cannot push forever.
  if (CurrentDragTime() > dragTimeLimit) {
    allowDrag = false;
    return;
  }
  if (allowDrag && info.index == targetTouchIndex) Process(UnifiedInputInfo::fromTouchInfo(info));
}

void GameInputProcessor::OnTouchEnd(const TouchInfo& info) {
  if (info.index != targetTouchIndex) return;
  // Counts the movement since the last drag event before the finger is released.
  if (allowDrag) Process(UnifiedInputInfo::fromTouchInfo(info));
  targetTouchIndex = -1;
  allowDrag = false;
  isTouchingBall = false;
}

void GameInputProcessor::OnTouchTap(const TouchInfo&) {
  // Needs the drag still live: a tap raised after the end of the touch, or after the time limit,
  // is ignored.
  if (allowDrag) tapPerformed = true;
}

void GameInputProcessor::OnMouseButtonDown(const MouseButtonInfo& info) {
  if (IsMouseOverUI() || info.index != 0) return;
  tapPerformed = false;
  allowDrag = true;
  isTouchingBall = true;
  // Both positions start at the press, so the first drag event measures only the movement since
  // then and not a jump from the previous drag.
  prevPosition = info.position;
  currentPosition = info.position;
  dragStartTime = engine::Time::GameTime();
  CopyMainCamera();
}

void GameInputProcessor::OnMouseButtonDrag(const MouseButtonInfo& info) {
  if (CurrentDragTime() > dragTimeLimit) {
    allowDrag = false;
    return;
  }
  if (allowDrag && info.index == 0) Process(UnifiedInputInfo::fromMouseInfo(info));
}

void GameInputProcessor::OnMouseButtonUp(const MouseButtonInfo& info) {
  if (info.index != 0) return;
  if (allowDrag) Process(UnifiedInputInfo::fromMouseInfo(info));
  allowDrag = false;
  isTouchingBall = false;
}

void GameInputProcessor::OnMouseButtonTap(const MouseButtonInfo& info) {
  if (allowDrag && info.index == 0) tapPerformed = true;
}

void GameInputProcessor::OnKeyStay(KeyCode key) {
  // With the previous position at zero, the emulated position becomes the whole step: each event
  // adds 30 sideways or 10 up or down, before Standardize. A held key has no press to freeze a
  // view at, so the camera copy is refreshed each time.
  prevPosition = Vector2(0, 0);
  currentPosition = Vector2(0, 0);
  CopyMainCamera();
  switch (key) {
    case KeyCode::UpArrow:
      keyboardEmulatedMousePosition = Vector2(0, 10);
      break;
    case KeyCode::DownArrow:
      keyboardEmulatedMousePosition = Vector2(0, -10);
      break;
    case KeyCode::RightArrow:
      keyboardEmulatedMousePosition = Vector2(30, 0);
      break;
    case KeyCode::LeftArrow:
      keyboardEmulatedMousePosition = Vector2(-30, 0);
      break;
    default:
      break;
  }
  Process(UnifiedInputInfo(0, keyboardEmulatedMousePosition));
}

// Replaces the sum instead of adding to it: the pad raises its direction every frame, so adding
// would pile up, and its zero on release clears the push. It also skips the scaling and limit in
// Standardize.
void GameInputProcessor::OnDPad(const Vector2& direction) { inputContainer = direction; }

void GameInputProcessor::Process(const UnifiedInputInfo& info) {
  currentPosition = info.position;
  const Vector2 step = currentPosition - prevPosition;
  prevPosition = currentPosition;
  AppendInput(Standardize(step));
}

// Scales the step, shortens it to the limit without turning it, then multiplies by 1.5. With a
// multiplier of 1 and a limit of 20, (30, 40) is 50 long, becomes (12, 16) and returns as (18,
// 24). The limit holds for each event, not for the sum in inputContainer.
Vector2 GameInputProcessor::Standardize(const Vector2& step) const {
  const float limit = UtilsOld::GetScreenTouchLimit(true, fps);
  Vector2 s = step * UtilsOld::GetScreenTouchMultiplier();
  if (SquaredLength(s) > limit * limit) s = s / std::sqrt(SquaredLength(s)) * limit;
  return s * 1.5f;
}

void GameInputProcessor::AppendInput(const Vector2& input) { inputContainer += input; }

// Spends the sum once: a second call before new input gets zero. A sum shorter than 1e-5 is not
// cleared. Without a camera the push comes out as zero and the sum is still cleared.
Vector3 GameInputProcessor::ConsumeVantuInput() {
  if (SquaredLength(inputContainer) < 1e-10f) return Vector3(0, 0, 0);
  Vector3 push = ScreenToWorld(inputContainer);
  inputContainer = Vector2(0, 0);
  return push;
}

float GameInputProcessor::CurrentDragTime() const {
  return engine::Time::GameTime() - dragStartTime;
}

bool GameInputProcessor::ConsumeTap() {
  // Read and cleared together, so one tap is reported to one caller only.
  const bool tapped = tapPerformed;
  tapPerformed = false;
  return tapped;
}

// The projection gives only the direction; the strength is the screen offset's length. If (3, 4)
// projects to (6, 1, 8), the level direction is (0.6, 0, 0.8) and the push (3, 0, 4). A projection
// with almost no level part gives zero instead of a division by nearly zero.
Vector3 GameInputProcessor::ScreenToWorld(const Vector2& offset) const {
  const Vector3 d = GetDirectionForTouchOffset(Vector3(offset.x, offset.y, 0));
  const float horizontal = std::sqrt(d.x * d.x + d.z * d.z);
  Vector3 direction(0, 0, 0);
  if (horizontal > 1e-5f) direction = Vector3(d.x / horizontal, 0, d.z / horizontal);
  return direction * std::sqrt(SquaredLength(offset));
}

// Casts a ray through the screen centre plus the offset onto a plane through the middle of the far
// clip plane, and returns where it lands relative to that middle. A zero offset lands on the
// middle itself.
Vector3 GameInputProcessor::GetDirectionForTouchOffset(const Vector3& touchOffset) const {
  const engine::Camera* camera = ProjectionCamera();
  if (!camera) return Vector3(0, 0, 0);
  const engine::Transform* view = camera->GetTransform();
  const Vector3 farPoint = view->TransformPoint(Vector3(0, 0, camera->farClipPlane));
  // Up, tilted back by the configured camera pitch: when the camera is pitched by just that angle
  // the two cancel and the plane is level in the world.
  const Vector3 level = view->TransformDirection(
      engine::Quat::Euler(-GameConfig::CAMERA_ANGLE_VERTICAL(), 0, 0) * engine::Vec3::UP);
  const engine::Plane plane(level, farPoint);
  const float halfWidth = static_cast<float>(engine::Screen::Width() / 2);
  const float halfHeight = static_cast<float>(engine::Screen::Height() / 2);
  // Offsets count from the screen centre: on a 1080 by 1920 screen, (0, 0) becomes the point (540,
  // 960).
  const engine::Ray ray =
      camera->ScreenPointToRay(Vector3(touchOffset.x + halfWidth, touchOffset.y + halfHeight, 0));
  float enter = 0;
  plane.Raycast(ray, enter);
  const Vector3 offset = ray.GetPoint(enter) - farPoint;
  // Met behind the camera: still the direction away from it.
  return enter < 0 ? -offset : offset;
}

bool GameInputProcessor::IsTouchOverUI(int32_t pointerId) {
  return PointerOverUI::IsOver(pointerId);
}

bool GameInputProcessor::IsMouseOverUI() { return PointerOverUI::IsOver(PointerOverUI::MOUSE); }

// Copies the lens settings and the world pose, but not the enabled state, so the copy stays off.
// Does nothing until both cameras exist.
void GameInputProcessor::CopyMainCamera() {
  engine::Camera* source = mainCamera.Get();
  engine::Camera* copy = copyCamera.Get();
  if (!source || !copy) return;
  copy->fieldOfView = source->fieldOfView;
  copy->nearClipPlane = source->nearClipPlane;
  copy->farClipPlane = source->farClipPlane;
  copy->orthographic = source->orthographic;
  copy->orthographicSize = source->orthographicSize;
  copy->rect = source->rect;
  copy->depth = source->depth;
  copy->cullingMask = source->cullingMask;
  copy->clearFlags = source->clearFlags;
  copy->backgroundColor = source->backgroundColor;
  copy->targetTexture = source->targetTexture;
  copy->colorGradingLut = source->colorGradingLut;
  copy->colorGradingContribution = source->colorGradingContribution;
  const engine::Transform* from = source->GetTransform();
  copy->GetTransform()->SetPositionAndRotation(from->GetPosition(), from->GetRotation());
}

// With a positive cameraShift the copy is moved to the pose that many frames back, or to the
// oldest kept: a shift of 3 with 2 poses uses index 1. Its lens settings are still those of the
// last CopyMainCamera.
engine::Camera* GameInputProcessor::ProjectionCamera() const {
  if (cameraShift > 0 && copyCamera && !camHistory.empty()) {
    const size_t back = std::min(static_cast<size_t>(cameraShift), camHistory.size() - 1);
    copyCamera->GetTransform()->SetPositionAndRotation(camHistory[back].position,
                                                       camHistory[back].rotation);
    return copyCamera.Get();
  }
  // With no shift the copy still has the pose of the press, so a swipe keeps its meaning while the
  // live camera turns. Otherwise the main camera is used, which may be null;
  // GetDirectionForTouchOffset checks for that.
  if (cameraShift <= 0 && useCopyCamera && copyCamera) return copyCamera.Get();
  return mainCamera.Get();
}

}  // namespace game

#pragma once

#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"
#include "engine/math/MathTypes.h"
#include "src/ball/input/UnifiedInputInfo.h"
#include "src/foundation/OrientedPoint.h"

namespace engine {
class Camera;
}

namespace game {

class DPadInput;
class KeyboardInput;
class MouseButtonInfo;
class MouseInput;
class TouchInfo;
class TouchInput;
class TrackpadTouchInput;

// Turns the player's finger (or mouse, arrow keys, on-screen pad) into the push the ball's
// actuator applies. One drag at a time: its steps are scaled to a device-independent size and
// summed into a pending 2D input, which the actuator takes in its physics step as a horizontal
// world vector pointing where the swipe points as seen through the game camera.
//
// The game camera is the camera operator's (`cameraOperatorCamera`); it must be there when the
// processor is created. A scene without an operator (a tool, a test of the input alone) projects
// through its main camera.
class GameInputProcessor : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "GameInputProcessor";

  engine::Ref<MouseInput> mouseInput;
  engine::Ref<TouchInput> touchInput;
  engine::Ref<TrackpadTouchInput> trackpadTouchInput;
  engine::Ref<KeyboardInput> keyboardInput;
  engine::Ref<DPadInput> dPadInput;
  engine::Ref<engine::Camera> mainCamera;
  // Disabled camera on an object of its own (made and destroyed with the processor), re-copied
  // from the main camera, pose included, at each press.
  engine::Ref<engine::Camera> copyCamera;
  bool tapPerformed = false;
  float fps = 60;
  engine::Vector2 prevPosition{0, 0};
  engine::Vector2 currentPosition{0, 0};
  // Pending input in scaled screen units: the sum of steps since the last consumption, or the
  // pad direction.
  engine::Vector2 inputContainer{0, 0};
  engine::Vector2 keyboardEmulatedMousePosition{0, 0};
  bool allowDrag = false;
  bool isTouchingBall = false;
  int32_t targetTouchIndex = -1;
  float dragStartTime = 0;
  static inline float dragTimeLimit = std::numeric_limits<float>::max();
  // Above 0: project through the camera pose of that many frames ago.
  static inline int32_t cameraShift = 0;
  // Main-camera poses, newest first; kept only while cameraShift is above 0.
  std::vector<OrientedPoint> camHistory;
  static inline bool useCopyCamera = false;

  // The camera operator's `theCamera`; none without an operator or its camera.
  static engine::Camera* cameraOperatorCamera();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

  void Init();
  void EnableInputs();
  void DisableInputs();
  // Disable, clear the tap mark, drop the pending input, enable.
  void ResetInputs();

  void OnTouchBegin(const TouchInfo& info);
  void OnTouchDrag(const TouchInfo& info);
  void OnTouchEnd(const TouchInfo& info);
  void OnTouchTap(const TouchInfo& info);
  void OnMouseButtonDown(const MouseButtonInfo& info);
  void OnMouseButtonDrag(const MouseButtonInfo& info);
  void OnMouseButtonUp(const MouseButtonInfo& info);
  void OnMouseButtonTap(const MouseButtonInfo& info);
  void OnKeyStay(engine::KeyCode key);
  void OnDPad(const engine::Vector2& direction);

  void Process(const UnifiedInputInfo& info);
  engine::Vector2 Standardize(const engine::Vector2& step) const;
  void AppendInput(const engine::Vector2& input);

  // The pending input as a world push (y = 0, as long as the pending input), then cleared. Zero,
  // with nothing changed, when nothing is pending.
  engine::Vector3 ConsumeVantuInput();
  engine::Vector2 GetCurrentInput() const { return inputContainer; }
  bool IsTouchingBall() const { return isTouchingBall; }
  // Game time since the current drag began.
  float CurrentDragTime() const;
  // The tap mark, cleared by reading it.
  bool ConsumeTap();

  engine::Vector3 ScreenToWorld(const engine::Vector2& offset) const;
  // From the point under the screen centre to the point under the offset, on the plane that
  // lies level when the camera looks down at the configured pitch.
  engine::Vector3 GetDirectionForTouchOffset(const engine::Vector3& touchOffset) const;
  static bool IsTouchOverUI(int32_t pointerId);
  static bool IsMouseOverUI();

 private:
  void CopyMainCamera();
  // The camera the projection goes through, placed where the camera shift asks.
  engine::Camera* ProjectionCamera() const;
};

}  // namespace game

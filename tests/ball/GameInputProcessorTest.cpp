// The input processor on real sources, driven by scripted frames of a running engine.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Cursor.h"
#include "engine/input/Screen.h"
#include "engine/math/Quat.h"
#include "engine/render/Camera.h"
#include "src/ball/input/DPadInput.h"
#include "src/ball/input/GameInputProcessor.h"
#include "src/ball/input/InputConfig.h"
#include "src/ball/input/MouseButtonInfo.h"
#include "src/ball/input/PointerOverUI.h"
#include "src/ball/input/TouchInfo.h"
#include "src/ball/input/TrackpadTouchInput.h"
#include "src/ball/input/UtilsOld.h"
#include "src/foundation/GameConfig.h"
#include "tests/ball/BallScene.h"
#include "tests/ball/ScriptedInput.h"

namespace game {
namespace {

using engine::InputEventType;
using engine::KeyCode;
using engine::Vector2;
using engine::Vector3;
using testing::Key;
using testing::Mouse;
using testing::Play;
using testing::Touch;

// 1280x720 without a density: reference pixels are 750/720 screen pixels, and every step is
// then multiplied by 1.5.
constexpr float SCALE = 750.0f / 720.0f * 1.5f;

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

void ExpectNear(const Vector2& actual, const Vector2& expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// The fixture gives each test a fresh engine, a tagged camera and a 1280x720 screen. The processor
// is left for the test to build, because the input switches in InputConfig and GameConfig have to
// be set before the component is added.
class GameInputProcessorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Screen::SetSize(1280, 720);
    // With a density of 0 the step scaling falls back to the screen height, which is what SCALE
    // assumes.
    engine::Screen::SetDpi(0);
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    // The tag has to be on the camera before Build, since that is when the processor looks for its
    // game camera; MissingCameraIsReported shows the result without it.
    cameraObject->SetTag(std::string(engine::Camera::MAIN_CAMERA_TAG));
    camera = cameraObject->AddComponent<engine::Camera>();
    AimCamera(0);
  }

  // Everything reset here is static and would otherwise carry over into the next test, whatever
  // order the tests run in.
  void TearDown() override {
    // Tests install lambdas that capture their own locals by reference, and those locals are gone
    // by the time this runs, so the hook must be dropped.
    PointerOverUI::test = {};
    InputConfig::useKeyboardInput = false;
    InputConfig::useDPadInput = false;
    InputConfig::useTrackpadTouchInput = false;
    engine::Cursor::SetLockState(engine::CursorLockMode::None);
    engine::Cursor::SetVisible(true);
    GameConfig::INPUT_TYPE = 1;
    GameInputProcessor::cameraShift = 0;
    GameInputProcessor::useCopyCamera = false;
    // The button registered by the pad test is a local of the test body, so its pointer must not
    // stay in the registry.
    DPadInput::RegisterButton(nullptr, DPadInput::Direction::up);
    UtilsOld::screenTouchLimit = UtilsOld::SCREEN_TOUCH_LIMIT_UNKNOWN;
    engine::Screen::Reset();
  }

  // Behind and above the origin, looking down at the configured pitch.
  void AimCamera(float yaw) {
    // The offset of ten units back along the view is rotated first and raised by 5 afterwards, so
    // for every yaw the centre of the view passes through (0, 5, 0). Only the heading differs
    // between two calls.
    engine::Quaternion rotation = engine::Quat::Euler(GameConfig::CAMERA_ANGLE_VERTICAL(), yaw, 0);
    camera->GetTransform()->SetPositionAndRotation(rotation * Vector3(0, 0, -10) + Vector3(0, 5, 0),
                                                   rotation);
  }

  // The component sets itself up while it is being added: its sources can be checked straight
  // after this call, without running a frame.
  GameInputProcessor* Build() {
    processor = engine::GameObject::Create("Game")->AddComponent<GameInputProcessor>();
    return processor;
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.RunFrame();
  }

  // The engine owns the objects behind the two raw pointers below; the fixture never deletes them.
  engine::Engine engine;
  engine::Camera* camera = nullptr;
  GameInputProcessor* processor = nullptr;
};

// Steps add up between two reads. The finger goes from 640 to 650 to 680, so 10 + 30 = 40 pixels
// are pending, or 62.5 after scaling.
TEST_F(GameInputProcessorTest, TouchDragSumsScaledStepsUntilConsumed) {
  Build();
  // The first argument is the frame of the event, counted from the call to Play, so a later script
  // in the same test starts at 0 again.
  Play({Touch(0, InputEventType::TouchBegin, 0, 640, 360),
        Touch(1, InputEventType::TouchMove, 0, 650, 360),
        Touch(2, InputEventType::TouchMove, 0, 680, 360)});
  Frames(1);
  EXPECT_TRUE(processor->IsTouchingBall());
  EXPECT_EQ(processor->targetTouchIndex, 0);
  Frames(3);  // the last frame the finger rests: a zero step
  ExpectNear(processor->GetCurrentInput(), {40 * SCALE, 0});

  // Consuming turns the sum into a world vector and empties it, so a second call in a row must
  // return zero and no push is applied twice.
  ExpectNear(processor->ConsumeVantuInput(), {40 * SCALE, 0, 0});
  EXPECT_EQ(processor->GetCurrentInput(), Vector2(0, 0));
  EXPECT_EQ(processor->ConsumeVantuInput(), Vector3(0, 0, 0));
}

// A swipe becomes a level world vector of the same length as the screen offset, turned by the
// camera's heading. At yaw 90 the camera looks along +x, so an upward swipe of 100 gives (100, 0,
// 0) and one to the right gives (0, 0, -100).
TEST_F(GameInputProcessorTest, PushPointsWhereTheSwipePointsThroughTheCamera) {
  struct Case {
    float yaw;
    Vector2 offset;
    Vector3 direction;
  };
  // The sine and cosine of 45 degrees, about 0.7071, for the diagonal headings.
  const float s = std::sqrt(0.5f);
  const Case cases[] = {
      {0, {100, 0}, {1, 0, 0}},
      {0, {0, 100}, {0, 0, 1}},
      {0, {-50, 0}, {-1, 0, 0}},
      {0, {0, -80}, {0, 0, -1}},
      {90, {0, 100}, {1, 0, 0}},
      {90, {100, 0}, {0, 0, -1}},
      {180, {0, 100}, {0, 0, -1}},
      {-45, {0, 100}, {-s, 0, s}},
      {45, {100, 0}, {s, 0, -s}},
      // So high on the screen that the ray meets the level plane behind the camera.
      {0, {0, 350}, {0, 0, 1}},
  };
  Build();
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "yaw " << c.yaw << " offset " << c.offset.x << "," << c.offset.y);
    AimCamera(c.yaw);
    const float length = std::sqrt(c.offset.x * c.offset.x + c.offset.y * c.offset.y);
    // The tolerance grows with the swipe, so that it stays a relative one: 0.005 for the offset of
    // 50 and 0.035 for the one of 350.
    ExpectNear(processor->ScreenToWorld(c.offset), c.direction * length, length * 1e-4f);
  }
}

// The interface check decides at the begin of a touch and holds for its whole life. Asking again
// on each move would start a drag as soon as the finger leaves the button.
TEST_F(GameInputProcessorTest, TouchThatBeganOverTheInterfaceNeverMovesTheBall) {
  bool overInterface = true;
  // The flag is captured by reference, so that the answer can change between two frames of the
  // same touch.
  PointerOverUI::test = [&](int32_t pointerId) { return pointerId == 0 && overInterface; };
  Build();
  Play({Touch(0, InputEventType::TouchBegin, 0, 100, 100),
        Touch(1, InputEventType::TouchMove, 0, 300, 100),
        Touch(2, InputEventType::TouchMove, 0, 500, 200),
        Touch(3, InputEventType::TouchEnd, 0, 600, 200)});
  Frames(1);
  overInterface = false;  // the finger slid off the button
  Frames(4);
  EXPECT_EQ(processor->GetCurrentInput(), Vector2(0, 0));
  EXPECT_FALSE(processor->IsTouchingBall());
  // An index of -1 means that no finger is tracked.
  EXPECT_EQ(processor->targetTouchIndex, -1);
}

// One finger is tracked at a time, by its id. A finger that came down while another was tracked
// stays ignored even after the first one lifts; otherwise the ball would jump to a drag the player
// began for something else.
TEST_F(GameInputProcessorTest, SecondFingerIsIgnoredAndNeverTakesOver) {
  Build();
  Play({Touch(0, InputEventType::TouchBegin, 0, 100, 100),
        Touch(1, InputEventType::TouchBegin, 1, 500, 500),
        Touch(2, InputEventType::TouchMove, 1, 600, 500),
        Touch(3, InputEventType::TouchEnd, 0, 100, 100),
        Touch(4, InputEventType::TouchMove, 1, 700, 500),
        Touch(5, InputEventType::TouchBegin, 2, 200, 200),
        Touch(6, InputEventType::TouchMove, 2, 210, 200)});
  // Frames 0 to 2: finger 1 has moved by 100 pixels, yet nothing is pending because finger 0 is
  // tracked and rests.
  Frames(3);
  EXPECT_EQ(processor->targetTouchIndex, 0);
  EXPECT_TRUE(processor->IsTouchingBall());
  EXPECT_EQ(processor->GetCurrentInput(), Vector2(0, 0));
  Frames(2);  // the tracked finger lifts; the other one keeps moving
  EXPECT_FALSE(processor->IsTouchingBall());
  EXPECT_EQ(processor->targetTouchIndex, -1);
  EXPECT_EQ(processor->GetCurrentInput(), Vector2(0, 0));
  Frames(2);  // only a new touch starts a drag
  EXPECT_EQ(processor->targetTouchIndex, 2);
  // Only finger 2's step from 200 to 210 counts; the moves of finger 1 have left no trace in the
  // sum.
  ExpectNear(processor->GetCurrentInput(), {10 * SCALE, 0});
}

// A cancel releases the finger as an end does, but must not leave a tap behind.
TEST_F(GameInputProcessorTest, CancelledTouchEndsTheDragWithoutATap) {
  Build();
  Play({Touch(0, InputEventType::TouchBegin, 0, 100, 100, 20, 5),
        Touch(1, InputEventType::TouchMove, 0, 110, 100, 20, 5),
        Touch(2, InputEventType::TouchCancel, 0, 120, 100, 20, 5),
        Touch(3, InputEventType::TouchBegin, 1, 400, 400),
        Touch(4, InputEventType::TouchMove, 1, 400, 410)});
  Frames(3);
  EXPECT_FALSE(processor->IsTouchingBall());
  EXPECT_EQ(processor->targetTouchIndex, -1);
  EXPECT_FALSE(processor->tapPerformed);
  // The cancel's own position still counts: 10 pixels from the move and 10 more from 110 to 120.
  // The sum outlives the drag until it is consumed.
  ExpectNear(processor->GetCurrentInput(), {20 * SCALE, 0});
  Frames(2);  // the next finger is taken
  EXPECT_EQ(processor->targetTouchIndex, 1);
  // The new finger's 10 pixels upwards are added to the 20 still pending, while its jump from the
  // old position to (400, 400) is not.
  ExpectNear(processor->GetCurrentInput(), {20 * SCALE, 10 * SCALE});
}

// A tap is a touch that ends soon and close to where it began. The first touch lasts 2 frames and
// moves 2 pixels, which passes.
TEST_F(GameInputProcessorTest, ShortStillTouchMarksATap) {
  Build();
  Play({Touch(0, InputEventType::TouchBegin, 0, 100, 100, 4, 1),
        Touch(2, InputEventType::TouchEnd, 0, 102, 100, 4, 1),
        Touch(3, InputEventType::TouchBegin, 0, 100, 100, 4, 1),
        Touch(15, InputEventType::TouchEnd, 0, 100, 100, 4, 1)});
  Frames(3);
  // The tap is a flag that reading clears, so it is answered once.
  EXPECT_TRUE(processor->ConsumeTap());
  EXPECT_FALSE(processor->ConsumeTap());
  // These are frames 3 to 15 of the script, the whole of the second touch.
  Frames(13);  // held 12 frames: too long for a tap
  EXPECT_FALSE(processor->tapPerformed);
}

// Standardize first scales the step to the reference screen, then cuts its length to the limit,
// then multiplies by 1.5. The order shows in the step of 2000 pixels: 2000 * 750 / 720 = 2083, cut
// to 1000, times 1.5 is 1500. Cutting before scaling would give 1562.5.
TEST_F(GameInputProcessorTest, StepsAreScaledByDensityAndCutToTheLimit) {
  struct Case {
    int height;
    float dpi;
    Vector2 step;
    Vector2 expected;
  };
  const float fallback = 750.0f / 720.0f;
  // The cut works on the length and keeps the direction: (120, 160) is 200 long, so it shrinks by
  // 150 / 200 to (90, 120). For twice the density, 100 pixels become 50 and end at 75, well below
  // any cut.
  const Case cases[] = {
      // Density unknown or implausible: by height, with the loose limit.
      {720, 0, {10, 0}, {10 * fallback * 1.5f, 0}},
      {720, 100, {0, -10}, {0, -10 * fallback * 1.5f}},
      {720, 1500, {10, 0}, {10 * fallback * 1.5f, 0}},
      {720, 0, {2000, 0}, {1500, 0}},
      // The reference screen: one to one, steps cut to 150.
      {750, 326, {10, 0}, {15, 0}},
      {750, 326, {0, 200}, {0, 225}},
      {750, 326, {120, 160}, {90 * 1.5f, 120 * 1.5f}},
      // Twice the density halves the step; a tall screen cuts at 75.
      {750, 652, {100, 0}, {75, 0}},
      {2000, 326, {100, 0}, {112.5f, 0}},
  };
  Build();
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.height << " px at " << c.dpi << " dpi");
    // The processor is built once and the screen changes under it, so Standardize has to read size
    // and density on each call.
    engine::Screen::SetSize(1280, c.height);
    engine::Screen::SetDpi(c.dpi);
    ExpectNear(processor->Standardize(c.step), c.expected);
  }
}

// The cut applies to the step of a single frame and not to the sum. Steps of 200, 200 and 50
// pixels become 150, 150 and 50, then 225, 225 and 75 after the factor of 1.5, which makes 525.
TEST_F(GameInputProcessorTest, LongStepsAreCutEachButAddUpWithoutOverallCap) {
  // This is the reference screen, where a pixel counts as one and a step is cut at 150.
  engine::Screen::SetSize(1000, 750);
  engine::Screen::SetDpi(326);
  Build();
  Play({Touch(0, InputEventType::TouchBegin, 0, 0, 100),
        Touch(1, InputEventType::TouchMove, 0, 200, 100),
        Touch(2, InputEventType::TouchMove, 0, 400, 100),
        Touch(3, InputEventType::TouchMove, 0, 450, 100)});
  Frames(4);
  ExpectNear(processor->GetCurrentInput(), {225 + 225 + 75, 0});
}

// Three rounds on one processor: the other buttons, the left button pressed over the interface,
// and a plain left drag. The sum must still be zero after the first two, or the last expectation
// would include their steps.
TEST_F(GameInputProcessorTest, LeftMouseButtonDragsOthersAndOverInterfaceDoNot) {
  bool overInterface = false;
  PointerOverUI::test = [&](int32_t pointerId) {
    // The mouse asks the interface check under its own pointer id, apart from the ids of fingers.
    return pointerId == PointerOverUI::MOUSE && overInterface;
  };
  Build();
  Play({Mouse(0, InputEventType::MouseDown, 1, 100, 100),
        Mouse(1, InputEventType::MouseMove, 0, 150, 100),
        Mouse(2, InputEventType::MouseUp, 1, 160, 100),
        Mouse(3, InputEventType::MouseDown, 2, 160, 100),
        Mouse(4, InputEventType::MouseMove, 0, 200, 100),
        Mouse(5, InputEventType::MouseUp, 2, 200, 100)});
  Frames(6);
  EXPECT_EQ(processor->GetCurrentInput(), Vector2(0, 0));
  EXPECT_FALSE(processor->IsTouchingBall());

  overInterface = true;
  Play({Mouse(0, InputEventType::MouseDown, 0, 100, 100),
        Mouse(1, InputEventType::MouseMove, 0, 150, 100),
        Mouse(2, InputEventType::MouseUp, 0, 160, 100)});
  Frames(3);
  EXPECT_EQ(processor->GetCurrentInput(), Vector2(0, 0));

  overInterface = false;
  // The press frame drags by zero, the release frame raises no drag but its position counts.
  Play({Mouse(0, InputEventType::MouseDown, 0, 100, 100),
        Mouse(1, InputEventType::MouseMove, 0, 130, 100),
        Mouse(2, InputEventType::MouseUp, 0, 140, 90)});
  Frames(2);
  EXPECT_TRUE(processor->IsTouchingBall());
  Frames(1);
  EXPECT_FALSE(processor->IsTouchingBall());
  // Across, 30 pixels come from the move and 10 from the release; down, the release adds 10, which
  // is negative because screen y grows upwards.
  ExpectNear(processor->GetCurrentInput(), {40 * SCALE, -10 * SCALE});
}

// The handlers are called directly, without frames. A left press while a finger is tracked moves
// the last known position to the pointer, and the tracked index stays 0.
TEST_F(GameInputProcessorTest, LeftPressDuringATrackedTouchRestartsFromThePointer) {
  Build();
  processor->OnTouchBegin(TouchInfo(0, {100, 100}, engine::TouchPhase::Began));
  processor->OnTouchDrag(TouchInfo(0, {120, 100}, engine::TouchPhase::Moved));
  processor->OnMouseButtonDown(MouseButtonInfo(0, {500, 500}, {0, 0}));
  processor->OnMouseButtonDrag(MouseButtonInfo(0, {510, 500}, {10, 0}));
  EXPECT_EQ(processor->targetTouchIndex, 0);
  // 20 pixels from the finger and 10 from the mouse. Without the new starting point the first
  // mouse drag would be measured from (120, 100) and add a jump of 390 by 400 pixels.
  ExpectNear(processor->GetCurrentInput(), {30 * SCALE, 0});
}

// A held key adds its offset once in each frame it is down. The arrow goes down in frame 0 and up
// in frame 3, so frames 0, 1 and 2 count: 3 * 10 pixels.
TEST_F(GameInputProcessorTest, HeldArrowKeysPushByFixedOffsetsEveryFrame) {
  InputConfig::useKeyboardInput = true;
  Build();
  Play({Key(0, InputEventType::KeyDown, KeyCode::UpArrow),
        Key(3, InputEventType::KeyUp, KeyCode::UpArrow)});
  Frames(4);
  ExpectNear(processor->GetCurrentInput(), {0, 3 * 10 * SCALE});
  // Keys add input without starting a drag.
  EXPECT_FALSE(processor->IsTouchingBall());
  ExpectNear(processor->ConsumeVantuInput(), {0, 0, 30 * SCALE});

  // Reset re-enables the sources; the arrows must still count once per frame.
  processor->ResetInputs();
  // Two resets in a row would show sources that subscribe again without letting go first.
  processor->ResetInputs();
  Play({Key(0, InputEventType::KeyDown, KeyCode::LeftArrow),
        Key(1, InputEventType::KeyUp, KeyCode::LeftArrow)});
  Frames(2);
  // The key is down for one frame, and the sideways offset is 30 pixels where the upward one is
  // 10. A doubled subscription would give a multiple of 30.
  ExpectNear(processor->GetCurrentInput(), {-30 * SCALE, 0});
}

// Without the switch the keyboard source isn't made at all, so a held key has nobody to report to.
TEST_F(GameInputProcessorTest, KeyboardStaysOffByDefault) {
  Build();
  EXPECT_FALSE(processor->keyboardInput);
  Play({Key(0, InputEventType::KeyDown, KeyCode::UpArrow)});
  Frames(3);
  EXPECT_EQ(processor->GetCurrentInput(), Vector2(0, 0));
}

// The trackpad source raises the same touch events as the screen, fired here by hand. The drag
// adds 20 pixels and the end another 10, and the tap flag survives the end that follows it.
TEST_F(GameInputProcessorTest, TrackpadFeedsTheTouchPath) {
  InputConfig::useTrackpadTouchInput = true;
  Build();
  TrackpadTouchInput* trackpad = processor->trackpadTouchInput.Get();
  ASSERT_NE(trackpad, nullptr);
  EXPECT_EQ(trackpad->tapMaxFrameDuration, 10);
  trackpad->FireTouchBegin(TouchInfo(3, {100, 100}, engine::TouchPhase::Began));
  trackpad->FireTouchDrag(TouchInfo(3, {100, 120}, engine::TouchPhase::Moved));
  trackpad->FireTouchTap(TouchInfo(3, {100, 120}, engine::TouchPhase::Ended));
  trackpad->FireTouchEnd(TouchInfo(3, {100, 130}, engine::TouchPhase::Ended));
  EXPECT_TRUE(processor->ConsumeTap());
  EXPECT_FALSE(processor->IsTouchingBall());
  ExpectNear(processor->GetCurrentInput(), {0, 30 * SCALE});

  Frames(1);  // trackpad play keeps the system cursor out of the way
  EXPECT_EQ(engine::Cursor::LockState(), engine::CursorLockMode::Locked);
  EXPECT_FALSE(engine::Cursor::Visible());
}

// A pad button that counts as held in each frame.
class PressedButton : public DPadInput::DPadButton {
 public:
  bool IsPressed() const override { return true; }
};

// The pad writes its direction into the container instead of adding to it, and without the pixel
// scaling. After three frames the value is (0, 1); adding would have made it (0, 3).
TEST_F(GameInputProcessorTest, PadDirectionReplacesThePendingInputEachFrame) {
  GameConfig::INPUT_TYPE = 2;
  InputConfig::useDPadInput = true;
  PressedButton up;
  DPadInput::RegisterButton(&up, DPadInput::Direction::up);
  Build();
  // With this input type the touch source isn't made, so that it can't write to the same
  // container.
  EXPECT_FALSE(processor->touchInput);
  Frames(3);
  EXPECT_EQ(processor->GetCurrentInput(), Vector2(0, 1));
}

// A sum as tiny as a millionth counts as nothing pending: the call returns zero early and doesn't
// touch the container.
TEST_F(GameInputProcessorTest, NothingPendingLeavesTheContainerAlone) {
  Build();
  processor->inputContainer = Vector2(1e-6f, 0);
  EXPECT_EQ(processor->ConsumeVantuInput(), Vector3(0, 0, 0));
  EXPECT_EQ(processor->inputContainer, Vector2(1e-6f, 0));
}

// While disabled the processor takes no events, and enabling it again doesn't recover what it
// missed.
TEST_F(GameInputProcessorTest, DisabledProcessorHearsNothing) {
  Build();
  processor->SetEnabled(false);
  Play({Touch(0, InputEventType::TouchBegin, 0, 100, 100),
        Touch(1, InputEventType::TouchMove, 0, 200, 100)});
  Frames(2);
  EXPECT_EQ(processor->GetCurrentInput(), Vector2(0, 0));
  processor->SetEnabled(true);
  Play({Touch(0, InputEventType::TouchMove, 0, 210, 100)});
  Frames(1);
  // The begin went unheard, so this finger is not tracked.
  EXPECT_EQ(processor->GetCurrentInput(), Vector2(0, 0));
}

// With the copy camera, a swipe is projected through the pose the camera had at the press, so a
// camera that turns during the drag doesn't bend its direction.
TEST_F(GameInputProcessorTest, CopyCameraHoldsThePoseOfThePress) {
  GameInputProcessor::useCopyCamera = true;
  Build();
  Play({Touch(0, InputEventType::TouchBegin, 0, 100, 100)});
  Frames(1);
  AimCamera(90);  // the camera turns after the press
  // The copy still has yaw 0, so up is +z; the live camera at yaw 90 would give +x, as the next
  // check shows. ScreenToWorld applies no pixel scale, so the length stays 10.
  ExpectNear(processor->ScreenToWorld({0, 10}), {0, 0, 10});
  GameInputProcessor::useCopyCamera = false;
  ExpectNear(processor->ScreenToWorld({0, 10}), {10, 0, 0});

  // The copy's object goes with the processor.
  ASSERT_NE(engine::GameObject::Find("GameInputProcessor CopyCamera"), nullptr);
  // The copy is an object of its own that has to be removed along with the processor, which the
  // frame below completes. From here on the processor pointer is dangling and must not be used.
  engine::DestroyImmediate(processor->GetGameObject());
  Frames(1);
  EXPECT_EQ(engine::GameObject::Find("GameInputProcessor CopyCamera"), nullptr);
}

// One pose is recorded per frame, and the shift says how many frames back to look. Through the
// live camera, at yaw 180, the same swipe would point to -z.
TEST_F(GameInputProcessorTest, CameraShiftProjectsThroughAnEarlierPose) {
  GameInputProcessor::cameraShift = 2;
  Build();
  const float yaws[] = {0, 90, 180};
  for (float yaw : yaws) {
    AimCamera(yaw);
    Frames(1);
  }
  // Recorded 0, 90, 180: two frames before the newest is the pose at yaw 0.
  ExpectNear(processor->ScreenToWorld({0, 10}), {0, 0, 10});
}

// Without a tagged camera the processor logs an error while it is built, so the capture has to be
// in place first. Projections then give zero.
TEST_F(GameInputProcessorTest, MissingCameraIsReported) {
  camera->GetGameObject()->SetTag("Untagged");
  engine::LogCapture log;
  Build();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no game camera"));
  EXPECT_EQ(processor->ScreenToWorld({10, 0}), Vector3(0, 0, 0));
}

// The whole path on the real ball: finger, sources, processor, actuator, body.
class SwipeOnBall : public testing::BallScene {
 protected:
  void SetUp() override {
    Floor();
    MakeBall({0, 0.5f, 0});
    Settle();
  }
  void TearDown() override { PointerOverUI::test = {}; }

  // An upward drag of 8 pixels a frame, and to the side by `side` pixels a frame.
  void Drag(float side) {
    Play({Touch(0, InputEventType::TouchBegin, 0, 640, 100)});
    Step(1);
    for (int i = 1; i <= 40; ++i) {
      Play({Touch(0, InputEventType::TouchMove, 0, 640 + side * i, 100 + 8.0f * i)});
      Step(1);
    }
    Play({Touch(0, InputEventType::TouchEnd, 0, 640 + side * 40, 420)});
    // Extra steps for the ball to roll on after the finger has lifted.
    Step(20);
  }
};

TEST_F(SwipeOnBall, SwipeRollsTheBallWhereItPointsThroughTheCamera) {
  Drag(0);
  EXPECT_GT(target->position.z, 1);
  EXPECT_NEAR(target->position.x, 0, 0.05f);
  const float forward = target->position.z;
  // The finger starts again at (640, 100). That jump back isn't a step, as it falls between two
  // touches, so the ball gains both sideways and forward distance.
  Drag(8);
  EXPECT_GT(target->position.x, 0.5f);
  EXPECT_GT(target->position.z, forward);
}

// The interface check claims every pointer, so the same kind of drag that rolls the ball above
// must leave it in place.
TEST_F(SwipeOnBall, SwipeStartedOverTheInterfaceLeavesTheBallAlone) {
  PointerOverUI::test = [](int32_t) { return true; };
  const Vector3 start = target->position;
  Drag(4);
  EXPECT_NEAR(target->position.x, start.x, 1e-3f);
  EXPECT_NEAR(target->position.z, start.z, 1e-3f);
}

}  // namespace
}  // namespace game

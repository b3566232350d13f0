// The start-up controller: the frames it waits, the frame it builds the machine on, and the
// start scene that carries it (its trace with the game's states is in tests/states).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Time.h"
#include "src/foundation/BaseState.h"
#include "src/foundation/Layers.h"
#include "src/foundation/MainController.h"
#include "src/foundation/StartScene.h"
#include "src/foundation/StateMachine.h"

namespace game {
namespace {

// What FirstState reports back to a test: the frame numbers of its Enter and Update calls, and how
// many times it was constructed, which shows whether createStates has run.
struct Frames {
  std::vector<uint64_t> enters;
  std::vector<uint64_t> updates;
  int constructed = 0;
};

// Keeps only a reference, so the Frames passed in must still exist at any Enter or Update call.
// The shared data pointer goes to the base as null.
class FirstState : public BaseState {
 public:
  FirstState(StateMachine& machine, Frames& frames) : BaseState(machine, nullptr), frames(frames) {
    ++frames.constructed;
  }
  void Enter() override { frames.enters.push_back(engine::Time::FrameCount()); }
  void Update() override { frames.updates.push_back(engine::Time::FrameCount()); }

 private:
  Frames& frames;
};

// Inherits the base constructor and records nothing, so it never adds to the constructed count. It
// gives ChangeState a second type to switch to.
class SecondState : public BaseState {
 public:
  using BaseState::BaseState;
};

// With createShared null the controller ends up with no shared data. The lambda runs later, in the
// initialising frame, and holds frames by reference, so the caller's Frames must still be alive
// then. FirstState is pushed first, which makes it the state the machine enters.
MainController::Setup SetupWith(Frames& frames) {
  return {.createShared = nullptr, .createStates = [&frames](StateMachine& machine, SharedData*) {
            std::vector<std::unique_ptr<IState>> states;
            states.push_back(std::make_unique<FirstState>(machine, frames));
            states.push_back(std::make_unique<SecondState>(machine, nullptr));
            return states;
          }};
}

TEST(MainController, InitialisesOnTheFrameAfterItsWait) {
  struct Case {
    int32_t wait;
    uint64_t initFrame;
  };
  // A fresh engine in each pass restarts the frame count, so the expected numbers are absolute: a
  // wait of 6 lets frames 1 to 6 pass and initialises in frame 7, and a wait of 0 still needs
  // frame 1.
  for (Case c : {Case{6, 7}, Case{0, 1}, Case{2, 3}}) {
    SCOPED_TRACE("wait " + std::to_string(c.wait));
    engine::Engine engine;
    Frames frames;
    auto* controller = engine::GameObject::Create("MainController")->AddComponent<MainController>();
    controller->waitFramesBeforeInit = c.wait;
    controller->SetSetup(SetupWith(frames));
    // Runs initFrame - 1 frames, which stops just short of initialisation: six frames for a wait
    // of 6.
    for (uint64_t frame = 1; frame < c.initFrame; ++frame) engine.RunFrame();
    EXPECT_FALSE(controller->IsInitialized());
    EXPECT_EQ(controller->GetStateMachine(), nullptr);
    EXPECT_EQ(frames.constructed, 0);

    engine.RunFrame();
    ASSERT_TRUE(controller->IsInitialized());
    EXPECT_EQ(frames.constructed, 1);
    EXPECT_EQ(frames.enters, (std::vector<uint64_t>{c.initFrame}));
    // Never updated in the frame the machine was built.
    EXPECT_TRUE(frames.updates.empty());

    engine.RunFrame();
    engine.RunFrame();
    // Two more frames give two updates, in frames 8 and 9 for a wait of 6.
    EXPECT_EQ(frames.updates, (std::vector<uint64_t>{c.initFrame + 1, c.initFrame + 2}));
  }
}

TEST(MainController, RegistersEveryStateAndEntersTheFirst) {
  engine::Engine engine;
  Frames frames;
  auto* controller = engine::GameObject::Create("MainController")->AddComponent<MainController>();
  controller->waitFramesBeforeInit = 0;
  controller->SetSetup(SetupWith(frames));
  engine.RunFrame();
  StateMachine* machine = controller->GetStateMachine();
  ASSERT_NE(machine, nullptr);
  EXPECT_EQ(StateMachine::ClassName(*machine->CurrentState()), "FirstState");
  EXPECT_EQ(controller->GetShared(), nullptr);
  // No frame runs between the change and the check, so the switch has to take effect inside the
  // call. It also shows that the second state was registered, because the change finds it by type.
  machine->ChangeState<SecondState>();
  EXPECT_EQ(StateMachine::ClassName(*machine->PreviousState()), "FirstState");
}

// SetSetup is not called here. Three frames yield a single error, so initialisation is not tried
// again after it has failed to find states, and the machine exists without a current state.
TEST(MainController, WithoutStatesLogsAndKeepsRunning) {
  engine::Engine engine;
  engine::LogCapture log;
  auto* controller = engine::GameObject::Create("MainController")->AddComponent<MainController>();
  controller->waitFramesBeforeInit = 0;
  for (int i = 0; i < 3; ++i) engine.RunFrame();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no game states"));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
  ASSERT_NE(controller->GetStateMachine(), nullptr);
  EXPECT_EQ(controller->GetStateMachine()->CurrentState(), nullptr);
}

TEST(StartScene, NamesTheLayersAndCarriesTheController) {
  engine::Engine engine;
  MainController* controller = StartScene::Build(engine.GetLiveScene());
  EXPECT_EQ(controller->GetGameObject()->GetName(), "MainController");
  EXPECT_EQ(engine::LayerMask::NameToLayer("VantuSphere"), Layers::VantuSphere);
  // Build only places the controller; no frame has run, so its wait cannot have ended.
  EXPECT_FALSE(controller->IsInitialized());
  // The layer names are set and read through static calls, so the test resets them itself rather
  // than leave them to later tests.
  engine::LayerMask::ResetNames();
}

}  // namespace
}  // namespace game

#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/platform/PerformanceTuningService.h"
#include "engine/platform/PlatformServices.h"
#include "engine/resources/Resources.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "src/ball/BallTemplates.h"
#include "src/economy/SeasonDetails.h"
#include "src/economy/SessionManager.h"
#include "src/foundation/ILoadable.h"
#include "src/foundation/Localization.h"
#include "src/foundation/MainController.h"
#include "src/foundation/SharedData.h"
#include "src/foundation/Single.h"
#include "src/foundation/StartScene.h"
#include "src/foundation/StateMachine.h"
#include "src/services/HalvaneController.h"
#include "src/states/LoadingHooks.h"
#include "src/states/StateLoading.h"
#include "src/states/StateMenu.h"
#include "src/ui/RewardedAdButton.h"
#include "tests/services/ServicesFixture.h"
#include "tests/services/upper/AdsFixture.h"
#include "tests/support/TempFolder.h"

namespace game::testing {

// Records every call in order as one line: "StartLoadingGroup FirstRun -> 1",
// "StartLoadingEvent ColdStart 3 -> 2" (the annotation's loading type), "StopLoadingEvent 2".
class RecordingTuning : public engine::PerformanceTuningService {
 public:
  int Start() override { return RESULT_OK; }
  uint64_t StartLoadingGroup(const engine::LoadingMetadata& metadata) override {
    const uint64_t handle = next++;
    calls.push_back("StartLoadingGroup " + State(metadata) + " -> " + std::to_string(handle));
    return handle;
  }
  int StopLoadingGroup(uint64_t handle) override {
    calls.push_back("StopLoadingGroup " + std::to_string(handle));
    return RESULT_OK;
  }
  uint64_t StartLoadingEvent(const engine::LoadingMetadata& metadata,
                             const std::string& annotation) override {
    const uint64_t handle = next++;
    const auto type = nlohmann::json::parse(annotation, nullptr, false)["loadingType"];
    calls.push_back("StartLoadingEvent " + State(metadata) + " " +
                    (type.is_number() ? std::to_string(type.get<int>()) : annotation) + " -> " +
                    std::to_string(handle));
    return handle;
  }
  int StopLoadingEvent(uint64_t handle) override {
    calls.push_back("StopLoadingEvent " + std::to_string(handle));
    return RESULT_OK;
  }
  int SetCurrentAnnotation(const std::string&) override { return RESULT_OK; }

  std::vector<std::string> calls;

 private:
  static std::string State(const engine::LoadingMetadata& metadata) {
    const char* state = metadata.state == engine::LoadingState::FirstRun    ? "FirstRun"
                        : metadata.state == engine::LoadingState::ColdStart ? "ColdStart"
                                                                            : "Other";
    return metadata.source == engine::LoadingSource::DeviceStorage ? state : "NotFromStorage";
  }
  uint64_t next = 1;
};

// Something that finishes loading when the test says so.
class FakeLoadable : public ILoadable {
 public:
  engine::EventToken AddOnLoaded(std::function<void()> handler) override {
    return loaded.Add(std::move(handler));
  }
  bool RemoveOnLoaded(engine::EventToken token) override { return loaded.Remove(token); }
  void FinishLoading() { loaded.Raise(); }
  size_t Listeners() const { return loaded.Count(); }

 private:
  engine::Event<> loaded;
};

// One launch of the game's start-up after another over one store: an engine on its 1/60 s
// clock, the publisher's SDK ready only when the test says, performance tuning recorded, the
// clock of the calendar at a day without a season, and the start scene's controller with the
// loading and menu states over hooks the test shapes.
class StartupFixture : public ::testing::Test {
 protected:
  // 2026-03-10 12:00 UTC: no season is open, so the economy takes nothing back.
  static constexpr int64_t NOW_TICKS = 639087408000000000LL;

  void SetUp() override {
    engine::DataFolder::Set(folder.Path());
    engine::WallClock::SetSource([] { return NOW_TICKS; });
    ResetStatics();
    engine::Resources::RegisterComponent<Localization>();
    // The hub's "Prefabs/Game" and the ball views' parts, which steps 8 and 12 load.
    BallTemplates::Register();
    // The consent step's analytics controller listens to the ad manager, whose cover overlay
    // loads from its template.
    RegisterCoverComponents();
    ASSERT_TRUE(engine::Prefs::Open(folder.Path() / "prefs.db"));
  }

  void TearDown() override {
    engine.reset();
    ResetStatics();
    engine::Resources::ClearCache();
    engine::Prefs::Close();
    engine::DataFolder::Reset();
    engine::WallClock::Reset();
  }

  static void ResetStatics() {
    Singles::ResetForTests();
    RewardedAdButton::rewardedAdTicketAvailable = false;
  }

  // A fresh engine whose start scene holds the main controller (with the publisher's
  // controller unless told otherwise). What earlier launches stored stays in the store.
  void Launch(LoadingHooks launchHooks = {}, bool withPublisher = true) {
    StartEngine();
    controller = StartScene::Build(engine->GetLiveScene());
    hooks = std::move(launchHooks);
    controller->SetSetup({
        .createShared = [] { return std::make_shared<SharedData>(); },
        .createStates =
            [this](StateMachine& machine, SharedData* shared) {
              std::vector<std::unique_ptr<IState>> states;
              states.push_back(std::make_unique<StateLoading>(machine, shared, hooks));
              states.push_back(std::make_unique<StateMenu>(machine, shared));
              return states;
            },
    });
    if (withPublisher) {
      engine::GameObject::Create("HalvaneController")->AddComponent<HalvaneController>();
    }
  }

  // A fresh engine with the fake publisher and the recording performance tuning, and an empty
  // scene.
  void StartEngine() {
    engine.reset();
    Singles::ResetForTests();
    engine.emplace();
    auto& services = engine->GetOrAddSystem<engine::PlatformServices>();
    auto ownedPublisher = std::make_unique<FakePublisher>();
    ownedPublisher->ready = false;
    publisher = ownedPublisher.get();
    services.SetPublisher(std::move(ownedPublisher));
    auto ownedTuning = std::make_unique<RecordingTuning>();
    tuning = ownedTuning.get();
    services.SetPerformanceTuning(std::move(ownedTuning));
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine->RunFrame();
  }
  // Runs frames until the condition holds; false after the given number of frames.
  bool RunUntil(const std::function<bool()>& condition, int maxFrames = 2000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (condition()) return true;
      engine->RunFrame();
    }
    return condition();
  }

  void PublisherReady() {
    publisher->ready = true;
    publisher->OnReady.Raise();
  }

  StateMachine* Machine() const { return controller->GetStateMachine(); }
  StateLoading* Loading() const {
    return Machine() ? Machine()->FindState<StateLoading>() : nullptr;
  }
  SharedData* Shared() const { return controller->GetShared(); }
  bool InMenu() const {
    return Machine() && Machine()->CurrentState() == Machine()->FindState<StateMenu>();
  }
  uint64_t Frame() const { return engine::Time::FrameCount(); }

  // Launches, makes the SDK ready as soon as it is asked and runs to the menu.
  void StartToMenu(LoadingHooks launchHooks = {}) {
    Launch(std::move(launchHooks));
    ASSERT_TRUE(RunUntil([this] { return publisher->initializations > 0; }));
    PublisherReady();
    ASSERT_TRUE(RunUntil([this] { return InMenu(); }));
  }

  engine::testing::TempFolder folder;
  std::optional<engine::Engine> engine;
  MainController* controller = nullptr;
  FakePublisher* publisher = nullptr;
  RecordingTuning* tuning = nullptr;
  LoadingHooks hooks;
};

}  // namespace game::testing

#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/core/DeterministicFrameClock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TimeSpan.h"
#include "engine/core/WallClock.h"
#include "engine/math/Random.h"
#include "engine/storage/Prefs.h"
#include "src/economy/SeasonDetails.h"
#include "src/economy/SessionManager.h"
#include "tests/economy/SaveDataFixture.h"

namespace game {

// A real engine on a 1/60 s frame clock, a fake UTC clock and a fresh store, with the session's
// static state cleared before and after each test.
class SessionFixture : public SaveDataFixture {
 protected:
  static constexpr double FRAME = 1.0 / 60.0;
  // 2026-03-10 12:00 UTC: outside every shipped season.
  static constexpr int64_t START_TICKS = 639087408000000000LL;

  void SetUp() override {
    SaveDataFixture::SetUp();
    randomBefore = engine::Random::GetState();
    engine::WallClock::SetSource([this] { return utcTicks; });
    StartEngine();
  }

  void TearDown() override {
    engine.reset();
    engine::Random::SetState(randomBefore);
    SaveDataFixture::TearDown();
  }

  void StartEngine() {
    auto frameClock = std::make_unique<engine::DeterministicFrameClock>(FRAME);
    clock = frameClock.get();
    engine.emplace(std::move(frameClock));
  }

  // The next launch: this run's engine and session are gone, and so is whatever the store was
  // not flushed with.
  void Relaunch() {
    engine.reset();
    engine::Prefs::Close();
    ASSERT_TRUE(engine::Prefs::Open(StorePath()));
    Singles::ResetForTests();
    StartEngine();
  }

  SessionManager* CreateSessionManager() {
    return engine::GameObject::Create("SessionManager")->AddComponent<SessionManager>();
  }

  void Play(int frames) {
    for (int i = 0; i < frames; ++i) engine->RunFrame();
  }

  void AdvanceUtc(double seconds) {
    utcTicks += static_cast<int64_t>(seconds * engine::TimeSpan::TICKS_PER_SECOND);
  }

  // The application goes to the background, stays there for the given real and wall-clock
  // seconds in one frame, and comes back.
  void GoToBackground() { engine->SetApplicationPaused(true); }
  void StayAway(double seconds) {
    clock->SetStep(seconds);
    AdvanceUtc(seconds);
    engine->RunFrame();
    clock->SetStep(FRAME);
  }
  void Resume() { engine->SetApplicationPaused(false); }
  void Away(double seconds) {
    GoToBackground();
    StayAway(seconds);
    Resume();
  }

  std::optional<engine::Engine> engine;
  engine::DeterministicFrameClock* clock = nullptr;
  int64_t utcTicks = START_TICKS;
  engine::RandomState randomBefore;
};

}  // namespace game

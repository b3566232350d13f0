#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonRecord.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/SignInService.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Prefs.h"
#include "src/foundation/Single.h"
#include "src/services/backend/Backend.h"
#include "src/services/backend/BackendSettings.h"
#include "tests/services/backend_stub/BackendStubProcess.h"
#include "tests/support/TempFolder.h"

namespace game::testing {

// A platform account the test signs in and out by hand; a sign-in request waits for Answer.
class FakeSignIn : public engine::SignInService {
 public:
  void Authenticate(std::function<void(bool)> onDone) override {
    ++requests;
    pending = std::move(onDone);
  }
  bool IsAuthenticated() const override { return signedIn; }
  std::string UserId() const override { return signedIn ? id : std::string(); }
  std::string UserName() const override { return signedIn ? name : std::string(); }

  void SignIn(std::string accountId, std::string accountName) {
    signedIn = true;
    id = std::move(accountId);
    name = std::move(accountName);
  }
  void Answer(bool success) {
    if (!success) signedIn = false;
    if (auto done = std::exchange(pending, {})) done(success);
  }

  int requests = 0;
  bool signedIn = false;
  std::string id;
  std::string name;
  std::function<void(bool)> pending;
};

// Frames that take as long as the test says: none while a test waits for the network, so the
// game's clocks only move when a test moves them.
class ManualClock : public engine::FrameClock {
 public:
  double NextFrameDelta() override { return std::exchange(step, 0.0); }
  double step = 0;
};

// A component that hears answers: an engine object, as the backend requires of its callers.
class AnswerListener : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "AnswerListener";
};

// An engine on a manual clock with a fresh data folder and preference store and the fake
// account.
class BackendWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    Singles::ResetForTests();
    engine::DataFolder::Set(temp.Path());
    ASSERT_TRUE(engine::Prefs::Open(temp.Path() / "prefs.db"));
    auto signInOwned = std::make_unique<FakeSignIn>();
    signIn = signInOwned.get();
    engine.GetOrAddSystem<engine::PlatformServices>().SetSignIn(std::move(signInOwned));
    listener = engine::GameObject::Create("Listener")->AddComponent<AnswerListener>();
  }

  void TearDown() override {
    engine::Prefs::Close();
    engine::DataFolder::Reset();
    Singles::ResetForTests();
  }

  // The address a backend made from now on posts to.
  void UseBaseAddress(const std::string& base) {
    BackendSettings settings;
    settings.liveBaseAddress = base;
    temp.Write(BackendSettings::FILE_NAME, engine::JsonRecord::Write(settings, true));
  }

  Backend* MakeBackend() { return engine::GameObject::Create("Backend")->AddComponent<Backend>(); }

  // Frames until the condition holds or ten seconds of real time pass; the game's clocks stay.
  bool RunUntil(const std::function<bool()>& condition) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > end) return false;
      engine.RunFrame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // Game time passes: one frame of each step.
  void Advance(double seconds, double step = 1.0 / 60.0) {
    for (double done = 0; done < seconds - 1e-9; done += step) {
      clock->step = step;
      engine.RunFrame();
    }
  }

  // A handler owned by the listener that keeps the last answer (an empty optional for null).
  template <class Data>
  BackendResponseHandler<Data> Keep(std::optional<std::optional<Data>>& into) {
    return {listener, [&into](const Data* answer) {
              into = answer ? std::optional<Data>(*answer) : std::optional<Data>();
            }};
  }

  engine::testing::TempFolder temp;
  ManualClock* clock = new ManualClock;
  engine::Engine engine{std::unique_ptr<engine::FrameClock>(clock)};
  FakeSignIn* signIn = nullptr;
  AnswerListener* listener = nullptr;
};

// With the backend stand-in running as its own process, named in backend.json as the address
// the client uses.
class BackendFixture : public BackendWorld {
 protected:
  void SetUp() override {
    BackendWorld::SetUp();
    ASSERT_TRUE(stub.Running()) << "the stand-in server did not start";
    UseBaseAddress(stub.BaseAddress());
  }

  BackendStubProcess stub;
};

}  // namespace game::testing

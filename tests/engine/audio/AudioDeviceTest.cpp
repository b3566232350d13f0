// The SDL device pulls from the mixer on its own thread (the dummy driver in CI).
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace engine {
namespace {

TEST(AudioDeviceTest, DevicePullsBuffersAndRunsSampleCallbacksOffTheGameThread) {
  // Called before the engine is created, so the choice of driver is already in place whenever the
  // device is opened.
  testing::PreferDummyAudioDriver();
  Engine engine;
  AudioSystem& audio = Audio::System();
  ASSERT_TRUE(audio.HasDevice());
  auto* source = GameObject::Create("generator")->AddComponent<AudioSource>();
  const auto gameThread = std::this_thread::get_id();
  std::atomic<int> calls{0};
  // Starts true and can only be cleared, so a single callback on the game thread is enough to fail
  // the test. The shared values are atomic because the device's thread writes them while this one
  // reads.
  std::atomic<bool> offThread{true};
  std::atomic<int> rate{0};
  source->SetSampleCallback([&](AudioBuffer& buffer) {
    if (std::this_thread::get_id() == gameThread) offThread = false;
    rate = buffer.sampleRate;
    calls.fetch_add(1);
  });
  // The deadline turns a device that never pulls a buffer into a failed check instead of an
  // endless wait.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (calls.load() < 3 && std::chrono::steady_clock::now() < deadline) {
    engine.RunFrame();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_GE(calls.load(), 3);
  EXPECT_TRUE(offThread.load());
  EXPECT_EQ(rate.load(), AudioSystem::SAMPLE_RATE);
  EXPECT_GT(Audio::DspTime(), 0);
  // Removing the callback waits for a running call; none comes after.
  source->SetSampleCallback(nullptr);
  const int after = calls.load();
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_EQ(calls.load(), after);
}

TEST(AudioDeviceTest, WithoutADeviceTheGameRunsSilentAndSaysSoOnce) {
  const char* previous = std::getenv("SDL_AUDIODRIVER");
  // Copies the text before setenv, which may invalidate the pointer getenv returned; afterwards
  // that pointer is only tested for null.
  const std::string restore = previous ? previous : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  LogCapture log;
  {
    Engine engine;
    EXPECT_FALSE(Audio::System().HasDevice());
    auto* source = GameObject::Create("music")->AddComponent<AudioSource>();
    source->clip = AudioSynth::Tone("tone", 440, 1);
    source->Play();
    // Thirty frames of 1/60 s make half a second, which is 22050 samples of a clip at 44100 Hz.
    for (int i = 0; i < 30; ++i) engine.RunFrame();
    // Playback still moves on with the frames.
    EXPECT_EQ(source->GetTimeSamples(), 22050);
    EXPECT_DOUBLE_EQ(Audio::DspTime(), 0.5);
  }
  {
    // The capture spans both engines, so a second silent start must not add another warning.
    Engine engine;
    EXPECT_FALSE(Audio::System().HasDevice());
  }
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "running silent"));
  // A variable that was unset is removed again, since an empty value is not the same as none.
  if (previous) {
    setenv("SDL_AUDIODRIVER", restore.c_str(), 1);
  } else {
    unsetenv("SDL_AUDIODRIVER");
  }
}

}  // namespace
}  // namespace engine

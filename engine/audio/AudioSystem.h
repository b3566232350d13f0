#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"

namespace engine {

class AudioListener;
class AudioSource;
class Engine;

// The engine's sound output: the mixer, fed to an SDL audio device. When no device opens the
// game runs silent (logged once per process) and the frame loop renders and discards each
// frame's length of audio, so playback, delays and transitions still move on.
//
// After the late update of every frame the sources' fields are sent to the mixer, their 3D
// placement taken from the active listener. The device is paused while the application is.
class AudioSystem final : public EngineSystem {
 public:
  static constexpr int SAMPLE_RATE = 48000;
  static constexpr int BUFFER_FRAMES = 512;

  using OutputTap = std::function<void(const float* samples, int frames)>;

  explicit AudioSystem(Engine& engine);
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;
  SystemOrder FrameOrder() const override { return SystemOrder::Audio; }

  AudioMixer& Mixer() { return *mixer; }
  bool HasDevice() const { return device != 0; }
  // Lets go of the device: from now on each frame renders its unscaled length of audio on the
  // game thread and hands it to the tap (when given). Tests and headless captures listen
  // through it.
  void UseFrameClock(OutputTap tap = nullptr);

  void OnRender() override;
  void OnApplicationPause(bool paused) override;

  void Register(AudioSource* source);
  void Unregister(AudioSource* source);
  void Register(AudioListener* listener);
  void Unregister(AudioListener* listener);
  // The first enabled listener on an active object, or none.
  const AudioListener* ActiveListener() const;

 private:
  static void DeviceCallback(void* userdata, uint8_t* stream, int length);
  void CloseDevice();

  Engine& engine;
  std::unique_ptr<AudioMixer> mixer;
  uint32_t device = 0;
  bool paused = false;
  OutputTap tap;
  double frameCarry = 0;
  std::vector<float> frameBuffer;
  std::vector<AudioSource*> sources;
  std::vector<AudioListener*> listeners;
  bool warnedListeners = false;
};

}  // namespace engine

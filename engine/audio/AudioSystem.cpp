/*
 * Drives the mixer in one of two ways: an SDL device pulls buffers on its own thread, or, with no
 * device open, OnRender renders as many frames as the elapsed time calls for. In both cases
 * OnRender first syncs the registered sources against the active listener. Closing the device is
 * what hands rendering over to the game thread.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {
std::atomic<bool> reportedSilence{false};

void ReportSilence(const std::string& reason) {
  // exchange returns the old value, so only the first failure in the process logs, even with
  // several audio systems.
  if (!reportedSilence.exchange(true))
    Log::Warning("[Audio] no output device, running silent: " + reason);
}
}  // namespace

AudioSystem::AudioSystem(Engine& owner)
    : engine(owner), mixer(std::make_unique<AudioMixer>(SAMPLE_RATE)) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    ReportSilence(SDL_GetError());
    return;
  }
  SDL_AudioSpec want{};
  want.freq = SAMPLE_RATE;
  want.format = AUDIO_F32SYS;
  want.channels = AudioMixer::CHANNELS;
  want.samples = BUFFER_FRAMES;
  want.callback = &AudioSystem::DeviceCallback;
  want.userdata = mixer.get();
  // No format changes allowed: SDL converts for the hardware, so the mixer's rate holds.
  device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (device == 0) {
    ReportSilence(SDL_GetError());
    // Balances the successful init above; CloseDevice returns early for device 0 and would not do
    // it.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  // SDL opens devices paused; the callback starts only now.
  SDL_PauseAudioDevice(device, 0);
}

// The callback holds a raw pointer to the mixer, so the device must close before the members are
// destroyed.
AudioSystem::~AudioSystem() { CloseDevice(); }

void AudioSystem::CloseDevice() {
  if (device == 0) return;
  // Waits for a running callback, so the mixer is the game thread's alone afterwards.
  SDL_CloseAudioDevice(device);
  device = 0;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioSystem::DeviceCallback(void* userdata, uint8_t* stream, int length) {
  auto* target = static_cast<AudioMixer*>(userdata);
  // length is in bytes and a stereo float frame takes 8, so 4096 bytes are 512 frames.
  const int frames = length / static_cast<int>(sizeof(float) * AudioMixer::CHANNELS);
  target->Render(reinterpret_cast<float*>(stream), frames);
}

void AudioSystem::UseFrameClock(OutputTap newTap) {
  CloseDevice();
  tap = std::move(newTap);
  frameCarry = 0;
}

void AudioSystem::OnRender() {
  const AudioListener* listener = ActiveListener();
  for (AudioSource* source : sources) source->Sync(listener);
  // With a device open its thread renders; rendering here too would break the mixer's rule of one
  // rendering thread at a time.
  if (device != 0 || paused) return;
  const double wanted =
      static_cast<double>(engine.GetTime().unscaledDeltaTime) * SAMPLE_RATE + frameCarry;
  int frames = static_cast<int>(wanted);
  // Carries the fraction over so the audio clock does not drift. At 48000 Hz, frames of 0.0167 s
  // want 801.6: the first renders 801, the next 802.
  frameCarry = wanted - frames;
  frameBuffer.resize(static_cast<size_t>(BUFFER_FRAMES) * AudioMixer::CHANNELS);
  while (frames > 0) {
    // frameBuffer holds BUFFER_FRAMES frames, so a long game frame is rendered in several pieces.
    const int chunk = std::min(frames, BUFFER_FRAMES);
    mixer->Render(frameBuffer.data(), chunk);
    if (tap) tap(frameBuffer.data(), chunk);
    frames -= chunk;
  }
}

void AudioSystem::OnApplicationPause(bool pause) {
  // The flag stops rendering in OnRender, the SDL call stops the device; either way the audio
  // clock stands still.
  paused = pause;
  if (device != 0) SDL_PauseAudioDevice(device, pause ? 1 : 0);
}

void AudioSystem::Register(AudioSource* source) { sources.push_back(source); }

void AudioSystem::Unregister(AudioSource* source) { std::erase(sources, source); }

void AudioSystem::Register(AudioListener* listener) { listeners.push_back(listener); }

void AudioSystem::Unregister(AudioListener* listener) { std::erase(listeners, listener); }

const AudioListener* AudioSystem::ActiveListener() const {
  const AudioListener* found = nullptr;
  int active = 0;
  for (const AudioListener* listener : listeners) {
    // Registration order decides among enabled listeners. The loop runs on after the first match
    // only to count them for the warning.
    if (!listener->IsActiveAndEnabled()) continue;
    if (!found) found = listener;
    ++active;
  }
  if (active > 1 && !warnedListeners) {
    // Mutable through const: a diagnostic, said once per engine.
    const_cast<AudioSystem*>(this)->warnedListeners = true;
    Log::Warning("Audio: " + std::to_string(active) +
                 " audio listeners are active; the first one is used");
  }
  // Null when no listener is enabled; ComputeSettings then hears from the origin.
  return found;
}

}  // namespace engine

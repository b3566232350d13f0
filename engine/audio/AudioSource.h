#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioBuffer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"
#include "engine/math/AnimationCurve.h"

namespace engine {

class AudioListener;
class AudioSystem;

// How a 3D source fades with its distance d from the listener: Logarithmic min/d past
// minDistance (held from maxDistance on); Linear from 1 at minDistance to 0 at maxDistance;
// Custom the curve over d / maxDistance.
enum class AudioRolloffMode { Logarithmic, Linear, Custom };

// Plays clips on the game's mixer. The fields are read every frame after the late update (and at
// every play), so tweens and game code may change them any time. Disabling the component stops
// it, as does destroying it.
class AudioSource : public Component {
 public:
  static constexpr std::string_view TYPE_NAME = "AudioSource";
  static constexpr float MAX_PITCH = 3;

  std::shared_ptr<const AudioClip> clip;
  float volume = 1;  // 0..1
  float pitch = 1;   // 0..3, playback rate
  bool loop = false;
  bool mute = false;
  float panStereo = 0;     // -1 left .. 1 right, for the 2D part
  float spatialBlend = 0;  // 0 plain 2D .. 1 fully placed in the world
  AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
  float minDistance = 1;
  float maxDistance = 500;
  AnimationCurve customRolloffCurve;
  int outputGroup = AudioMixer::MASTER;

  AudioSource();
  AudioSource(const AudioSource& other);
  ~AudioSource() override;

  // Starts the clip from the start position set while stopped (else its beginning).
  void Play();
  void PlayDelayed(float seconds);
  void Stop();
  // Overlaps whatever the source plays, at volume times volumeScale.
  void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1);
  bool IsPlaying() const;

  // Position in the clip, in samples at the clip's own frequency. While stopped, setting it
  // chooses where the next Play starts; while playing, it jumps there.
  int GetTimeSamples() const;
  void SetTimeSamples(int samples);
  float GetTime() const;
  void SetTime(float seconds);

  // Called on the rendering thread once per buffer with this source's samples (see AudioBuffer).
  // The callback must not touch game objects; nullptr removes it, waiting for a running call.
  void SetSampleCallback(SampleCallback callback);

  // "<object name> (AudioSource)".
  std::string ToString() const;

  void OnDisable() override;

  // The mixer settings for the current fields, heard from the listener (none: at the origin).
  VoiceSettings ComputeSettings(const AudioListener* listener) const;
  // Sends the settings when they changed; the audio system calls it every frame.
  void Sync(const AudioListener* listener);

 private:
  void Acquire();
  void SendSettings();
  void StartPlayback(double delaySeconds);

  AudioSystem* system = nullptr;
  int sourceId = 0;
  VoiceSettings sent;
  double startFrame = 0;
};

}  // namespace engine

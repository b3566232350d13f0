/*
 * Turns a component's public fields into mixer commands. Each source owns a mixer source id from
 * construction to destruction and registers with the audio system, which calls Sync on it.
 * ComputeSettings folds volume, mute, pan, distance and pitch into one VoiceSettings, and Sync
 * forwards it only when it differs from the last one sent. Playback state lives in the mixer; what
 * is kept here is the start position chosen while stopped, which the next Play uses up.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

float Attenuation(AudioRolloffMode mode, const AnimationCurve& curve, float minDistance,
                  float maxDistance, float distance) {
  // Keeps near above zero and far at or above near, so the divisions below have a positive
  // divisor.
  const float near = std::max(minDistance, 1e-3f);
  const float far = std::max(maxDistance, near);
  switch (mode) {
    case AudioRolloffMode::Logarithmic:
      // With near 1 and far 500, distance 4 gives 0.25, and anything past 500 stays at 0.002
      // instead of fading to silence.
      return distance <= near ? 1.0f : near / std::min(distance, far);
    case AudioRolloffMode::Linear:
      if (distance <= near) return 1.0f;
      if (distance >= far) return 0.0f;
      // When far equals near, the two returns above have already taken every distance, so this
      // does not divide by zero.
      return (far - distance) / (far - near);
    case AudioRolloffMode::Custom:
      return std::clamp(curve.Evaluate(distance / far), 0.0f, 1.0f);
  }
  return 1.0f;
}

// Balance: the far side fades, the near side keeps full level.
void Pan(float pan, float& left, float& right) {
  // A pan of 0.5 gives left 0.5 and right 1; the centre leaves both at 1.
  left = pan > 0 ? 1 - pan : 1;
  right = pan < 0 ? 1 + pan : 1;
}

}  // namespace

AudioSource::AudioSource() { Acquire(); }

// Copies the sound's fields only. The copy gets its own mixer id and starts stopped, without the
// original's start position or sample callback.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip(other.clip),
      volume(other.volume),
      pitch(other.pitch),
      loop(other.loop),
      mute(other.mute),
      panStereo(other.panStereo),
      spatialBlend(other.spatialBlend),
      rolloffMode(other.rolloffMode),
      minDistance(other.minDistance),
      maxDistance(other.maxDistance),
      customRolloffCurve(other.customRolloffCurve),
      outputGroup(other.outputGroup) {
  Acquire();
}

// The engine destroys its objects before its systems, so the system outlives the source.
AudioSource::~AudioSource() {
  // The system keeps raw pointers and calls Sync through them, so a destroyed source must not stay
  // in its list.
  system->Unregister(this);
  system->Mixer().DestroySource(sourceId);
}

void AudioSource::Acquire() {
  system = &Audio::System();
  sourceId = system->Mixer().CreateSource();
  system->Register(this);
}

void AudioSource::Play() { StartPlayback(0); }

void AudioSource::PlayDelayed(float seconds) { StartPlayback(std::max(seconds, 0.0f)); }

void AudioSource::StartPlayback(double delaySeconds) {
  if (!IsActiveAndEnabled()) {
    Log::Warning("Audio: cannot play a disabled audio source (" + ToString() + ")");
    return;
  }
  // Queued ahead of the Play command, so fields changed since the last frame already apply to the
  // first samples.
  SendSettings();
  system->Mixer().Play(sourceId, clip, startFrame, delaySeconds);
  startFrame = 0;
}

void AudioSource::Stop() {
  system->Mixer().Stop(sourceId);
  startFrame = 0;
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
  if (!oneShot) return;
  if (!IsActiveAndEnabled()) {
    Log::Warning("Audio: cannot play a disabled audio source (" + ToString() + ")");
    return;
  }
  SendSettings();
  system->Mixer().PlayOneShot(sourceId, std::move(oneShot), volumeScale);
}

bool AudioSource::IsPlaying() const { return system->Mixer().IsPlaying(sourceId); }

int AudioSource::GetTimeSamples() const {
  // The mixer's position counts only while the main sound plays; otherwise this answers where the
  // next Play will begin.
  const double frame = IsPlaying() ? system->Mixer().Time(sourceId) : startFrame;
  // Playback adds up fractional steps; a position a hair below a whole sample is that sample.
  return static_cast<int>(frame + 1e-6);
}

void AudioSource::SetTimeSamples(int samples) {
  double frame = std::max(samples, 0);
  // Stops at the last frame: 50000 in a clip of 44100 frames becomes 44099. Without a clip only
  // the lower bound of 0 applies.
  if (clip && clip->Frames() > 0) frame = std::min(frame, static_cast<double>(clip->Frames() - 1));
  if (IsPlaying()) {
    system->Mixer().Seek(sourceId, frame);
  } else {
    startFrame = frame;
  }
}

float AudioSource::GetTime() const {
  if (!clip) return 0;
  return static_cast<float>(GetTimeSamples()) / static_cast<float>(clip->Frequency());
}

void AudioSource::SetTime(float seconds) {
  if (!clip || !std::isfinite(seconds)) return;
  SetTimeSamples(static_cast<int>(std::max(seconds, 0.0f) * static_cast<float>(clip->Frequency())));
}

void AudioSource::SetSampleCallback(SampleCallback callback) {
  system->Mixer().SetSampleCallback(sourceId, std::move(callback));
}

std::string AudioSource::ToString() const {
  return (GetGameObject() ? GetName() : std::string("?")) + " (AudioSource)";
}

// Stop also clears the chosen start position, so a source enabled again plays from the beginning.
void AudioSource::OnDisable() { Stop(); }

VoiceSettings AudioSource::ComputeSettings(const AudioListener* listener) const {
  float left = 1;
  float right = 1;
  Pan(std::clamp(panStereo, -1.0f, 1.0f), left, right);
  const float blend = std::clamp(spatialBlend, 0.0f, 1.0f);
  if (blend > 0) {
    const Transform* own = GetGameObject() ? GetTransform() : nullptr;
    const Transform* ear = listener ? listener->GetTransform() : nullptr;
    const Vector3 position = own ? own->GetPosition() : Vector3(0, 0, 0);
    const Vector3 earPosition = ear ? ear->GetPosition() : Vector3(0, 0, 0);
    const Vector3 earRight = ear ? ear->Right() : Vector3(1, 0, 0);
    const Vector3 offset = position - earPosition;
    const float distance = glm::length(offset);
    const float gain =
        Attenuation(rolloffMode, customRolloffCurve, minDistance, maxDistance, distance);
    // At the listener's own position there is no direction to normalize, so the sound stays
    // centred.
    const float side =
        distance > 1e-6f ? std::clamp(glm::dot(offset / distance, earRight), -1.0f, 1.0f) : 0.0f;
    float left3 = 1;
    float right3 = 1;
    Pan(side, left3, right3);
    // Blends the 2D and 3D gains per channel. With pan 0, blend 0.5, distance gain 0.25 and the
    // source directly to the right, left becomes 0.5 and right 0.625.
    left += (left3 * gain - left) * blend;
    right += (right3 * gain - right) * blend;
  }
  const float level = mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
  VoiceSettings settings;
  settings.gainLeft = left * level;
  settings.gainRight = right * level;
  // clamp would let NaN through, so a pitch that is not finite falls back to normal speed.
  settings.pitch = std::isfinite(pitch) ? std::clamp(pitch, 0.0f, MAX_PITCH) : 1.0f;
  settings.loop = loop;
  settings.group = outputGroup;
  return settings;
}

void AudioSource::Sync(const AudioListener* listener) {
  const VoiceSettings settings = ComputeSettings(listener);
  // Spares the mixer's queue a command per source and frame while nothing changes.
  if (settings == sent) return;
  system->Mixer().Configure(sourceId, settings);
  sent = settings;
}

void AudioSource::SendSettings() { Sync(system->ActiveListener()); }

}  // namespace engine

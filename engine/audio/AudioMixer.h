#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBuffer.h"
#include "engine/audio/AudioClip.h"

namespace engine {

// How one source sounds: the final stereo gains (volume, pan, distance and mute already applied
// by the caller), playback rate and the group it plays through.
struct VoiceSettings {
  float gainLeft = 1;
  float gainRight = 1;
  float pitch = 1;  // playback rate; 0 holds, negative counts as 0
  bool loop = false;
  int group = 0;

  bool operator==(const VoiceSettings&) const = default;
};

// The game's mixer: groups with volumes in decibels, exposed volume parameters, snapshots with
// timed transitions, and sources that play clips and one-shots. It renders stereo float frames
// on demand, from the audio device's thread or from a test.
//
// Threads: the game thread calls everything but Render; one thread at a time renders. Game
// calls queue commands and return at once (SetSampleCallback and DestroySource wait for a render
// in progress, so that a callback is never running once it has been removed). Queries answer what
// the game last asked for until the renderer has caught up, then what it actually plays.
// Transitions run on the audio clock: they advance with rendered frames.
class AudioMixer {
 public:
  static constexpr int CHANNELS = 2;
  static constexpr int MASTER = 0;
  // At or below this a group is silent.
  static constexpr float SILENT_DB = -80;

  explicit AudioMixer(int sampleRate = 48000);
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  int SampleRate() const { return sampleRate; }

  // Groups form a tree under "Master" (group 0); a group's gain multiplies its parents'. Returns
  // the new group, or -1 when the name is taken or the parent does not exist.
  int AddGroup(std::string_view name, int parent = MASTER);
  int FindGroup(std::string_view name) const;
  // Current volume in dB (mid-transition values included); SILENT_DB for an unknown group.
  float GroupVolume(int group) const;

  // Names a group's volume so the game can set it ("MusicVolume"). False when the name is taken
  // or the group does not exist.
  bool ExposeVolume(std::string_view parameter, int group);
  // A set parameter stays where the game put it, whatever snapshots do, until cleared.
  bool SetFloat(std::string_view parameter, float decibels);
  std::optional<float> GetFloat(std::string_view parameter) const;
  // Hands the parameter back to the snapshots (it takes the last snapshot's value).
  bool ClearFloat(std::string_view parameter);

  // A snapshot starts as the current group volumes. Returns -1 when the name is taken.
  int AddSnapshot(std::string_view name);
  int FindSnapshot(std::string_view name) const;
  bool SetSnapshotVolume(int snapshot, int group, float decibels);
  // Moves every group not held by SetFloat from its current volume to the snapshot's, linearly
  // in dB over the given seconds of rendered audio (at once for 0 or less).
  bool TransitionTo(int snapshot, float seconds);

  int CreateSource();
  // Silences and forgets the source.
  void DestroySource(int source);
  void Configure(int source, const VoiceSettings& settings);
  // Replaces the source's main sound: the clip from startFrame (the clip's own frames), after
  // the delay.
  void Play(int source, std::shared_ptr<const AudioClip> clip, double startFrame = 0,
            double delaySeconds = 0);
  // Ends the main sound and the one-shots.
  void Stop(int source);
  // Moves the playing main sound to a frame of its clip.
  void Seek(int source, double frame);
  // Plays alongside everything the source plays, scaled, once, through the source's settings.
  void PlayOneShot(int source, std::shared_ptr<const AudioClip> clip, float volumeScale = 1);
  // The main sound plays (or waits out its delay).
  bool IsPlaying(int source) const;
  // Position of the main sound in its clip's frames; 0 when stopped.
  double Time(int source) const;
  // Runs on the rendering thread once per buffer while the source exists; nullptr removes it.
  // Must not be called from inside a callback.
  void SetSampleCallback(int source, SampleCallback callback);

  // Fills frames * CHANNELS interleaved samples, clipped to -1..1.
  void Render(float* out, int frames);
  // Seconds of audio rendered so far: the audio clock.
  double DspTime() const;

 private:
  enum class CommandType { Configure, Play, Stop, Seek, OneShot, Destroy };
  struct Command {
    CommandType type = CommandType::Configure;
    int source = 0;
    uint64_t generation = 0;
    VoiceSettings settings;
    std::shared_ptr<const AudioClip> clip;
    double frame = 0;
    int64_t delayFrames = 0;
    float scale = 1;
  };
  struct Voice {
    std::shared_ptr<const AudioClip> clip;
    double position = 0;
    int64_t delayFrames = 0;
    float scale = 1;
    bool active = false;
  };
  // Rendering thread only.
  struct SourceVoices {
    VoiceSettings settings;
    Voice main;
    std::vector<Voice> oneShots;
    uint64_t generation = 0;
  };
  // Game side of a source, under the mutex: what was asked for and what the renderer reported.
  struct SourceState {
    uint64_t generation = 0;
    bool askedPlaying = false;
    double askedTime = 0;
    uint64_t reportedGeneration = 0;
    bool playing = false;
    double time = 0;
  };
  struct Group {
    std::string name;
    int parent = -1;
    float volume = 0;   // dB, current
    bool held = false;  // by SetFloat
    float from = 0;     // transition
    float to = 0;
  };
  struct Snapshot {
    std::string name;
    std::vector<float> volumes;
  };

  void Push(Command command);
  std::optional<int> ExposedGroup(std::string_view parameter) const;
  void AdvanceTransition(int frames);
  void ApplyCommands();
  void RenderVoice(Voice& voice, float pitch, bool loop, float* buffer, int frames) const;
  static float Linear(float decibels);

  const int sampleRate;

  mutable std::mutex mutex;  // everything below up to the rendering state
  std::vector<Command> pending;
  std::vector<Group> groups;
  std::map<std::string, int, std::less<>> exposed;
  std::vector<Snapshot> snapshots;
  int currentSnapshot = -1;
  int64_t transitionElapsed = 0;
  int64_t transitionLength = 0;
  std::map<int, SourceState> sourceStates;
  int nextSource = 1;

  std::mutex callbackMutex;  // held by Render; guards callbacks
  std::map<int, std::shared_ptr<SampleCallback>> callbacks;

  // Rendering state.
  std::vector<Command> working;
  std::map<int, SourceVoices> voices;
  std::vector<float> gains;
  std::vector<float> scratch;
  std::atomic<int64_t> renderedFrames{0};
};

}  // namespace engine

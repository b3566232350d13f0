/*
 * Mixes sources into stereo float buffers, with game calls and rendering kept apart by a command
 * queue. Game calls update sourceStates and append to pending under mutex; Render swaps that queue
 * out, applies it to voices, which only rendering touches, and mixes without holding mutex.
 * Afterwards it reports playback back into sourceStates, where generation numbers tell whether a
 * report already covers the latest request. Groups form a volume tree in decibels, moved by
 * snapshot transitions unless SetFloat holds them. Sample callbacks have their own lock, held for
 * the whole of Render.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioMixer::AudioMixer(int rate) : sampleRate(std::max(rate, 1)) {
  // Group 0 is the root and the only one without a parent, as AddGroup refuses a negative one.
  groups.push_back(Group{"Master", -1});
}

int AudioMixer::AddGroup(std::string_view name, int parent) {
  std::lock_guard lock(mutex);
  // A parent has to exist already, so its index is lower than its child's. Render relies on this
  // to work out all gains in a single pass.
  if (parent < 0 || parent >= static_cast<int>(groups.size())) return -1;
  for (const Group& g : groups) {
    if (g.name == name) return -1;
  }
  groups.push_back(Group{std::string(name), parent});
  // Each snapshot keeps one volume per group, indexed alike; existing snapshots take the new group
  // at 0 dB.
  for (Snapshot& s : snapshots) s.volumes.push_back(0);
  return static_cast<int>(groups.size()) - 1;
}

int AudioMixer::FindGroup(std::string_view name) const {
  std::lock_guard lock(mutex);
  for (size_t i = 0; i < groups.size(); ++i) {
    if (groups[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

float AudioMixer::GroupVolume(int group) const {
  std::lock_guard lock(mutex);
  if (group < 0 || group >= static_cast<int>(groups.size())) return SILENT_DB;
  return groups[static_cast<size_t>(group)].volume;
}

bool AudioMixer::ExposeVolume(std::string_view parameter, int group) {
  std::lock_guard lock(mutex);
  if (group < 0 || group >= static_cast<int>(groups.size())) return false;
  // A parameter name that is already exposed keeps its first group, and the call returns false.
  return exposed.emplace(std::string(parameter), group).second;
}

// Takes no lock itself: callers already hold the mutex.
std::optional<int> AudioMixer::ExposedGroup(std::string_view parameter) const {
  auto it = exposed.find(parameter);
  if (it == exposed.end()) return std::nullopt;
  return it->second;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
  std::lock_guard lock(mutex);
  auto group = ExposedGroup(parameter);
  if (!group || !std::isfinite(decibels)) return false;
  Group& g = groups[static_cast<size_t>(*group)];
  g.volume = decibels;
  // A held group is skipped by transitions until ClearFloat releases it.
  g.held = true;
  return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
  std::lock_guard lock(mutex);
  auto group = ExposedGroup(parameter);
  if (!group) return std::nullopt;
  return groups[static_cast<size_t>(*group)].volume;
}

bool AudioMixer::ClearFloat(std::string_view parameter) {
  std::lock_guard lock(mutex);
  auto group = ExposedGroup(parameter);
  if (!group) return false;
  Group& g = groups[static_cast<size_t>(*group)];
  g.held = false;
  // The group jumps straight to the current snapshot's volume. Setting both ends of the fade to
  // that value keeps a transition still running from moving it. Before any snapshot was chosen,
  // the volume stays as it was set.
  if (currentSnapshot >= 0) {
    g.volume = snapshots[static_cast<size_t>(currentSnapshot)].volumes[static_cast<size_t>(*group)];
    g.from = g.to = g.volume;
  }
  return true;
}

int AudioMixer::AddSnapshot(std::string_view name) {
  std::lock_guard lock(mutex);
  for (const Snapshot& s : snapshots) {
    if (s.name == name) return -1;
  }
  Snapshot snapshot{std::string(name), {}};
  // Starts from the volumes of this moment, including values halfway through a fade or set by
  // SetFloat.
  for (const Group& g : groups) snapshot.volumes.push_back(g.volume);
  snapshots.push_back(std::move(snapshot));
  return static_cast<int>(snapshots.size()) - 1;
}

int AudioMixer::FindSnapshot(std::string_view name) const {
  std::lock_guard lock(mutex);
  for (size_t i = 0; i < snapshots.size(); ++i) {
    if (snapshots[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

bool AudioMixer::SetSnapshotVolume(int snapshot, int group, float decibels) {
  std::lock_guard lock(mutex);
  if (snapshot < 0 || snapshot >= static_cast<int>(snapshots.size()) || group < 0 ||
      group >= static_cast<int>(groups.size()) || !std::isfinite(decibels)) {
    return false;
  }
  // A transition under way copied its targets when it began, so the new value counts from the next
  // TransitionTo or ClearFloat.
  snapshots[static_cast<size_t>(snapshot)].volumes[static_cast<size_t>(group)] = decibels;
  return true;
}

bool AudioMixer::TransitionTo(int snapshot, float seconds) {
  std::lock_guard lock(mutex);
  if (snapshot < 0 || snapshot >= static_cast<int>(snapshots.size())) return false;
  currentSnapshot = snapshot;
  const Snapshot& target = snapshots[static_cast<size_t>(snapshot)];
  for (size_t i = 0; i < groups.size(); ++i) {
    Group& g = groups[i];
    if (g.held) continue;
    // Starting from the present volume lets a new transition interrupt a running one without a
    // jump.
    g.from = g.volume;
    g.to = target.volumes[i];
  }
  transitionElapsed = 0;
  // Counted in output frames: 0.5 s at 48000 is 24000. A tiny positive time still gets one frame,
  // while zero, negative or non-finite times mean an immediate switch.
  transitionLength =
      std::isfinite(seconds) && seconds > 0
          ? std::max<int64_t>(1, std::llround(static_cast<double>(seconds) * sampleRate))
          : 0;
  // Applied here, so GetFloat and GroupVolume see the new values without waiting for a render.
  if (transitionLength == 0) AdvanceTransition(0);
  return true;
}

// Runs with the mutex held. The fade is linear in decibels: from 0 to -20, half the length gives
// -10. Elapsed time stops at the length, so the volumes then rest on their targets.
void AudioMixer::AdvanceTransition(int frames) {
  if (currentSnapshot < 0) return;
  transitionElapsed = std::min(transitionElapsed + frames, transitionLength);
  const float t = transitionLength == 0
                      ? 1.0f
                      : static_cast<float>(static_cast<double>(transitionElapsed) /
                                           static_cast<double>(transitionLength));
  for (Group& g : groups) {
    if (!g.held) g.volume = g.from + (g.to - g.from) * t;
  }
}

int AudioMixer::CreateSource() {
  std::lock_guard lock(mutex);
  // Ids only count up, so a stale id never reaches a newer source.
  const int id = nextSource++;
  sourceStates[id] = SourceState{};
  // The renderer knows the source from now on, so a sample callback runs before any play.
  Command command;
  command.type = CommandType::Configure;
  command.source = id;
  Push(std::move(command));
  return id;
}

void AudioMixer::DestroySource(int source) {
  {
    // Render holds this lock while it runs callbacks, so the wait here ends only once the current
    // buffer is done. The block releases it before mutex is taken; Render nests the two in the
    // opposite order.
    std::lock_guard lock(callbackMutex);
    callbacks.erase(source);
  }
  std::lock_guard lock(mutex);
  // With the state gone, later calls for this id queue nothing. Destroy is thus the source's last
  // command, and its voices are not created anew.
  if (sourceStates.erase(source) == 0) return;
  Command command;
  command.type = CommandType::Destroy;
  command.source = source;
  pending.push_back(std::move(command));
}

void AudioMixer::Push(Command command) {
  // Called with the mutex held.
  pending.push_back(std::move(command));
}

void AudioMixer::Configure(int source, const VoiceSettings& settings) {
  std::lock_guard lock(mutex);
  if (!sourceStates.contains(source)) return;
  Command command;
  command.type = CommandType::Configure;
  command.source = source;
  command.settings = settings;
  Push(std::move(command));
}

void AudioMixer::Play(int source, std::shared_ptr<const AudioClip> clip, double startFrame,
                      double delaySeconds) {
  std::lock_guard lock(mutex);
  auto it = sourceStates.find(source);
  if (it == sourceStates.end()) return;
  SourceState& state = it->second;
  Command command;
  command.type = CommandType::Play;
  command.source = source;
  // A new generation makes earlier reports stale, so IsPlaying and Time answer from the asked
  // values until a render has applied this command.
  command.generation = ++state.generation;
  command.frame = std::max(0.0, startFrame);
  // 0.25 s at 48000 becomes 12000 frames of silence before the clip starts.
  command.delayFrames =
      delaySeconds > 0 ? std::llround(delaySeconds * static_cast<double>(sampleRate)) : 0;
  // A null clip ends the main sound but, unlike Stop, leaves the one-shots playing. This is read
  // before the clip is moved into the command.
  state.askedPlaying = clip != nullptr;
  state.askedTime = state.askedPlaying ? command.frame : 0;
  command.clip = std::move(clip);
  Push(std::move(command));
}

void AudioMixer::Stop(int source) {
  std::lock_guard lock(mutex);
  auto it = sourceStates.find(source);
  if (it == sourceStates.end()) return;
  Command command;
  command.type = CommandType::Stop;
  command.source = source;
  command.generation = ++it->second.generation;
  it->second.askedPlaying = false;
  it->second.askedTime = 0;
  Push(std::move(command));
}

void AudioMixer::Seek(int source, double frame) {
  std::lock_guard lock(mutex);
  auto it = sourceStates.find(source);
  if (it == sourceStates.end()) return;
  SourceState& state = it->second;
  // Judged as IsPlaying does, so a seek straight after Play works before anything was rendered.
  const bool playing =
      state.reportedGeneration == state.generation ? state.playing : state.askedPlaying;
  if (!playing) return;
  Command command;
  command.type = CommandType::Seek;
  command.source = source;
  command.generation = ++state.generation;
  command.frame = std::max(0.0, frame);
  state.askedPlaying = true;
  state.askedTime = command.frame;
  Push(std::move(command));
}

// One-shots leave the generation alone, so they do not show in IsPlaying or Time.
void AudioMixer::PlayOneShot(int source, std::shared_ptr<const AudioClip> clip, float volumeScale) {
  if (!clip) return;
  std::lock_guard lock(mutex);
  if (!sourceStates.contains(source)) return;
  Command command;
  command.type = CommandType::OneShot;
  command.source = source;
  command.clip = std::move(clip);
  command.scale = std::max(volumeScale, 0.0f);
  Push(std::move(command));
}

bool AudioMixer::IsPlaying(int source) const {
  std::lock_guard lock(mutex);
  auto it = sourceStates.find(source);
  if (it == sourceStates.end()) return false;
  const SourceState& s = it->second;
  // If Play made generation 5 and the last report was for 4, the asked value answers; once a
  // render reports 5, the renderer's own value does.
  return s.reportedGeneration == s.generation ? s.playing : s.askedPlaying;
}

double AudioMixer::Time(int source) const {
  std::lock_guard lock(mutex);
  auto it = sourceStates.find(source);
  if (it == sourceStates.end()) return 0;
  const SourceState& s = it->second;
  return s.reportedGeneration == s.generation ? s.time : s.askedTime;
}

void AudioMixer::SetSampleCallback(int source, SampleCallback callback) {
  {
    std::lock_guard lock(mutex);
    if (!sourceStates.contains(source)) return;
  }
  // Waits for a buffer being rendered, so on return from a game thread call the previous callback
  // is no longer running.
  std::lock_guard lock(callbackMutex);
  if (callback) {
    callbacks[source] = std::make_shared<SampleCallback>(std::move(callback));
  } else {
    callbacks.erase(source);
  }
}

double AudioMixer::DspTime() const {
  return static_cast<double>(renderedFrames.load()) / static_cast<double>(sampleRate);
}

float AudioMixer::Linear(float decibels) {
  // 0 dB gives 1 and -20 dB gives 0.1; from SILENT_DB down the result is exactly zero.
  return decibels <= SILENT_DB ? 0.0f : std::pow(10.0f, decibels / 20.0f);
}

void AudioMixer::ApplyCommands() {
  for (Command& command : working) {
    // Handled before the lookup below, which would create an entry for the source.
    if (command.type == CommandType::Destroy) {
      voices.erase(command.source);
      continue;
    }
    // Creates the entry on a source's first command, the Configure that CreateSource queues.
    SourceVoices& source = voices[command.source];
    switch (command.type) {
      case CommandType::Configure:
        source.settings = command.settings;
        break;
      case CommandType::Play:
        source.generation = command.generation;
        source.main = Voice{std::move(command.clip), command.frame, command.delayFrames, 1, true};
        source.main.active = source.main.clip != nullptr;
        break;
      case CommandType::Stop:
        source.generation = command.generation;
        source.main = Voice{};
        // Stop silences the one-shots as well as the main sound.
        source.oneShots.clear();
        break;
      case CommandType::Seek:
        source.generation = command.generation;
        // The sound may have ended since the seek was asked; it then stays ended, and the new
        // generation lets the report say so.
        if (source.main.active) source.main.position = command.frame;
        break;
      case CommandType::OneShot:
        source.oneShots.push_back(Voice{std::move(command.clip), 0, 0, command.scale, true});
        break;
      case CommandType::Destroy:
        break;
    }
  }
  // Render swaps this vector with pending next time, so commands left in it would be run again.
  working.clear();
}

void AudioMixer::RenderVoice(Voice& voice, float pitch, bool loop, float* buffer,
                             int frames) const {
  if (!voice.active || !voice.clip) {
    voice.active = false;
    return;
  }
  const AudioClip& clip = *voice.clip;
  const int64_t length = clip.Frames();
  if (length == 0) {
    voice.active = false;
    return;
  }
  const int channels = clip.Channels();
  const float* data = clip.Data().data();
  // Clip frames per output frame: a 44100 clip at pitch 1 into 48000 advances 0.91875. A pitch of
  // zero or less leaves the position still.
  const double step = static_cast<double>(std::max(pitch, 0.0f)) * clip.Frequency() /
                      static_cast<double>(sampleRate);
  const double end = static_cast<double>(length);
  int first = 0;
  if (voice.delayFrames > 0) {
    // With a delay of 700 and 512-frame buffers, the first buffer stays silent and the second
    // starts at frame 188.
    first = static_cast<int>(std::min<int64_t>(voice.delayFrames, frames));
    voice.delayFrames -= first;
  }
  for (int i = first; i < frames; ++i) {
    if (voice.position >= end) {
      if (!loop) {
        voice.active = false;
        return;
      }
      // A remainder also covers a seek or a high pitch that lands several lengths past the end:
      // 2005.5 in a clip of 1000 becomes 5.5.
      voice.position = std::fmod(voice.position, end);
    }
    const auto i0 = static_cast<int64_t>(voice.position);
    const auto frac = static_cast<float>(voice.position - static_cast<double>(i0));
    int64_t i1 = i0 + 1;
    // The last frame blends into the first when looping, for a seamless join, and otherwise into
    // itself, so nothing is read past the data.
    if (i1 >= length) i1 = loop ? 0 : i0;
    const float* a = data + i0 * channels;
    const float* b = data + i1 * channels;
    // Linear interpolation: position 2.25 takes three quarters of frame 2 and one quarter of frame
    // 3. Mono goes to both sides, and channels past the second are not heard.
    const float left = a[0] + (b[0] - a[0]) * frac;
    const float right = channels > 1 ? a[1] + (b[1] - a[1]) * frac : left;
    buffer[2 * i] += left * voice.scale;
    buffer[2 * i + 1] += right * voice.scale;
    voice.position += step;
  }
  // A sound ending exactly with the buffer is marked now, so this render already reports it as
  // finished.
  if (!loop && voice.position >= end) voice.active = false;
}

void AudioMixer::Render(float* out, int frames) {
  if (frames <= 0) return;
  std::fill(out, out + static_cast<ptrdiff_t>(frames) * CHANNELS, 0.0f);
  // Taken before mutex and kept to the end, so the callbacks cannot change or vanish while in use.
  std::lock_guard callbackLock(callbackMutex);
  const double startTime = DspTime();
  {
    std::lock_guard lock(mutex);
    // ApplyCommands left working empty, so the game side gets an empty queue, and mutex is free
    // again during the mixing.
    working.swap(pending);
    // Gains at the buffer's start; the transition then moves on by the buffer's length.
    gains.resize(groups.size());
    for (size_t i = 0; i < groups.size(); ++i) {
      const Group& g = groups[i];
      // Gains multiply down the tree: a group at -20 dB under a master at -20 dB gets 0.1 * 0.1 =
      // 0.01.
      gains[i] = Linear(g.volume) * (g.parent >= 0 ? gains[static_cast<size_t>(g.parent)] : 1.0f);
    }
    AdvanceTransition(frames);
  }
  ApplyCommands();
  scratch.resize(static_cast<size_t>(frames) * CHANNELS);
  for (auto& [id, source] : voices) {
    auto callback = callbacks.find(id);
    const bool hasCallback = callback != callbacks.end();
    // A source with a callback is rendered even when nothing plays, since the callback may
    // generate sound itself.
    if (!source.main.active && source.oneShots.empty() && !hasCallback) continue;
    std::fill(scratch.begin(), scratch.end(), 0.0f);
    const VoiceSettings& settings = source.settings;
    RenderVoice(source.main, settings.pitch, settings.loop, scratch.data(), frames);
    // The source's loop setting is for its main sound: a one-shot plays once.
    for (Voice& shot : source.oneShots) {
      RenderVoice(shot, settings.pitch, false, scratch.data(), frames);
    }
    std::erase_if(source.oneShots, [](const Voice& v) { return !v.active; });
    if (hasCallback) {
      AudioBuffer buffer{scratch.data(), frames, CHANNELS, startTime, sampleRate};
      (*callback->second)(buffer);
    }
    const auto group = static_cast<size_t>(source.settings.group);
    // An unknown group is silent; a negative index turns into a huge unsigned one and ends up here
    // too.
    const float gain = group < gains.size() ? gains[group] : 0.0f;
    const float left = source.settings.gainLeft * gain;
    const float right = source.settings.gainRight * gain;
    for (int i = 0; i < frames; ++i) {
      out[2 * i] += scratch[2 * static_cast<size_t>(i)] * left;
      out[2 * i + 1] += scratch[2 * static_cast<size_t>(i) + 1] * right;
    }
  }
  for (ptrdiff_t i = 0; i < static_cast<ptrdiff_t>(frames) * CHANNELS; ++i) {
    // Clamped only after all sources are summed, so loud ones can still cancel each other out.
    out[i] = std::clamp(out[i], -1.0f, 1.0f);
  }
  renderedFrames.fetch_add(frames);
  std::lock_guard lock(mutex);
  for (const auto& [id, source] : voices) {
    auto it = sourceStates.find(id);
    // The source was destroyed while this buffer was rendered; its voices go when the queued
    // Destroy is applied.
    if (it == sourceStates.end()) continue;
    SourceState& state = it->second;
    // Reports the generation rendering has reached, so a Play queued during the mixing still
    // counts as unanswered.
    state.reportedGeneration = source.generation;
    state.playing = source.main.active;
    state.time = source.main.active ? source.main.position : 0;
  }
}

}  // namespace engine

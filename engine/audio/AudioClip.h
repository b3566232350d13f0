#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Decoded sound: interleaved float samples in -1..1 at the clip's own rate. Clips never change
// after creation, so the mixer thread reads them while the game holds them.
class AudioClip {
 public:
  AudioClip(std::string name, int channels, int frequency, std::vector<float> samples);

  // WAV (any format SDL reads) or Ogg Vorbis, from memory or a file. Undecodable data, a WAV
  // file cut short among them, logs an error naming the clip (the file, for a file) and returns
  // none.
  static std::shared_ptr<const AudioClip> FromWav(std::string name, std::span<const uint8_t> bytes);
  static std::shared_ptr<const AudioClip> FromOgg(std::string name, std::span<const uint8_t> bytes);
  // By extension (.wav or .ogg).
  static std::shared_ptr<const AudioClip> LoadFile(const std::filesystem::path& path);
  // From the content folder by resource path without extension ("Sounds/click"): <path>.wav,
  // else <path>.ogg. A missing clip returns none without a message; a clip still held anywhere
  // is shared, not decoded again.
  static std::shared_ptr<const AudioClip> Load(std::string_view resourcePath);

  // The clip as a 16-bit PCM WAV file (samples clamped to -1..1 and rounded to the nearest
  // step), which FromWav reads back to within one step.
  std::vector<uint8_t> ToWav() const;

  const std::string& Name() const { return name; }
  int Channels() const { return channels; }
  int Frequency() const { return frequency; }
  // Sample frames (one sample per channel each).
  int64_t Frames() const { return frames; }
  float Length() const;
  const std::vector<float>& Data() const { return samples; }

 private:
  std::string name;
  int channels;
  int frequency;
  int64_t frames;
  std::vector<float> samples;
};

}  // namespace engine

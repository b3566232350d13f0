/*
 * Turns WAV and Ogg Vorbis data into immutable float clips, and clips back into 16-bit WAV. Load
 * finds a file by resource path and hands it to LoadFile, which picks a decoder by extension;
 * FromWav and FromOgg enter the same decoders with bytes from memory. The decoders report a
 * failure through Fail, which logs it and yields null. Load also keeps weak references under a
 * lock, so a clip in use is shared.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>

#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Files.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace engine {

namespace {

std::shared_ptr<const AudioClip> Fail(const std::string& where, const std::string& reason) {
  Log::Error("Audio: cannot decode clip '" + where + "': " + reason);
  return nullptr;
}

// Reads four bytes as little-endian whatever the host's byte order; the caller makes sure that at
// + 3 lies inside the data.
uint32_t ReadU32(std::span<const uint8_t> bytes, size_t at) {
  return static_cast<uint32_t>(bytes[at]) | static_cast<uint32_t>(bytes[at + 1]) << 8 |
         static_cast<uint32_t>(bytes[at + 2]) << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
}

// SDL decodes a cut-off file up to where it ends; a clip that lost its tail is a damaged file,
// so it is refused here, naming what is missing. Files SDL cannot read at all it reports itself.
std::string TruncationOf(std::span<const uint8_t> bytes) {
  constexpr size_t HEADER = 12;
  // Data without a RIFF/WAVE header counts as not truncated, which leaves the verdict on it to
  // SDL.
  if (bytes.size() < HEADER || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
      std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    return {};
  }
  size_t at = HEADER;
  while (at < bytes.size()) {
    if (bytes.size() - at < 8) return "truncated inside a chunk header";
    const std::string id(reinterpret_cast<const char*>(bytes.data() + at), 4);
    const uint64_t declared = ReadU32(bytes, at + 4);
    const uint64_t held = bytes.size() - at - 8;
    // With 600 bytes left after the header, a chunk declaring 1000 is refused. Passing this test
    // also keeps the step to the next chunk within the data, but for a pad byte.
    if (declared > held) {
      return "truncated: its '" + id + "' chunk declares " + std::to_string(declared) +
             " bytes, the file holds " + std::to_string(held);
    }
    // The samples are complete at this point, so whatever follows them does not matter.
    if (id == "data") return {};
    // RIFF pads chunks to an even size: one declaring 5 bytes advances by 8 + 5 + 1 = 14.
    at += 8 + static_cast<size_t>(declared) + (declared & 1);
  }
  return {};
}

std::shared_ptr<const AudioClip> DecodeWav(std::string clipName, const std::string& where,
                                           std::span<const uint8_t> bytes) {
  if (const std::string truncation = TruncationOf(bytes); !truncation.empty()) {
    return Fail(where, truncation);
  }
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_AudioSpec wave{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  // The 1 has SDL close the stream itself, on failure too, so no path here frees it.
  if (!stream || !SDL_LoadWAV_RW(stream, 1, &wave, &buffer, &length)) {
    return Fail(where, SDL_GetError());
  }
  SDL_AudioCVT convert{};
  // Channels and rate are the same on both sides, so only the sample format changes; the mixer
  // resamples while playing.
  if (SDL_BuildAudioCVT(&convert, wave.format, wave.channels, wave.freq, AUDIO_F32SYS,
                        wave.channels, wave.freq) < 0) {
    SDL_FreeWAV(buffer);
    return Fail(where, SDL_GetError());
  }
  // SDL converts in place and the data may grow on the way, so the buffer has to hold len_mult
  // times the input. 16-bit samples, for one, double in size as floats.
  std::vector<uint8_t> work(static_cast<size_t>(length) * static_cast<size_t>(convert.len_mult));
  SDL_memcpy(work.data(), buffer, length);
  SDL_FreeWAV(buffer);
  convert.buf = work.data();
  convert.len = static_cast<int>(length);
  if (convert.needed && SDL_ConvertAudio(&convert) < 0) return Fail(where, SDL_GetError());
  // Without a conversion len_cvt is not filled in, and the input length is already the output
  // length.
  const size_t bytesOut = convert.needed ? static_cast<size_t>(convert.len_cvt) : length;
  std::vector<float> samples(bytesOut / sizeof(float));
  SDL_memcpy(samples.data(), work.data(), samples.size() * sizeof(float));
  return std::make_shared<AudioClip>(std::move(clipName), wave.channels, wave.freq,
                                     std::move(samples));
}

std::shared_ptr<const AudioClip> DecodeOgg(std::string clipName, const std::string& where,
                                           std::span<const uint8_t> bytes) {
  int channels = 0;
  int rate = 0;
  short* decoded = nullptr;
  const int frames = stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()),
                                              &channels, &rate, &decoded);
  // A negative frame count is the decoder's failure result. The output pointer started as null, so
  // freeing it is harmless if nothing was allocated.
  if (frames < 0 || channels < 1 || rate < 1) {
    std::free(decoded);
    return Fail(where, "not an Ogg Vorbis stream");
  }
  std::vector<float> samples(static_cast<size_t>(frames) * static_cast<size_t>(channels));
  // Dividing by 32768 maps -32768 to exactly -1 and 32767 to just under 1.
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<float>(decoded[i]) / 32768.0f;
  std::free(decoded);
  return std::make_shared<AudioClip>(std::move(clipName), channels, rate, std::move(samples));
}

}  // namespace

// Channels and rate are raised to at least 1, which keeps later divisions valid. Members
// initialise in declaration order, so the frame count is taken from data before it is moved away.
// An incomplete last frame is cut: 7 samples in 2 channels make 3 frames and leave 6 samples.
AudioClip::AudioClip(std::string clipName, int channelCount, int sampleRate,
                     std::vector<float> data)
    : name(std::move(clipName)),
      channels(channelCount < 1 ? 1 : channelCount),
      frequency(sampleRate < 1 ? 1 : sampleRate),
      frames(static_cast<int64_t>(data.size()) / channels),
      samples(std::move(data)) {
  samples.resize(static_cast<size_t>(frames * channels));
}

float AudioClip::Length() const {
  return static_cast<float>(static_cast<double>(frames) / frequency);
}

std::shared_ptr<const AudioClip> AudioClip::FromWav(std::string clipName,
                                                    std::span<const uint8_t> bytes) {
  // Copied first, because the name is moved into the same call that needs it for messages.
  const std::string where = clipName;
  return DecodeWav(std::move(clipName), where, bytes);
}

std::shared_ptr<const AudioClip> AudioClip::FromOgg(std::string clipName,
                                                    std::span<const uint8_t> bytes) {
  const std::string where = clipName;
  return DecodeOgg(std::move(clipName), where, bytes);
}

std::shared_ptr<const AudioClip> AudioClip::LoadFile(const std::filesystem::path& path) {
  const std::string extension = path.extension().string();
  // The comparison is case-sensitive, so ".WAV" is refused as unknown.
  if (extension != ".wav" && extension != ".ogg") {
    Log::Error("Audio: unknown clip format '" + path.string() + "'");
    return nullptr;
  }
  auto bytes = Files::ReadAllBytes(path);
  if (!bytes) return nullptr;
  // Named by its file, so the message says which one to mend.
  std::string clipName = path.stem().string();
  return extension == ".wav" ? DecodeWav(std::move(clipName), path.string(), *bytes)
                             : DecodeOgg(std::move(clipName), path.string(), *bytes);
}

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view resourcePath) {
  static std::mutex mutex;
  static std::map<std::string, std::weak_ptr<const AudioClip>, std::less<>> loaded;
  // Held through the decoding as well, so two threads asking for the same clip do not both decode
  // it.
  std::lock_guard lock(mutex);
  auto it = loaded.find(resourcePath);
  if (it != loaded.end()) {
    // The map holds weak references and keeps no clip alive; once the last owner lets go, lock
    // gives null and the clip is loaded again.
    if (auto clip = it->second.lock()) return clip;
  }
  auto file = Resources::FileFor(resourcePath, ".wav");
  if (!file) file = Resources::FileFor(resourcePath, ".ogg");
  if (!file) return nullptr;
  auto clip = LoadFile(*file);
  // Failures are not remembered, so a later call tries the file again.
  if (clip) loaded[std::string(resourcePath)] = clip;
  return clip;
}

std::vector<uint8_t> AudioClip::ToWav() const {
  const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  auto text = [&out](const char* four) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(four[i]));
  };
  auto u32 = [&out](uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  auto u16 = [&out](uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
  };
  const auto channelCount = static_cast<uint32_t>(channels);
  const auto rate = static_cast<uint32_t>(frequency);
  text("RIFF");
  // The RIFF size leaves out its own first 8 bytes, hence 36 rather than the full 44 bytes of
  // header.
  u32(36 + dataBytes);
  text("WAVE");
  text("fmt ");
  u32(16);
  u16(1);  // PCM
  u16(channelCount);
  u32(rate);
  // Bytes per second at 2 bytes a sample: stereo at 48000 gives 192000.
  u32(rate * channelCount * 2);
  u16(channelCount * 2);
  u16(16);
  text("data");
  u32(dataBytes);
  for (float sample : samples) {
    // NaN and infinities become silence, since clamping does not remove a NaN and lround has no
    // defined result for it.
    const float clamped = std::isfinite(sample) ? std::clamp(sample, -1.0f, 1.0f) : 0.0f;
    // The scale decoders divide by, so a sample reads back within half a step.
    const long scaled = std::clamp(std::lround(clamped * 32768.0f), -32768L, 32767L);
    const auto value = static_cast<int16_t>(scaled);
    u16(static_cast<uint16_t>(value));
  }
  return out;
}

}  // namespace engine

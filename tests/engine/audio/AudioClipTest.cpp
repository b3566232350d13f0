// Decoding WAV and Ogg clips, loading them from the content folder, and synthesised clips.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "SourceDir.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipJson.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSynth.h"
#include "engine/base/LogCapture.h"
#include "engine/json/JsonRecord.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Files.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

const std::filesystem::path DATA =
    std::filesystem::path(VANTU_SOURCE_DIR) / "tests/engine/audio/data";

// Writes the low byte first, as WAV requires, whatever the byte order of the host: 0x1234 becomes
// 34 12.
void Put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v & 0xFF));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
// The low half goes first, so the four bytes are little-endian as well: 22050 (0x5622) becomes 22
// 56 00 00.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, static_cast<uint16_t>(v & 0xFFFF));
  Put16(out, static_cast<uint16_t>(v >> 16));
}

// A 16-bit PCM WAV file.
std::vector<uint8_t> Wav(int channels, int rate, const std::vector<int16_t>& samples) {
  std::vector<uint8_t> out;
  // The samples are interleaved over the channels, so their count already includes every channel
  // and only the two bytes per sample are multiplied in.
  const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
  for (char c : std::string("RIFF")) out.push_back(static_cast<uint8_t>(c));
  // The RIFF size leaves out the first eight bytes of the file: 36 more header bytes plus the
  // data. Six samples give 12 data bytes, a size field of 48 and a file of 56 bytes.
  Put32(out, 36 + dataBytes);
  for (char c : std::string("WAVEfmt ")) out.push_back(static_cast<uint8_t>(c));
  // The format chunk has 16 bytes and starts with format tag 1, plain PCM. The fields after it
  // must agree with each other: for stereo at 22050 Hz the byte rate is 88200 and the frame size
  // 4.
  Put32(out, 16);
  Put16(out, 1);
  Put16(out, static_cast<uint16_t>(channels));
  Put32(out, static_cast<uint32_t>(rate));
  Put32(out, static_cast<uint32_t>(rate * channels * 2));
  Put16(out, static_cast<uint16_t>(channels * 2));
  Put16(out, 16);
  for (char c : std::string("data")) out.push_back(static_cast<uint8_t>(c));
  Put32(out, dataBytes);
  // The cast keeps the two's complement bit pattern, so -32768 is stored as 0x8000, bytes 00 80.
  for (int16_t s : samples) Put16(out, static_cast<uint16_t>(s));
  return out;
}

// Counts sign changes between neighbouring samples, two for each cycle of a sine, which turns a
// pitch into a countable number. Zero counts as positive, and the window is cut off at the end of
// the data. The samples must be one channel; interleaved stereo would compare left with right.
int ZeroCrossings(const std::vector<float>& samples, size_t first, size_t count) {
  int crossings = 0;
  for (size_t i = first + 1; i < first + count && i < samples.size(); ++i) {
    if ((samples[i - 1] < 0) != (samples[i] < 0)) ++crossings;
  }
  return crossings;
}

TEST(AudioClipTest, WavDecodesToFloatFrames) {
  const auto clip =
      AudioClip::FromWav("beep", Wav(2, 22050, {0, 16384, -32768, 32767, 8192, -8192}));
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->Name(), "beep");
  EXPECT_EQ(clip->Channels(), 2);
  EXPECT_EQ(clip->Frequency(), 22050);
  ASSERT_EQ(clip->Frames(), 3);
  // Samples are scaled by 1/32768, so 16384 reads as 0.5 and -32768 as exactly -1, while the
  // largest positive value stays one step below 1. Six samples on two channels make three frames.
  const std::vector<float> expected = {0, 0.5f, -1, 32767.0f / 32768, 0.25f, -0.25f};
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(clip->Data()[i], expected[i], 1e-4f);
  EXPECT_FLOAT_EQ(clip->Length(), 3.0f / 22050);
}

TEST(AudioClipTest, OggDecodesChannelsRateAndSignal) {
  const auto clip = AudioClip::LoadFile(DATA / "tone440.ogg");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->Name(), "tone440");
  EXPECT_EQ(clip->Channels(), 2);
  EXPECT_EQ(clip->Frequency(), 22050);
  EXPECT_NEAR(clip->Length(), 0.25f, 0.01f);
  // The file holds a 440 Hz sine of amplitude 0.5 on the left and its negative on the right.
  std::vector<float> left;
  double power = 0;
  for (int64_t i = 0; i < clip->Frames(); ++i) {
    const float l = clip->Data()[static_cast<size_t>(2 * i)];
    const float r = clip->Data()[static_cast<size_t>(2 * i + 1)];
    left.push_back(l);
    power += l * l;
    // The tolerance leaves room for the lossy codec; swapped or merged channels would still miss
    // it by far at the peaks.
    EXPECT_NEAR(l, -r, 0.05f);
  }
  // The root mean square of a sine is its amplitude over the square root of two, here about 0.354,
  // so this checks the level without depending on the phase.
  EXPECT_NEAR(std::sqrt(power / static_cast<double>(left.size())), 0.5 / std::sqrt(2.0), 0.02);
  EXPECT_NEAR(ZeroCrossings(left, 0, 22050 / 10), 88, 2);  // 44 cycles in 0.1 s
}

TEST(AudioClipTest, UndecodableDataIsReportedAndLoadsAsNone) {
  testing::TempFolder folder;
  auto wav = Wav(1, 8000, {1, 2, 3, 4});
  // Byte 8 follows the four letters of RIFF and the four size bytes, so this spoils the form type
  // and leaves the rest of the header intact.
  wav[8] = 'X';  // not WAVE any more
  const std::vector<uint8_t> noise = {1, 2, 3, 4, 5, 6, 7, 8};
  auto ogg = Files::ReadAllBytes(DATA / "tone440.ogg");
  ASSERT_TRUE(ogg);
  ogg->resize(ogg->size() / 10);  // cut short

  LogCapture log;
  EXPECT_FALSE(AudioClip::FromWav("broken", wav));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot decode clip 'broken'"));
  EXPECT_FALSE(AudioClip::FromOgg("noise", noise));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot decode clip 'noise'"));
  EXPECT_FALSE(AudioClip::FromOgg("short", *ogg));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot decode clip 'short'"));
  folder.Write("song.mp3", "x");
  EXPECT_FALSE(AudioClip::LoadFile(folder.Path() / "song.mp3"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "unknown clip format"));
}

TEST(AudioClipTest, AShippedClipCutShortIsRefusedNamingItsFileAndPlaysAsSilence) {
  auto whole = Files::ReadAllBytes(std::filesystem::path(VANTU_SOURCE_DIR) /
                                   "content/Sounds/Interface/Click.wav");
  ASSERT_TRUE(whole);
  // With more than 200 bytes, cutting off 101 still leaves at least 100, well past the 44-byte
  // header, so that case really ends inside the samples.
  ASSERT_GT(whole->size(), 200u);
  struct Case {
    const char* what;
    size_t keep;  // bytes kept
  };
  // The fixed cuts rely on the plain 44-byte header: the format chunk's fields fill bytes 20 to
  // 35, and the data chunk's header fills 36 to 43, so keeping 40 bytes leaves its name without
  // its size. Both odd cuts also split a 16-bit sample.
  const Case cases[] = {
      {"inside the samples", whole->size() - 101},
      {"one byte short", whole->size() - 1},
      {"inside the format chunk", 30},
      {"inside the samples' header", 40},
  };
  testing::TempFolder folder;
  // The content root is shared state outside this test, so it is remembered here and put back at
  // the end.
  const auto previousRoot = Resources::Root();
  Resources::SetRoot(folder.Path());
  ASSERT_TRUE(Files::CreateFolder(folder.Path() / "Sounds"));
  int n = 0;
  for (const Case& c : cases) {
    // A fresh name for each case keeps one case from being answered by what an earlier load left
    // behind.
    const std::string name = "Sounds/cut" + std::to_string(n++);
    std::vector<uint8_t> cut(whole->begin(), whole->begin() + static_cast<long>(c.keep));
    ASSERT_TRUE(Files::WriteAllBytes(folder.Path() / (name + ".wav"), cut));
    // The capture lives for one pass of the loop, so a message from an earlier case cannot satisfy
    // this one.
    LogCapture log;
    const auto clip = AudioClip::Load(name);
    EXPECT_FALSE(clip) << c.what;
    EXPECT_TRUE(log.Contains(LogLevel::Error, name + ".wav"))
        << c.what << ": the file is not named";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "truncated")) << c.what;

    AudioMixer mixer(22050);
    const int source = mixer.CreateSource();
    mixer.Play(source, clip);
    // The buffer starts at 1.0, so silence has to be written by Render; samples left untouched
    // would show up in the count. The clip played is null here, which the mixer must accept.
    std::vector<float> out(512 * AudioMixer::CHANNELS, 1.0f);
    mixer.Render(out.data(), 512);
    EXPECT_EQ(std::count(out.begin(), out.end(), 0.0f), static_cast<long>(out.size())) << c.what;
  }
  // The file as shipped reads whole.
  ASSERT_TRUE(Files::WriteAllBytes(folder.Path() / "Sounds/whole.wav", *whole));
  const auto clip = AudioClip::Load("Sounds/whole");
  ASSERT_TRUE(clip);
  // 44 header bytes come off and each sample takes two. Frames equal samples because the clip is
  // mono.
  EXPECT_EQ(clip->Frames(), static_cast<int64_t>((whole->size() - 44) / 2));
  EXPECT_EQ(clip->Frequency(), 22050);
  Resources::SetRoot(previousRoot);
}

TEST(AudioClipTest, ContentClipsLoadByPathAndAreShared) {
  testing::TempFolder folder;
  const auto previousRoot = Resources::Root();
  Resources::SetRoot(folder.Path());
  ASSERT_TRUE(Files::CreateFolder(folder.Path() / "Sounds"));
  ASSERT_TRUE(Files::WriteAllBytes(folder.Path() / "Sounds/click.wav", Wav(1, 8000, {100, 200})));
  ASSERT_TRUE(std::filesystem::copy_file(DATA / "tone440.ogg", folder.Path() / "Sounds/music.ogg"));

  const auto click = AudioClip::Load("Sounds/click");
  ASSERT_TRUE(click);
  EXPECT_EQ(click->Frames(), 2);
  // Compares the pointers, not the contents: a second load of the same path must hand out the same
  // clip object.
  EXPECT_EQ(AudioClip::Load("Sounds/click"), click);
  const auto music = AudioClip::Load("Sounds/music");
  ASSERT_TRUE(music);
  EXPECT_EQ(music->Channels(), 2);
  LogCapture log;
  // A path with no file gives an empty result without an error in the log, unlike a file that
  // exists and cannot be decoded.
  EXPECT_FALSE(AudioClip::Load("Sounds/missing"));
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
  Resources::SetRoot(previousRoot);
}

TEST(AudioClipTest, SynthesisedClipsHaveTheirPitchLevelAndSoftEdges) {
  const int rate = 48000;
  const auto tone = AudioSynth::Tone("tone", 1000, 0.5f, 0.5f, Waveform::Sine, rate);
  // Half a second at 48000 Hz is 24000 frames. The crossings are counted from 0.1 s to 0.2 s, away
  // from the softened edges, where 100 cycles of 1000 Hz cross zero 200 times.
  ASSERT_EQ(tone->Frames(), 24000);
  EXPECT_EQ(tone->Channels(), 1);
  EXPECT_NEAR(ZeroCrossings(tone->Data(), 4800, 4800), 200, 1);
  EXPECT_FLOAT_EQ(tone->Data().front(), 0.0f);
  EXPECT_NEAR(std::abs(tone->Data().back()), 0.0f, 1e-6f);
  float peak = 0;
  for (float v : tone->Data()) peak = std::max(peak, std::abs(v));
  EXPECT_NEAR(peak, 0.5f, 1e-3f);

  const auto square = AudioSynth::Tone("square", 100, 0.1f, 0.3f, Waveform::Square, rate);
  // One period of 100 Hz is 480 frames. Frame 1000 lies 40 frames into its period, in the positive
  // half; frame 1300 lies 340 in, past the middle at 240, in the negative half.
  EXPECT_FLOAT_EQ(square->Data()[1000], 0.3f);
  EXPECT_FLOAT_EQ(square->Data()[1300], -0.3f);

  const auto noiseA = AudioSynth::Noise("a", 0.1f, 0.25f, 3, rate);
  const auto noiseB = AudioSynth::Noise("b", 0.1f, 0.25f, 3, rate);
  const auto noiseC = AudioSynth::Noise("c", 0.1f, 0.25f, 4, rate);
  // Noise depends on its seed and not on the clip's name: seed 3 repeats sample for sample, seed 4
  // differs.
  EXPECT_EQ(noiseA->Data(), noiseB->Data());
  EXPECT_NE(noiseA->Data(), noiseC->Data());
  for (float v : noiseA->Data()) ASSERT_LE(std::abs(v), 0.25f);

  // 200 Hz rising to 3200 Hz over one second, f(t) = 200 * 16^t: over the first tenth of a
  // second it averages 230 Hz, over the last 2795 Hz.
  const auto chirp = AudioSynth::Chirp("chirp", 200, 3200, 1, 0.5f, rate);
  // An average of 230 Hz over 0.1 s is 23 cycles, so 46 crossings; the last tenth, starting at
  // frame 43200, gives about 559. A linear sweep would miss both counts.
  EXPECT_NEAR(ZeroCrossings(chirp->Data(), 0, 4800), 2 * 0.1 * 230, 3);
  EXPECT_NEAR(ZeroCrossings(chirp->Data(), 43200, 4800), 2 * 0.1 * 2795, 3);
}

TEST(AudioClipTest, WavWritingReadsBackWithinOneStepAndClampsWhatItCannotHold) {
  const float step = 1.0f / 32768;
  // The last four values test the limits: 1.7 and -3.0 lie outside full scale, and NaN has no
  // sample value and must come back as silence.
  const std::vector<float> stereo = {0.0f, 0.5f, -0.5f, 0.999f, 1.7f, -3.0f, NAN, 0.25f};
  const AudioClip clip("pair", 2, 22050, stereo);
  const std::vector<uint8_t> bytes = clip.ToWav();
  ASSERT_EQ(bytes.size(), 44u + stereo.size() * 2);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
  const auto back = AudioClip::FromWav("back", bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Channels(), 2);
  EXPECT_EQ(back->Frequency(), 22050);
  ASSERT_EQ(back->Frames(), 4);
  const std::vector<float> expected = {0.0f, 0.5f, -0.5f, 0.999f, 1.0f, -1.0f, 0.0f, 0.25f};
  for (size_t i = 0; i < expected.size(); ++i) {
    // 1.0 cannot be stored exactly, since the largest 16-bit sample is 32767 and reads back one
    // step lower. The tolerance of just over one step admits that and rounding, but nothing
    // coarser.
    EXPECT_NEAR(back->Data()[i], expected[i], step * 1.01f) << "sample " << i;
  }
}

// A record read from JSON through the names in Fields. The clip is held by shared pointer, so it
// can be the same object that AudioClip::Load returns, or empty when the JSON says null.
struct ClipRecord {
  std::shared_ptr<const AudioClip> clip;
  float volume = 1;
  static constexpr auto Fields() {
    return std::make_tuple(Field("clip", &ClipRecord::clip), Field("volume", &ClipRecord::volume));
  }
};

TEST(AudioClipTest, RecordsNameTheirClipsByResourcePath) {
  testing::TempFolder folder;
  const auto previousRoot = Resources::Root();
  Resources::SetRoot(folder.Path());
  ASSERT_TRUE(Files::CreateFolder(folder.Path() / "Sounds"));
  ASSERT_TRUE(Files::WriteAllBytes(folder.Path() / "Sounds/knock.wav", Wav(1, 8000, {100, 200})));
  folder.Write("Sets/good.asset.json", R"({"clip": {"resource": "Sounds/knock"}, "volume": 0.5})");
  folder.Write("Sets/none.asset.json", R"({"clip": null})");
  folder.Write("Sets/missing.asset.json", R"({"clip": {"resource": "Sounds/gone"}})");

  const auto good = Resources::LoadAsset<ClipRecord>("Sets/good");
  ASSERT_TRUE(good);
  EXPECT_EQ(good->clip, AudioClip::Load("Sounds/knock"));
  EXPECT_FLOAT_EQ(good->volume, 0.5f);
  const auto none = Resources::LoadAsset<ClipRecord>("Sets/none");
  ASSERT_TRUE(none);
  EXPECT_FALSE(none->clip);
  LogCapture log;
  // A clip that is named but cannot be found fails the whole record and is logged by its path,
  // whereas an explicit null above is a valid way to have no clip.
  EXPECT_FALSE(Resources::LoadAsset<ClipRecord>("Sets/missing"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Sounds/gone"));
  // Clears the cache while the temporary root is still set, so records loaded from this folder are
  // not kept for later tests.
  Resources::ClearCache();
  Resources::SetRoot(previousRoot);
}

}  // namespace
}  // namespace engine

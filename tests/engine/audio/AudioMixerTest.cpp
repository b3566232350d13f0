// The mixer rendered straight into buffers: levels, groups, snapshots, playback and callbacks.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSynth.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace engine {
namespace {

using testing::ConstantClip;
using testing::Rms;

constexpr int RATE = 48000;

// Drives the mixer directly with no device or engine, so a test decides exactly how many frames
// pass between two checks. The mixer keeps its clock and voices from one Render to the next, so
// the order of the calls matters.
class AudioMixerTest : public ::testing::Test {
 protected:
  // The output is interleaved stereo: frame i has its left sample at 2 * i and its right at 2 * i
  // + 1, which is how the tests index it.
  std::vector<float> Render(int frames) {
    std::vector<float> out(static_cast<size_t>(frames) * 2);
    mixer.Render(out.data(), frames);
    return out;
  }
  // Renders in buffers of the given size and returns the left level at each buffer's start.
  std::vector<float> BufferLevels(int buffers, int frames) {
    std::vector<float> levels;
    for (int i = 0; i < buffers; ++i) levels.push_back(Render(frames)[0]);
    return levels;
  }
  // Starts a one-second clip of constant value, so the output level shows the gains directly. The
  // settings go in before Play, so they hold from the first frame.
  int PlayingSource(float value, VoiceSettings settings = {}) {
    const int source = mixer.CreateSource();
    mixer.Configure(source, settings);
    mixer.Play(source, ConstantClip(value, RATE));
    return source;
  }

  AudioMixer mixer{RATE};
};

TEST_F(AudioMixerTest, TwoSourcesAddUpWithTheirOwnGains) {
  VoiceSettings leftOnly;
  leftOnly.gainRight = 0;
  PlayingSource(0.5f, leftOnly);
  PlayingSource(0.25f);
  const auto out = Render(256);
  EXPECT_FLOAT_EQ(out[0], 0.75f);
  EXPECT_FLOAT_EQ(out[1], 0.25f);
  // Index 510 is the left sample of frame 255, the last one, so the sum holds over the whole
  // buffer.
  EXPECT_FLOAT_EQ(out[510], 0.75f);

  // Sines of 0.4 and 0.3 at different pitches: uncorrelated, so the powers add.
  AudioMixer sines(RATE);
  const int a = sines.CreateSource();
  const int b = sines.CreateSource();
  sines.Play(a, AudioSynth::Tone("a", 440, 1, 0.4f, Waveform::Sine, RATE));
  sines.Play(b, AudioSynth::Tone("b", 620, 1, 0.3f, Waveform::Sine, RATE));
  std::vector<float> mixed(RATE);
  sines.Render(mixed.data(), RATE / 2);
  // 0.16 / 2 + 0.09 / 2 is 0.125, whose root is about 0.354. The buffer of RATE floats holds RATE
  // / 2 stereo frames.
  EXPECT_NEAR(Rms(mixed, 0, 2400, 19200), std::sqrt(0.4 * 0.4 / 2 + 0.3 * 0.3 / 2), 0.005);
}

TEST_F(AudioMixerTest, OutputIsClippedToFullScale) {
  PlayingSource(0.8f);
  PlayingSource(0.8f);
  // The sum would be 1.6; it is cut to 1 and not scaled down.
  EXPECT_FLOAT_EQ(Render(16)[0], 1.0f);
}

TEST_F(AudioMixerTest, GroupVolumesMultiplyDownTheTreeAndExposedParametersSetThem) {
  const int music = mixer.AddGroup("Music");
  const int ambience = mixer.AddGroup("Ambience", music);
  ASSERT_GT(ambience, music);
  // Names are unique and a parent must exist; both refusals answer -1 instead of an index. Exposed
  // parameter names are unique too, even when the second use is for another group.
  EXPECT_EQ(mixer.AddGroup("Music"), -1);
  EXPECT_EQ(mixer.AddGroup("Orphan", 42), -1);
  ASSERT_TRUE(mixer.ExposeVolume("MusicVolume", music));
  ASSERT_TRUE(mixer.ExposeVolume("AmbienceVolume", ambience));
  EXPECT_FALSE(mixer.ExposeVolume("MusicVolume", ambience));
  VoiceSettings settings;
  settings.group = ambience;
  PlayingSource(0.5f, settings);

  struct Case {
    float music, ambience, level;
  };
  // -6.0206 dB is a factor of 0.5, and the groups multiply: 0.5 * 0.5 * 0.5 gives 0.125 when both
  // are lowered. At SILENT_DB and below the level is zero, not merely very small.
  const Case cases[] = {
      {0, 0, 0.5f},
      {-6.0206f, 0, 0.25f},
      {-6.0206f, -6.0206f, 0.125f},
      {6.0206f, 0, 1.0f},
      {AudioMixer::SILENT_DB, 0, 0.0f},
      {-200, 0, 0.0f},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(mixer.SetFloat("MusicVolume", c.music));
    ASSERT_TRUE(mixer.SetFloat("AmbienceVolume", c.ambience));
    EXPECT_NEAR(Render(8)[0], c.level, 1e-4f) << c.music << " " << c.ambience;
    // The value reads back as it was set, even at -200, far below the silent level.
    EXPECT_FLOAT_EQ(*mixer.GetFloat("MusicVolume"), c.music);
  }
  EXPECT_FALSE(mixer.SetFloat("SoundFXVolume", 0));
  EXPECT_FALSE(mixer.GetFloat("SoundFXVolume"));
  EXPECT_FALSE(mixer.SetFloat("MusicVolume", std::nanf("")));
}

TEST_F(AudioMixerTest, SnapshotTransitionMovesInDecibelsOnTheAudioClock) {
  const int music = mixer.AddGroup("Music");
  const int fx = mixer.AddGroup("FX");
  mixer.ExposeVolume("MusicVolume", music);
  mixer.ExposeVolume("SoundFXVolume", fx);
  // No volume is set for this snapshot, and its groups stand at 0 dB, which the return trip below
  // relies on.
  const int normal = mixer.AddSnapshot("Normal");
  const int quiet = mixer.AddSnapshot("Quiet");
  EXPECT_EQ(mixer.AddSnapshot("Quiet"), -1);
  ASSERT_TRUE(mixer.SetSnapshotVolume(quiet, music, -20));
  ASSERT_TRUE(mixer.SetSnapshotVolume(quiet, fx, -40));
  EXPECT_FALSE(mixer.SetSnapshotVolume(quiet, 99, 0));
  EXPECT_EQ(mixer.FindSnapshot("Quiet"), quiet);
  VoiceSettings settings;
  settings.group = music;
  PlayingSource(1.0f, settings);
  // The game holds the effects volume; snapshots leave it alone until it is cleared.
  mixer.SetFloat("SoundFXVolume", -3);

  ASSERT_TRUE(mixer.TransitionTo(quiet, 0.1f));  // 4800 frames
  // The transition takes ten buffers and the twelfth lies past its end. Buffer i starts at -2 * i
  // dB, a level of 10^(-i / 10): buffer 5 reads about 0.316, where a straight line in amplitude
  // would read 0.55.
  const auto levels = BufferLevels(12, 480);
  // -2 dB per buffer of 480 frames, read at each buffer's start.
  for (int i = 0; i <= 10; ++i) {
    EXPECT_NEAR(levels[static_cast<size_t>(i)], std::pow(10.0f, -static_cast<float>(i) / 10), 1e-4f)
        << "buffer " << i;
  }
  EXPECT_NEAR(levels[11], 0.1f, 1e-5f);
  EXPECT_FLOAT_EQ(*mixer.GetFloat("MusicVolume"), -20);
  EXPECT_FLOAT_EQ(*mixer.GetFloat("SoundFXVolume"), -3);
  ASSERT_TRUE(mixer.ClearFloat("SoundFXVolume"));
  // While the value was held the transition still reached its target underneath, so clearing it
  // uncovers -40 at once.
  EXPECT_FLOAT_EQ(*mixer.GetFloat("SoundFXVolume"), -40);

  // Halfway back, then straight there with no transition time.
  mixer.TransitionTo(normal, 0.1f);
  // 2400 of 4800 frames is half the way from -20 dB to 0, so -10. With a time of zero the target
  // applies without any rendering.
  Render(2400);
  EXPECT_NEAR(*mixer.GetFloat("MusicVolume"), -10, 1e-4f);
  mixer.TransitionTo(normal, 0);
  EXPECT_FLOAT_EQ(*mixer.GetFloat("MusicVolume"), 0);
  EXPECT_FALSE(mixer.TransitionTo(7, 1));
}

TEST_F(AudioMixerTest, PitchAndClipRateSetThePaceOfPlayback) {
  struct Case {
    int clipRate;
    float pitch;
    double framesAfter4800;
  };
  // The expected position is 4800 * clip rate / 48000 * pitch, so a 24000 Hz clip moves 2400
  // frames and pitch 2 moves 9600. Zero and negative pitch stand still, yet the source still
  // counts as playing.
  const Case cases[] = {
      {48000, 1, 4800}, {24000, 1, 2400}, {48000, 2, 9600}, {48000, 0, 0}, {48000, -1, 0}};
  for (const Case& c : cases) {
    AudioMixer m(RATE);
    const int s = m.CreateSource();
    VoiceSettings settings;
    settings.pitch = c.pitch;
    m.Configure(s, settings);
    m.Play(s, ConstantClip(0.5f, 48000, c.clipRate));
    std::vector<float> out(9600);
    m.Render(out.data(), 4800);
    EXPECT_DOUBLE_EQ(m.Time(s), c.framesAfter4800) << c.clipRate << " " << c.pitch;
    EXPECT_TRUE(m.IsPlaying(s));
  }
}

TEST_F(AudioMixerTest, ResamplingInterpolatesBetweenClipFrames) {
  const int s = mixer.CreateSource();
  // At half the output rate each clip frame lasts two output frames. The stereo frames are (0, 1),
  // (1, 0) and (0, 1), so output frame 1 falls midway between the first two and reads 0.5 on both
  // sides.
  mixer.Play(s,
             std::make_shared<AudioClip>("ramp", 2, 24000, std::vector<float>{0, 1, 1, 0, 0, 1}));
  const auto out = Render(4);
  EXPECT_FLOAT_EQ(out[0], 0);
  EXPECT_FLOAT_EQ(out[1], 1);
  EXPECT_FLOAT_EQ(out[2], 0.5f);
  EXPECT_FLOAT_EQ(out[3], 0.5f);
  EXPECT_FLOAT_EQ(out[4], 1);
  EXPECT_FLOAT_EQ(out[5], 0);
}

TEST_F(AudioMixerTest, ClipsEndOrLoopAndTheStateCatchesUp) {
  const auto shortClip = ConstantClip(0.5f, 100);
  const int once = mixer.CreateSource();
  const int looping = mixer.CreateSource();
  VoiceSettings loopSettings;
  loopSettings.loop = true;
  mixer.Configure(looping, loopSettings);
  mixer.Play(once, shortClip);
  mixer.Play(looping, shortClip, 50);
  // Before any rendering the mixer answers what was asked.
  EXPECT_TRUE(mixer.IsPlaying(once));
  EXPECT_DOUBLE_EQ(mixer.Time(looping), 50);
  // The single pass ends after 100 of the 160 frames, leaving only the looping source at 0.5. That
  // one started at 50 and reaches 210, which wraps round twice to 10.
  const auto out = Render(160);
  EXPECT_FLOAT_EQ(out[2 * 99], 1.0f);
  EXPECT_FLOAT_EQ(out[2 * 100], 0.5f);
  EXPECT_FALSE(mixer.IsPlaying(once));
  // A source that has run out reports position 0, not the end of its clip.
  EXPECT_DOUBLE_EQ(mixer.Time(once), 0);
  EXPECT_TRUE(mixer.IsPlaying(looping));
  EXPECT_DOUBLE_EQ(mixer.Time(looping), 10);

  // The new position is reported at once, before the next Render takes it up.
  mixer.Seek(looping, 90);
  EXPECT_DOUBLE_EQ(mixer.Time(looping), 90);
  mixer.Seek(once, 10);  // not playing: nothing to move
  EXPECT_FALSE(mixer.IsPlaying(once));
  mixer.Stop(looping);
  EXPECT_FALSE(mixer.IsPlaying(looping));
  EXPECT_FLOAT_EQ(Render(8)[0], 0.0f);
}

TEST_F(AudioMixerTest, DelayedStartWaitsItsFramesAcrossBuffers) {
  const int s = mixer.CreateSource();
  mixer.Play(s, ConstantClip(0.5f, RATE), 0, 0.015);  // 720 frames
  EXPECT_TRUE(mixer.IsPlaying(s));
  auto first = Render(512);
  EXPECT_FLOAT_EQ(first[2 * 511], 0.0f);
  EXPECT_DOUBLE_EQ(mixer.Time(s), 0);
  // 512 of the 720 frames were waited out in the first buffer, so 208 remain and sound starts at
  // index 208. The other 304 frames of this buffer are the position reached.
  auto second = Render(512);
  EXPECT_FLOAT_EQ(second[2 * 207], 0.0f);
  EXPECT_FLOAT_EQ(second[2 * 208], 0.5f);
  EXPECT_DOUBLE_EQ(mixer.Time(s), 304);
}

TEST_F(AudioMixerTest, OneShotsOverlapTheMainSoundAndStopEndsBoth) {
  const int s = PlayingSource(0.25f);
  mixer.PlayOneShot(s, ConstantClip(0.5f, 64), 0.5f);
  mixer.PlayOneShot(s, ConstantClip(0.5f, 32), 1.0f);
  auto out = Render(128);
  // The scale applies to each one-shot: 0.5 * 0.5 for the first and 0.5 * 1 for the second. By
  // frame 40 the 32-frame clip is over, by frame 100 the 64-frame one as well. The peak is exactly
  // 1, so clipping cannot hide an error.
  EXPECT_FLOAT_EQ(out[0], 0.25f + 0.25f + 0.5f);
  EXPECT_FLOAT_EQ(out[2 * 40], 0.5f);
  EXPECT_FLOAT_EQ(out[2 * 100], 0.25f);
  // One-shots play once even on a looping source.
  VoiceSettings looping;
  looping.loop = true;
  mixer.Configure(s, looping);
  mixer.PlayOneShot(s, ConstantClip(0.5f, 64));
  out = Render(128);
  EXPECT_FLOAT_EQ(out[2 * 63], 0.75f);
  EXPECT_FLOAT_EQ(out[2 * 64], 0.25f);
  EXPECT_FLOAT_EQ(Render(8)[0], 0.25f);
  // This one-shot lasts a second and is still sounding when Stop comes, so the silence shows that
  // Stop ended it along with the main sound.
  mixer.PlayOneShot(s, ConstantClip(0.5f, RATE));
  Render(8);
  mixer.Stop(s);
  EXPECT_FLOAT_EQ(Render(8)[0], 0.0f);

  // A source that was destroyed takes its sound with it and ignores further requests.
  const int gone = PlayingSource(0.5f);
  mixer.DestroySource(gone);
  mixer.Play(gone, ConstantClip(0.5f, RATE));
  EXPECT_FALSE(mixer.IsPlaying(gone));
  EXPECT_FLOAT_EQ(Render(8)[0], 0.0f);
}

TEST_F(AudioMixerTest, SampleCallbackSeesTheClockAndShapesTheSourceBeforeItsGains) {
  const int s = mixer.CreateSource();
  VoiceSettings settings;
  settings.gainLeft = 0.5f;
  settings.gainRight = 0;
  mixer.Configure(s, settings);
  // A plain vector is enough here because Render runs the callback on the calling thread.
  std::vector<double> clocks;
  int rate = 0;
  mixer.SetSampleCallback(s, [&](AudioBuffer& buffer) {
    clocks.push_back(buffer.dspTime);
    rate = buffer.sampleRate;
    ASSERT_EQ(buffer.channels, 2);
    for (int i = 0; i < buffer.frames * buffer.channels; ++i) buffer.data[i] += 0.8f;
  });
  // No clip playing: the callback still fills the source's stream.
  auto out = Render(480);
  // The callback raises the silent stream to 0.8 and the gains come afterwards: 0.8 * 0.5 is 0.4
  // on the left, while a gain of 0 mutes the right.
  EXPECT_FLOAT_EQ(out[0], 0.4f);
  EXPECT_FLOAT_EQ(out[1], 0.0f);
  Render(480);
  ASSERT_EQ(clocks.size(), 2u);
  EXPECT_DOUBLE_EQ(clocks[0], 0.0);
  // The callback sees the time at which its buffer starts: the second begins after 480 frames, at
  // 0.01 s. The mixer's own clock has then reached the end of that buffer.
  EXPECT_DOUBLE_EQ(clocks[1], 0.01);
  EXPECT_EQ(rate, RATE);
  EXPECT_DOUBLE_EQ(mixer.DspTime(), 0.02);
  mixer.SetSampleCallback(s, nullptr);
  EXPECT_FLOAT_EQ(Render(16)[0], 0.0f);
  EXPECT_EQ(clocks.size(), 2u);
}

// Issues commands and queries while a second thread renders without pause. Apart from the bound on
// the output it checks no levels, since the interleaving of the threads differs from run to run.
TEST_F(AudioMixerTest, GameThreadCommandsWhileAnotherThreadRenders) {
  const auto clip = AudioSynth::Noise("noise", 0.05f, 0.2f, 7, RATE);
  std::atomic<bool> done{false};
  std::atomic<int> calls{0};
  std::thread renderer([&] {
    std::vector<float> out(256 * 2);
    while (!done.load()) {
      mixer.Render(out.data(), 256);
      // Holds however many sources overlap, because the mix is clipped to full scale.
      for (float v : out) ASSERT_LE(std::abs(v), 1.0f);
    }
  });
  while (mixer.DspTime() == 0) std::this_thread::yield();
  const int music = mixer.AddGroup("Music");
  mixer.ExposeVolume("MusicVolume", music);
  const int snapshot = mixer.AddSnapshot("Low");
  mixer.SetSnapshotVolume(snapshot, music, -30);
  // The different divisors combine the requests in many ways. Every fourth source is left alive,
  // 500 in the end, so the renderer also has a growing number of voices to walk through.
  for (int i = 0; i < 2000; ++i) {
    const int s = mixer.CreateSource();
    VoiceSettings settings;
    settings.group = i % 2 == 0 ? music : AudioMixer::MASTER;
    settings.pitch = 0.5f + static_cast<float>(i % 5) * 0.3f;
    mixer.Configure(s, settings);
    mixer.Play(s, clip, static_cast<double>(i % 100));
    mixer.PlayOneShot(s, clip, 0.5f);
    if (i % 7 == 0) mixer.SetSampleCallback(s, [&](AudioBuffer&) { calls.fetch_add(1); });
    if (i % 3 == 0) mixer.Seek(s, 10);
    (void)mixer.IsPlaying(s);
    (void)mixer.Time(s);
    if (i % 50 == 0) mixer.TransitionTo(snapshot, 0.01f);
    if (i % 2 == 0) mixer.SetSampleCallback(s, nullptr);
    if (i % 4 != 0) mixer.DestroySource(s);
  }
  // The flag must be set before the join, because the renderer's loop ends only when it sees it.
  done = true;
  renderer.join();
}

}  // namespace
}  // namespace engine

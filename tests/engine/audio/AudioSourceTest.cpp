// Audio sources and the listener in running frames, heard through the frame-clock output.
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace engine {
namespace {

using testing::ConstantClip;

// Renders audio in step with engine frames and hands it to the test, so what a source plays can be
// read after each Frame without a device or waiting.
class AudioSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::PreferDummyAudioDriver();
    // The samples are copied into heard, which is replaced with each buffer, while heardFrames
    // keeps the running total. Each frame of audio is two floats.
    Audio::System().UseFrameClock([this](const float* samples, int frames) {
      heard.assign(samples, samples + frames * 2);
      heardFrames += frames;
    });
  }
  void Frame() { engine.RunFrame(); }
  // Gives the source a four-second clip of constant value, so the level heard equals that value
  // times the gains. The source belongs to its game object, so the reference is good only until
  // that object is destroyed.
  AudioSource& MakeSource(const char* name, float value, Vector3 position = {0, 0, 0}) {
    GameObject* object = GameObject::Create(name);
    object->GetTransform()->SetPosition(position);
    auto* source = object->AddComponent<AudioSource>();
    source->clip = ConstantClip(value, 48000 * 4);
    return *source;
  }
  // Reads the very last stereo frame rendered, so at least one Frame must have run before it is
  // called.
  float Left() const { return heard[heard.size() - 2]; }
  float Right() const { return heard[heard.size() - 1]; }

  Engine engine;
  std::vector<float> heard;  // the last buffer rendered
  long heardFrames = 0;
};

TEST_F(AudioSourceTest, FramesRenderTheirOwnLengthOfAudio) {
  for (int i = 0; i < 60; ++i) Frame();
  // Each frame lasts 1/60 s and renders 800 audio frames, so sixty of them add up to exactly one
  // second.
  EXPECT_EQ(heardFrames, 48000);
  EXPECT_DOUBLE_EQ(Audio::DspTime(), 1.0);
  EXPECT_EQ(Audio::OutputSampleRate(), 48000);
  EXPECT_FALSE(Audio::System().HasDevice());
}

TEST_F(AudioSourceTest, TwoSourcesMixAndFieldsApplyEveryFrame) {
  AudioSource& music = MakeSource("music", 0.5f);
  AudioSource& fx = MakeSource("fx", 0.25f);
  music.loop = true;
  music.Play();
  fx.Play();
  Frame();
  EXPECT_FLOAT_EQ(Left(), 0.75f);
  music.volume = 0.5f;
  // Panned fully right, fx drops out of the left side: left keeps 0.5 * 0.5 from music, and right
  // adds the 0.25 of fx to that.
  fx.panStereo = 1;
  Frame();
  EXPECT_FLOAT_EQ(Left(), 0.25f);
  EXPECT_FLOAT_EQ(Right(), 0.5f);
  fx.mute = true;
  music.volume = 7;  // clamped to 1
  Frame();
  EXPECT_FLOAT_EQ(Left(), 0.5f);
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_EQ(music.ToString(), "music (AudioSource)");
}

TEST_F(AudioSourceTest, PlacedSourcesFadeWithDistanceAndPanAroundTheListener) {
  GameObject* ears = GameObject::Create("ears");
  ears->AddComponent<AudioListener>();
  ears->GetTransform()->SetPosition({0, 0, 10});
  struct Case {
    AudioRolloffMode mode;
    Vector3 position;
    float left, right;
  };
  // The curve takes the distance as a share of the maximum: 4.5 m of 9 is 0.5, halfway between 1
  // and 0.5, so 0.75.
  AnimationCurve custom = AnimationCurve::Linear(0, 1, 1, 0.5f);
  // Distances count from the listener at z = 10. Linear at 5 m gives 1 - (5 - 1) / (11 - 1) = 0.6,
  // and at 3 m 0.8. Logarithmic is minimum over distance, 1 / 4 at 4 m, and stays at 1 / 11 from
  // 11 m on.
  const Case cases[] = {
      {AudioRolloffMode::Linear, {0, 0, 10}, 1, 1},
      {AudioRolloffMode::Linear, {0, 0, 5}, 0.6f, 0.6f},  // 5 m away, fading over 1..11 m
      {AudioRolloffMode::Linear, {0, 0, 30}, 0, 0},
      {AudioRolloffMode::Logarithmic, {0, 0, 14}, 0.25f, 0.25f},
      {AudioRolloffMode::Logarithmic, {0, 0, 100}, 1.0f / 11, 1.0f / 11},  // held past max
      {AudioRolloffMode::Custom, {0, 0, 5.5f}, 0.75f, 0.75f},  // half the maximum distance
      {AudioRolloffMode::Linear, {3, 0, 10}, 0.8f * 0, 0.8f},  // fully to the right
      {AudioRolloffMode::Linear, {-3, 0, 10}, 0.8f, 0},
  };
  for (const Case& c : cases) {
    AudioSource& source = MakeSource("placed", 1, c.position);
    source.spatialBlend = 1;
    source.rolloffMode = c.mode;
    source.minDistance = 1;
    source.maxDistance = c.mode == AudioRolloffMode::Custom ? 9 : 11;
    source.customRolloffCurve = custom;
    source.Play();
    Frame();
    EXPECT_NEAR(Left(), c.left, 1e-5f) << c.position.x << "," << c.position.z;
    EXPECT_NEAR(Right(), c.right, 1e-5f) << c.position.x << "," << c.position.z;
    // The source is removed and a frame is run before the next case, so its sound does not add to
    // the next level.
    Destroy(source.GetGameObject());
    Frame();
  }
  // Half placed: halfway between the plain and the placed level.
  AudioSource& half = MakeSource("half", 1, {0, 0, 5});
  half.spatialBlend = 0.5f;
  half.rolloffMode = AudioRolloffMode::Linear;
  half.maxDistance = 11;
  half.Play();
  Frame();
  EXPECT_NEAR(Left(), (1 + 0.6f) / 2, 1e-5f);
}

TEST_F(AudioSourceTest, SnapshotTransitionMovesOnWithTheFrames) {
  AudioMixer& mixer = Audio::Mixer();
  const int music = mixer.AddGroup("Music");
  ASSERT_TRUE(mixer.ExposeVolume("MusicVolume", music));
  const int quiet = mixer.AddSnapshot("Quiet");
  mixer.SetSnapshotVolume(quiet, music, -20);
  AudioSource& source = MakeSource("music", 1);
  source.outputGroup = music;
  source.loop = true;
  source.Play();
  Frame();
  EXPECT_FLOAT_EQ(Left(), 1.0f);
  ASSERT_TRUE(mixer.TransitionTo(quiet, 0.5f));
  // Fifteen frames are a quarter of a second, half the transition, so the volume stands at -10 dB.
  // Sixteen more go one frame past the end, where -20 dB is a level of 0.1.
  for (int i = 0; i < 15; ++i) Frame();
  EXPECT_NEAR(*mixer.GetFloat("MusicVolume"), -10, 1e-3f);
  for (int i = 0; i < 16; ++i) Frame();
  EXPECT_NEAR(Left(), 0.1f, 1e-5f);
}

TEST_F(AudioSourceTest, PositionInSamplesDelaysAndOneShots) {
  AudioSource& source = MakeSource("music", 0.5f);
  source.clip = ConstantClip(0.5f, 22050 * 4, 22050);
  // A position set while stopped is kept, and Play starts from it instead of from the beginning.
  source.SetTimeSamples(11025);
  EXPECT_EQ(source.GetTimeSamples(), 11025);
  EXPECT_FALSE(source.IsPlaying());
  source.Play();
  EXPECT_EQ(source.GetTimeSamples(), 11025);
  for (int i = 0; i < 30; ++i) Frame();
  // Half a second at the clip's 22050 Hz adds 11025 samples. Positions count clip samples, not the
  // 48000 Hz output.
  EXPECT_EQ(source.GetTimeSamples(), 11025 + 11025);
  EXPECT_FLOAT_EQ(source.GetTime(), 1.0f);
  source.SetTime(3.5f);
  EXPECT_EQ(source.GetTimeSamples(), 3 * 22050 + 11025);
  // Half a second of the clip is left after 3.5 s, which is thirty frames; the extra one takes the
  // source past its end, where it stops and its position returns to 0.
  for (int i = 0; i < 31; ++i) Frame();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(source.GetTimeSamples(), 0);

  source.PlayDelayed(0.5f);
  EXPECT_TRUE(source.IsPlaying());
  // The delay is thirty frames long, so after 29 the output is still silent although the source
  // already counts as playing.
  for (int i = 0; i < 29; ++i) Frame();
  EXPECT_FLOAT_EQ(Left(), 0.0f);
  Frame();
  Frame();
  EXPECT_FLOAT_EQ(Left(), 0.5f);

  source.volume = 0.5f;
  source.PlayOneShot(ConstantClip(0.5f, 48000), 0.5f);
  Frame();
  // The source's volume applies to the one-shot too: 0.5 * 0.5 * 0.5 is 0.125, on top of 0.25 from
  // the main clip.
  EXPECT_FLOAT_EQ(Left(), 0.25f + 0.125f);
  source.Stop();
  Frame();
  EXPECT_FLOAT_EQ(Left(), 0.0f);
}

TEST_F(AudioSourceTest, DisablingOrDestroyingASourceSilencesIt) {
  AudioSource& a = MakeSource("a", 0.5f);
  AudioSource& b = MakeSource("b", 0.25f);
  a.Play();
  b.Play();
  Frame();
  a.SetEnabled(false);
  Frame();
  EXPECT_FALSE(a.IsPlaying());
  EXPECT_FLOAT_EQ(Left(), 0.25f);
  {
    LogCapture log;
    // Playing a disabled source is refused with a warning that names it, not silently ignored.
    a.Play();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "cannot play a disabled audio source (a"));
    EXPECT_FALSE(a.IsPlaying());
  }
  Destroy(b.GetGameObject());
  Frame();
  Frame();
  EXPECT_FLOAT_EQ(Left(), 0.0f);
}

TEST_F(AudioSourceTest, InstantiatedSourcesPlayOnTheirOwn) {
  AudioSource& original = MakeSource("original", 0.25f);
  original.loop = true;
  GameObject* copy = Instantiate(original.GetGameObject());
  auto* copied = copy->GetComponent<AudioSource>();
  ASSERT_NE(copied, nullptr);
  EXPECT_TRUE(copied->loop);
  original.Play();
  copied->Play();
  Frame();
  // Two voices of 0.25 add up to 0.5. The copy has a voice of its own, so stopping it leaves the
  // original at 0.25.
  EXPECT_FLOAT_EQ(Left(), 0.5f);
  copied->Stop();
  Frame();
  EXPECT_FLOAT_EQ(Left(), 0.25f);
}

TEST_F(AudioSourceTest, SecondActiveListenerIsReportedOnce) {
  LogCapture log;
  GameObject::Create("one")->AddComponent<AudioListener>();
  GameObject::Create("two")->AddComponent<AudioListener>();
  Frame();
  // The second frame finds the same two listeners and must not repeat the warning.
  Frame();
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "2 audio listeners are active"));
}

TEST_F(AudioSourceTest, PausedApplicationStopsTheAudioClock) {
  Frame();
  const double before = Audio::DspTime();
  engine.SetApplicationPaused(true);
  // A frame still runs while paused but renders no audio time, so the clock is compared for exact
  // equality.
  Frame();
  EXPECT_DOUBLE_EQ(Audio::DspTime(), before);
  engine.SetApplicationPaused(false);
  Frame();
  EXPECT_GT(Audio::DspTime(), before);
}

}  // namespace
}  // namespace engine

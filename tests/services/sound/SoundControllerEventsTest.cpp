// The sound controller's short sounds, heard on the engine's mixer: every interface event's clip,
// volume and source, the development build's tuned volumes, the gameplay cues (overlapping coins,
// restarting keys, silent bombs, the death's respawn sound), the slot machine's fades, pitch rise
// and guards, and the level emitters' sounds by type. A content folder of constant clips, each at
// its own level, lets the mixed output name what played and how loud.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/LogCapture.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "src/foundation/UIPublicEvents.h"
#include "src/level/Level.h"
#include "src/level/SoundEmitter.h"
#include "src/services/sound/SoundController.h"
#include "src/services/sound/SphereSoundController.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/services/ServicesFixture.h"

namespace game {
namespace {

using engine::AudioSource;

// The configuration's clips in declaration order; each gets its own level and volume.
const std::vector<std::string> CLIPS = {"StartCountNo",
                                        "StartCountGo",
                                        "Checkpoint",
                                        "Spawnpoint",
                                        "ReSpawn",
                                        "Finish",
                                        "Key",
                                        "PickupEnergy",
                                        "PickupCoin",
                                        "PickupBanana",
                                        "EnvironmentPortal",
                                        "Click",
                                        "WindowOpen",
                                        "WindowClose",
                                        "ButtonHighlight",
                                        "StarReward",
                                        "WOFSpinClick",
                                        "UpgradeSphere",
                                        "CoinReward",
                                        "TicketReward",
                                        "GiftOpenNormal",
                                        "GiftOpenSpecial",
                                        "CardsShuffle",
                                        "CardDeal",
                                        "SlotsSpin",
                                        "SlotsSpinFinish",
                                        "SlotsAmbiance",
                                        "MapSoundLoop",
                                        "MenuLoopSound"};

// The key's clip is the one whose volume field does not follow its clip's name: "Key" gives
// PickupKeyVolume, while "Click" gives ClickVolume. A new clip with an irregular field needs its
// own branch here, or its configured volume is written under a wrong name.
std::string VolumeField(const std::string& clip) {
  return clip == "Key" ? "PickupKeyVolume" : clip + "Volume";
}

// A started controller over a content folder holding only its configuration and clips, with both
// exposed volumes at 0 dB, so a sound is heard at clip level × source volume × one-shot scale.
class SoundEventsTest : public testing::ServicesFixture {
 protected:
  // The order matters: clips and configuration are written first, then the content root is
  // switched and the cache cleared, and only then is the controller made, because it reads its
  // configuration and clips when it is set up.
  void SetUp() override {
    ServicesFixture::SetUp();
    engine::testing::PreferDummyAudioDriver();
    nlohmann::ordered_json config = nlohmann::ordered_json::object();
    for (size_t i = 0; i < CLIPS.size(); ++i) {
      const std::string& name = CLIPS[i];
      // Level and volume both rise with the index, so no two clips share a product. Click, at
      // index 11, gets level 0.13 and volume 0.52; the last, MenuLoopSound at index 28, gets 0.30
      // and 0.86.
      level[name] = 0.02f + 0.01f * static_cast<float>(i);
      volume[name] = 0.3f + 0.02f * static_cast<float>(i);
      // A constant clip sounds the same at any position, so a test may listen at any frame. The
      // 48000 samples last one second, or 60 of the test's frames, which outlasts the waits
      // between a sound's start and its check.
      const auto clip = engine::testing::ConstantClip(level[name], 48000);
      const std::vector<uint8_t> wav = clip->ToWav();
      temp.Write("content/Sounds/T/" + name + ".wav",
                 std::string_view(reinterpret_cast<const char*>(wav.data()), wav.size()));
      // The resource path leaves out both the content folder and the .wav ending, and is looked up
      // under the root set below.
      config[name] = {{"resource", "Sounds/T/" + name}};
      config[VolumeField(name)] = volume[name];
    }
    temp.Write("content/Prefabs/_Sound/SoundConfigurationHolder_1.asset.json", config.dump(2));
    previousRoot = engine::Resources::Root();
    engine::Resources::SetRoot(temp.Path() / "content");
    engine::Resources::ClearCache();
    // The samples are interleaved left and right, so a frame count of 800 means 1600 floats. Each
    // rendering replaces the buffer, which therefore holds only the latest one.
    engine::Audio::System().UseFrameClock([this](const float* samples, int frames) {
      heard.assign(samples, samples + static_cast<size_t>(frames) * 2);
    });
    controller = SoundController::Init();
    engine::AudioMixer& mixer = engine::Audio::Mixer();
    // At 0 dB the group's gain is 1. Without this the decibels derived from the saved volumes
    // would scale what is heard, and the products the tests expect would not match.
    mixer.SetFloat(SoundController::SOUND_FX_VOLUME, 0);
    mixer.SetFloat(SoundController::MUSIC_VOLUME, 0);
  }

  // The build flag, the content root and the cache outlive the fixture, so each is put back here.
  // A development flag left on would change source volumes in later tests, and a filled cache
  // could serve them these constant clips.
  void TearDown() override {
    engine::Application::SetDevelopmentBuild(false);
    engine::Resources::ClearCache();
    engine::Resources::SetRoot(previousRoot);
    ServicesFixture::TearDown();
  }

  // The louder side of the last rendered sample.
  float Heard() const {
    // The last two floats are the left and right of the final sample. Before anything has been
    // rendered the buffer is empty and the answer is 0, which also keeps the indices from running
    // below zero.
    return heard.empty() ? 0.0f : std::max(heard[heard.size() - 2], heard[heard.size() - 1]);
  }
  // One frame of what is playing now.
  float HearFrame() {
    Frames(1);
    return Heard();
  }
  // Everything the controller's sources play stops.
  void Hush() {
    // This reaches the sources on the controller's own object only. A source on another object,
    // such as the slot machine's, plays on and has to be stopped by its own test.
    for (AudioSource* source : controller->GetGameObject()->GetComponents<AudioSource>()) {
      source->Stop();
    }
  }

  // Both maps are keyed by clip name, not by configuration field, so the key's volume is
  // volume["Key"] even though its field is PickupKeyVolume.
  std::map<std::string, float> level;
  std::map<std::string, float> volume;
  std::filesystem::path previousRoot;
  SoundController* controller = nullptr;
  std::vector<float> heard;
};

// Small enough to tell neighbouring clips apart. The quietest pair on the click source,
// StartCountNo at 0.02 × 0.5 × 0.30 = 0.003 and StartCountGo at 0.03 × 0.5 × 0.32 = 0.0048, still
// lie nine tolerances apart.
constexpr float HEARD_EPS = 2e-4f;

// Each event is raised through its public function and judged by the mixed output alone, so a
// wrong clip, a wrong one-shot volume or a wrong source all show up as a wrong level.
TEST_F(SoundEventsTest, EachInterfaceEventPlaysItsClipAtItsVolumeOnItsSource) {
  struct Case {
    const char* clip;
    void (*raise)();
    bool onKeySource;  // else the click source
  };
  // The two window events are the ones expected on the key source. The key's own clip is played
  // here on the click source, so unlocking a ball is expected at 0.08 × 0.5 × 0.42 = 0.0168.
  const Case cases[] = {
      {"Click", UIPublicEvents::FireOnUIButtonClicked, false},
      {"WindowOpen", [] { UIPublicEvents::FireOnUIWindowOpen(WindowType::Dialog); }, true},
      {"WindowClose", [] { UIPublicEvents::FireOnUIWindowClose(WindowType::Screen); }, true},
      {"WOFSpinClick", UIPublicEvents::FireOnUIWOFSpinClick, false},
      {"StarReward", UIPublicEvents::FireUIStarAppeared, false},
      {"UpgradeSphere", UIPublicEvents::FireUIUpgradeSphere, false},
      {"CoinReward", UIPublicEvents::FireUICoinsAdded, false},
      {"TicketReward", UIPublicEvents::FireUITicketsAdded, false},
      {"Key", UIPublicEvents::FireUISphereUnlocked, false},
      {"ButtonHighlight", UIPublicEvents::FireUIButtonHighlight, false},
      {"StartCountNo", UIPublicEvents::FireUIStarCountNo, false},
      {"StartCountGo", UIPublicEvents::FireUIStarCountGo, false},
      {"GiftOpenNormal", UIPublicEvents::FireUIGiftOpenNormal, false},
      {"GiftOpenSpecial", UIPublicEvents::FireUIGiftOpenSpecial, false},
      {"CardsShuffle", UIPublicEvents::FireOnUICardsShuffle, false},
      {"CardDeal", UIPublicEvents::FireOnUICardDeal, false},
      {"Finish", UIPublicEvents::FireOnMiniGameFinish, false},
  };
  // The silence is checked before the first event, so that a loop already running after the set-up
  // cannot add to the levels measured below.
  EXPECT_FLOAT_EQ(HearFrame(), 0);
  for (const Case& c : cases) {
    // The clips last a second and the cases follow one frame apart, so without this stop the
    // earlier sounds would add up in the mix.
    Hush();
    c.raise();
    // The click source stays at its 0.5 of the set-up; the key source at the key's volume.
    const float source = c.onKeySource ? volume["Key"] : 0.5f;
    // For Click this is 0.13 × 0.5 × 0.52 = 0.0338; for WindowOpen, on the key source, 0.14 × 0.42
    // × 0.54 = 0.0318.
    EXPECT_NEAR(HearFrame(), level[c.clip] * source * volume[c.clip], HEARD_EPS) << c.clip;
  }
  // The events' own volumes went in as one-shot scales. Had one been written to a shared source,
  // every later sound on that source would have changed with it.
  EXPECT_FLOAT_EQ(controller->clickSource->volume, 0.5f);
  EXPECT_FLOAT_EQ(controller->keyWindowOpenSource->volume, volume["Key"]);
}

TEST_F(SoundEventsTest, ADevelopmentBuildTakesTheTunedVolumesAtEveryPlay) {
  // An edit of the configuration after the start, as a developer tunes it.
  auto tuned = std::make_shared<SoundConfigurationHolder>(*controller->soundConfigurationHolder);
  // Only the copy is edited, and it keeps the clips of the original. The sources still carry the
  // volumes from the set-up, so a source shows a tuned value only if a play reads the
  // configuration again.
  tuned->ClickVolume = 0.9f;
  tuned->CheckpointVolume = 0.8f;
  tuned->PickupKeyVolume = 0.7f;
  tuned->FinishVolume = 0.6f;
  controller->soundConfigurationHolder = tuned;
  struct Case {
    const char* name;
    void (*play)(SoundController&);
    // A pointer to member lets the table name a source before there is a controller to take it
    // from; the loop binds it to the fixture's controller.
    engine::Ref<AudioSource> SoundController::*source;
    float tunedVolume;
  };
  const Case cases[] = {
      {"click", [](SoundController&) { UIPublicEvents::FireOnUIButtonClicked(); },
       &SoundController::clickSource, 0.9f},
      {"checkpoint", [](SoundController& c) { c.OnCheckpoint(); },
       &SoundController::checkpointSource, 0.8f},
      {"key", [](SoundController& c) { c.OnKey(); }, &SoundController::keyWindowOpenSource, 0.7f},
      {"finish", [](SoundController& c) { c.OnFinishReached(); }, &SoundController::finishSource,
       0.6f},
  };
  // The ordinary build has to come first. Once the development pass has written the tuned volumes
  // to the sources, a volume that stays the same would no longer show that the configuration was
  // ignored.
  for (bool development : {false, true}) {
    engine::Application::SetDevelopmentBuild(development);
    for (const Case& c : cases) {
      AudioSource& source = *(controller->*c.source);
      const float before = source.volume;
      c.play(*controller);
      EXPECT_FLOAT_EQ(source.volume, development ? c.tunedVolume : before)
          << c.name << (development ? " (development)" : "");
    }
  }
  // After a click in a development build the interface one-shots play at ClickVolume × their own.
  Hush();
  // The loop ended in a development build, so the click source now stands at 0.9 instead of 0.5,
  // and the coins' sound is expected at 0.20 × 0.9 × 0.66 = 0.1188.
  UIPublicEvents::FireUICoinsAdded();
  EXPECT_NEAR(HearFrame(), level["CoinReward"] * 0.9f * volume["CoinReward"], HEARD_EPS);
}

TEST_F(SoundEventsTest, GameplayCuesPlayTheirClipsOnTheirSources) {
  struct Case {
    const char* name;
    void (*play)(SoundController&);
    float heard;
  };
  std::map<std::string, float>& v = volume;
  std::map<std::string, float>& l = level;
  // The spawn point's volume counts twice because its source already carries it and the one-shot
  // is scaled by it again: 0.05 × 0.36 × 0.36 = 0.0065. The respawn sound shares that source and
  // gives 0.06 × 0.36 × 0.38 = 0.0082, after a death as well. Bombs and unknown collectables are
  // expected to be silent.
  const Case cases[] = {
      {"spawnpoint", [](SoundController& c) { c.OnSpawnPoint(); },
       l["Spawnpoint"] * v["Spawnpoint"] * v["Spawnpoint"]},
      {"respawn", [](SoundController& c) { c.OnRespawn(); },
       l["ReSpawn"] * v["Spawnpoint"] * v["ReSpawn"]},
      {"death", [](SoundController& c) { c.OnSphereDeath(); },
       l["ReSpawn"] * v["Spawnpoint"] * v["ReSpawn"]},
      {"key", [](SoundController& c) { c.OnKey(); }, l["Key"] * v["Key"]},
      {"coin", [](SoundController& c) { c.OnCollectable(CollectableTypes::coin); },
       l["PickupCoin"] * v["PickupCoin"]},
      {"banana", [](SoundController& c) { c.OnCollectable(CollectableTypes::banana); },
       l["PickupBanana"] * v["PickupBanana"]},
      {"bomb", [](SoundController& c) { c.OnCollectable(CollectableTypes::bomb); }, 0},
      {"unknown", [](SoundController& c) { c.OnCollectable(CollectableTypes::unknown); }, 0},
      {"portal", [](SoundController& c) { c.OnEnvironmentPortal(); },
       l["EnvironmentPortal"] * v["EnvironmentPortal"]},
      {"finish", [](SoundController& c) { c.OnFinishReached(); }, l["Finish"] * v["Finish"]},
      {"checkpoint", [](SoundController& c) { c.OnCheckpoint(); },
       l["Checkpoint"] * v["Checkpoint"]},
  };
  for (const Case& c : cases) {
    Hush();
    c.play(*controller);
    EXPECT_NEAR(HearFrame(), c.heard, HEARD_EPS) << c.name;
  }
}

TEST_F(SoundEventsTest, CoinsOverlapKeysRestartAndDeathAndFinishStopTheBall) {
  // Two coins in one frame: two one-shots at once.
  controller->OnCollectable(CollectableTypes::coin);
  // Both calls come before any frame is rendered, so the two clips sound together: 2 × 0.10 × 0.46
  // = 0.092. A source that restarted its clip instead would give only half of that.
  controller->OnCollectable(CollectableTypes::coin);
  EXPECT_NEAR(HearFrame(), 2 * level["PickupCoin"] * volume["PickupCoin"], HEARD_EPS);

  // A second key cuts the first off and starts over.
  Hush();
  controller->OnKey();
  Frames(10);
  // With an overlap the level would be 0.0672; the restart keeps it at 0.08 × 0.42 = 0.0336.
  controller->OnKey();
  EXPECT_NEAR(HearFrame(), level["Key"] * volume["Key"], HEARD_EPS);
  // One frame at 60 per second is 800 samples, so a restarted clip stands no further than that. A
  // clip left running would have had eleven frames, or 8800 samples.
  EXPECT_LT(controller->keyWindowOpenSource->GetTimeSamples(), 48000 / 60 + 1);

  // The death and the finish stop the running ball; the respawn sound plays either way.
  SphereSoundController& ball = *controller->currentSphereSoundController;
  // The second pass starts with the ball already stopped, so the death sound is shown not to
  // depend on there being a run to end.
  for (bool running : {true, false}) {
    Hush();
    if (running) ball.StartRunning();
    controller->OnSphereDeath();
    EXPECT_FALSE(ball.isRunning);
    EXPECT_NEAR(HearFrame(), level["ReSpawn"] * volume["Spawnpoint"] * volume["ReSpawn"],
                HEARD_EPS);
  }
  ball.StartRunning();
  controller->OnFinishReached();
  EXPECT_FALSE(ball.isRunning);
}

class SlotMachineSoundsTest : public SoundEventsTest {
 protected:
  void SetUp() override {
    SoundEventsTest::SetUp();
    // The source sits on an object of its own and reaches the controller only as the argument of
    // the slot events. It loops because the entering and leaving test runs for 84 frames, longer
    // than the one-second clip.
    slot = engine::GameObject::Create("Slot")->AddComponent<AudioSource>();
    slot->loop = true;
  }
  AudioSource* slot = nullptr;
};

// Both fades last 0.3 s, or 18 frames at 60 per second. The ambience's volume is 0.82, so nine
// frames into either fade the source stands near 0.41.
TEST_F(SlotMachineSoundsTest, EnteringFadesTheAmbienceInAndLeavingFadesItOutAndStops) {
  engine::LogCapture log;
  UIPublicEvents::FireOnSlotsEnter(slot);
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Info, "UIPublicEvents_OnSlotsEnter Slot (AudioSource)"));
  ASSERT_NE(slot->clip, nullptr);
  EXPECT_EQ(slot->clip->Name(), "SlotsAmbiance");
  EXPECT_TRUE(slot->IsPlaying());
  EXPECT_FLOAT_EQ(slot->volume, 0);
  Frames(9);
  EXPECT_NEAR(slot->volume, volume["SlotsAmbiance"] / 2, 1e-3f);
  Frames(9);
  EXPECT_FLOAT_EQ(slot->volume, volume["SlotsAmbiance"]);

  // Entering again while it plays does not start it over: it only fades to the configured volume.
  slot->volume = 0.1f;
  Frames(30);
  const int position = slot->GetTimeSamples();
  UIPublicEvents::FireOnSlotsEnter(slot);
  // The fade starts from the volume the source has at that moment, here 0.1, and not from silence
  // as on the first entry.
  EXPECT_FLOAT_EQ(slot->volume, 0.1f);
  // No frame runs between the two readings, so a restart would show as 0. The first reading comes
  // 48 frames after the start, still short of the clip's 60, so the loop has not wrapped either.
  EXPECT_GE(slot->GetTimeSamples(), position);
  Frames(18);
  EXPECT_FLOAT_EQ(slot->volume, volume["SlotsAmbiance"]);

  UIPublicEvents::FireOnSlotsExit(slot);
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Info, "UIPublicEvents_OnSlotsExit Slot (AudioSource)"));
  Frames(9);
  EXPECT_NEAR(slot->volume, volume["SlotsAmbiance"] / 2, 1e-3f);
  // The source must play on while it fades; stopping is the last step, taken once the volume has
  // reached zero.
  EXPECT_TRUE(slot->IsPlaying());
  Frames(9);
  EXPECT_FLOAT_EQ(slot->volume, 0);
  EXPECT_FALSE(slot->IsPlaying());
}

TEST_F(SlotMachineSoundsTest, AReelWindsUpAndItsStopPlaysTheFinish) {
  UIPublicEvents::FireOnSlotsSpinStart(slot);
  EXPECT_EQ(slot->clip->Name(), "SlotsSpin");
  EXPECT_TRUE(slot->IsPlaying());
  EXPECT_FLOAT_EQ(slot->volume, 0);
  EXPECT_FLOAT_EQ(slot->pitch, 0.85f);
  // Pitch: in-sine over 0.4 s; volume: linear over 0.5 s.
  Frames(12);
  // Twelve frames are 0.2 s, half of the pitch's rise: 1 − cos(π/4) = 0.293, so the pitch is 0.85
  // + 0.15 × 0.293 = 0.894. The volume is at 0.2 / 0.5 = 0.4 of its way, 0.78 × 0.4 = 0.312.
  EXPECT_NEAR(slot->pitch, 0.85f + 0.15f * (1 - std::cos(0.5f * 3.14159265f / 2)), 1e-3f);
  EXPECT_NEAR(slot->volume, volume["SlotsSpin"] * 0.4f, 1e-3f);
  Frames(12);
  EXPECT_FLOAT_EQ(slot->pitch, 1);
  // The pitch arrives after 24 frames and the volume after 30, so the two are checked at different
  // moments.
  Frames(6);
  EXPECT_FLOAT_EQ(slot->volume, volume["SlotsSpin"]);

  UIPublicEvents::FireOnSlotsSpinFinish(slot);
  // The winding loop is stopped and the finish sounds as a one-shot, which IsPlaying does not
  // count: it is false here although the next frame is heard at 0.27 × 0.80 = 0.216.
  EXPECT_FALSE(slot->IsPlaying());
  EXPECT_FLOAT_EQ(slot->volume, volume["SlotsSpinFinish"]);
  EXPECT_NEAR(HearFrame(), level["SlotsSpinFinish"] * volume["SlotsSpinFinish"], HEARD_EPS);
}

TEST_F(SlotMachineSoundsTest, MissingSourcesAndAmbienceChangeNothing) {
  engine::LogCapture log;
  for (auto fire : {UIPublicEvents::FireOnSlotsEnter, UIPublicEvents::FireOnSlotsExit,
                    UIPublicEvents::FireOnSlotsSpinStart, UIPublicEvents::FireOnSlotsSpinFinish}) {
    // The notice is still logged for a null source, with nothing after the space where its name
    // would stand, and no error may follow.
    fire(nullptr);
  }
  for (const char* line :
       {"UIPublicEvents_OnSlotsEnter ", "UIPublicEvents_OnSlotsExit ",
        "UIPublicEvents_OnSlotsSpinStart ", "UIPublicEvents_OnSlotsSpinFinish "}) {
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, line)) << line;
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);

  // Without an ambience the machine is neither entered nor left.
  auto silent = std::make_shared<SoundConfigurationHolder>(*controller->soundConfigurationHolder);
  silent->SlotsAmbiance = nullptr;
  controller->soundConfigurationHolder = silent;
  // A volume that is neither 0 nor the configured 0.82 makes either fade visible, and the 30
  // frames that follow are longer than the 18 a fade takes.
  slot->volume = 0.4f;
  UIPublicEvents::FireOnSlotsEnter(slot);
  UIPublicEvents::FireOnSlotsExit(slot);
  Frames(30);
  EXPECT_EQ(slot->clip, nullptr);
  EXPECT_FALSE(slot->IsPlaying());
  EXPECT_FLOAT_EQ(slot->volume, 0.4f);
}

}  // namespace
}  // namespace game

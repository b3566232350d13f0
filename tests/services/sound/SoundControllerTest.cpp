// The sound controller's own rules, read back from the engine's mixer and sources: set-up (one
// controller, every source, the record marked on every start), decibels from the volume curve,
// the ad's silence and its restoring, the music mute, saving on the background move, and the
// level music with its start points and background loops.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/LogCapture.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Prefs.h"
#include "src/economy/SessionManager.h"
#include "src/foundation/UIPublicEvents.h"
#include "src/services/sound/SoundController.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/services/upper/AdsFixture.h"

namespace game {
namespace {

using testing::AdsFixture;

// In these tests the inherited controller is the ad controller; the sound controller is always the
// local named sounds. SetUp does not create it, because a test may first have to write the saved
// record or a configuration, which are read when it is made.
class SoundControllerTest : public AdsFixture {
 protected:
  void SetUp() override {
    AdsFixture::SetUp();
    engine::Audio::System().UseFrameClock();
  }
  void TearDown() override {
    engine::Resources::ClearCache();
    engine::Resources::SetRoot(previousRoot);
    AdsFixture::TearDown();
  }

  // A content folder of its own holding only this configuration (no clips).
  void UseConfiguration(const std::string& json) {
    // Call this before SoundController::Init, which takes its configuration from the current root.
    // The cache is cleared so that a configuration loaded earlier is not used in its place.
    content.Write("Prefabs/_Sound/SoundConfigurationHolder_1.asset.json", json);
    engine::Resources::SetRoot(content.Path());
    engine::Resources::ClearCache();
  }

  static float Db(const char* parameter) {
    // A parameter the mixer does not have becomes NaN, which fails every EXPECT_NEAR instead of
    // passing for a silent 0 or −80.
    return engine::Audio::Mixer().GetFloat(parameter).value_or(NAN);
  }
  static std::string Stored() { return engine::Prefs::GetString(SoundStorableData::STORAGE_KEY); }

  // A music set over a silent loop of the given seconds at 1000 Hz.
  static std::shared_ptr<const EnvironmentSoundsHolder> MusicSet(std::vector<float> points,
                                                                 float seconds = 70) {
    auto set = std::make_shared<EnvironmentSoundsHolder>();
    // At 1000 Hz one sample is one millisecond, which keeps a 70 s clip at 70000 samples and makes
    // positions easy to read.
    set->MusicLoop = engine::testing::ConstantClip(0, static_cast<int>(seconds * 1000), 1000);
    set->MusicStartPoints = std::move(points);
    return set;
  }
  static float MusicSeconds(const SoundController& sounds) {
    // The fixed division by 1000 holds for the clips made by MusicSet; a clip at another rate
    // needs its position converted again.
    return static_cast<float>(sounds.musicLoopSource->GetTimeSamples()) / 1000.0f;
  }

  engine::testing::TempFolder content;
  // The root is remembered while the fixture is being built, before a test can switch it, so
  // TearDown restores the right one even for tests that never do.
  std::filesystem::path previousRoot = engine::Resources::Root();
};

// Both tangents are 3, the slope from -1 to 2 over one unit of time, so the curve is a straight
// line and the expected values can be worked out by hand.
TEST_F(SoundControllerTest, DecibelsFollowTheCurveCappedAtOneAndSilentBelowZero) {
  // The curve runs from -1 at volume 0 to 2 at volume 1: every branch of the mapping.
  UseConfiguration(R"({"VolumeMenuCurve": {"keys": [
      {"time": 0, "value": -1, "inTangent": 3, "outTangent": 3},
      {"time": 1, "value": 2, "inTangent": 3, "outTangent": 3}]}})");
  SoundController* sounds = SoundController::Init();
  struct Case {
    float volume;  // curve value -1 + 3v
    float effectsDb;
    float musicDb;
  };
  // Effects run from −80 over a span of 85 dB and music over a span of 66 dB. Volume 0.5 gives
  // curve value 0.5, so effects are at −37.5 dB and music at −47 dB. Negative curve values are
  // raised to 0 and values over 1 are cut to 1.
  const std::vector<Case> cases = {
      {0, -80, -80},         // negative curve value
      {1.0f / 3, -80, -80},  // curve 0
      {0.5f, 0.5f * 85 - 80, 0.5f * 66 - 80},
      {2.0f / 3, 5, -14},  // curve 1
      {1, 5, -14},         // curve 2, capped
  };
  for (const Case& c : cases) {
    sounds->SoundVolume(c.volume);
    sounds->MusicVolume(c.volume);
    EXPECT_NEAR(Db(SoundController::SOUND_FX_VOLUME), c.effectsDb, 1e-3) << c.volume;
    EXPECT_NEAR(Db(SoundController::MUSIC_VOLUME), c.musicDb, 1e-3) << c.volume;
    // The getters return the volume as it was set, not the curve's value or the decibels, so the
    // comparison can be exact.
    EXPECT_EQ(sounds->SoundVolume(), c.volume);
    EXPECT_EQ(sounds->MusicVolume(), c.volume);
  }
}

TEST_F(SoundControllerTest, SetUpMakesOneControllerWithItsSourcesAndTheSavedVolumes) {
  engine::Prefs::SetString(SoundStorableData::STORAGE_KEY,
                           R"({"musicVolume": 0, "soundVolume": 1})");
  // The reference has to be an engine::Ref, which turns false once its object is destroyed; a raw
  // pointer could not tell that the first controller is gone.
  const engine::Ref<SoundController> first = SoundController::Init();
  SoundController* sounds = SoundController::Init();
  EXPECT_FALSE(first);
  EXPECT_EQ(engine::GameObject::Find(SoundController::OBJECT_NAME), sounds->GetGameObject());
  // The first controller is gone with its listeners: one handler per interface event.
  EXPECT_EQ(UIPublicEvents::OnUIButtonClicked().Count(), 1u);
  EXPECT_EQ(UIPublicEvents::OnSlotsSpinFinish().Count(), 1u);
  EXPECT_EQ(SessionManager::OnApplicationEnteredBackground().Count(), 1u);

  // The shipped configuration's straight curve: silent music, effects at +5 dB.
  EXPECT_NEAR(Db(SoundController::MUSIC_VOLUME), -80, 1e-4);
  EXPECT_NEAR(Db(SoundController::SOUND_FX_VOLUME), 5, 1e-4);
  // The record counts as changed right after the start, although it was only read. That is what
  // makes the first move to the background write it.
  EXPECT_TRUE(sounds->persistentSoundData->IsChanged());

  const SoundConfigurationHolder& config = *sounds->DEBUG_GetSoundConfigurationHolder();
  const engine::AudioMixer& mixer = engine::Audio::Mixer();
  struct Source {
    const char* name;
    engine::AudioSource* source;
    std::string group;
    bool loop;
    float volume;
    std::shared_ptr<const engine::AudioClip> clip;
  };
  // The music has no clip until an environment is chosen, and the pickups' source has none because
  // it is handed one for each play. The map loop starts at volume 0 and the menu loop at 1,
  // neither of them playing.
  const std::vector<Source> sources = {
      {"click", sounds->clickSource.Get(), config.menuGroup, false, 0.5f, config.Click},
      {"music", sounds->musicLoopSource.Get(), config.musicGroup, true, 1, nullptr},
      {"map", sounds->mapBackgroundSource.Get(), config.musicGroup, true, 0, config.MapSoundLoop},
      {"menu", sounds->menuBackgroundLoopSource.Get(), config.musicGroup, true, 1,
       config.MenuLoopSound},
      {"checkpoint", sounds->checkpointSource.Get(), config.pickupsGroup, false,
       config.CheckpointVolume, config.Checkpoint},
      {"spawnpoint", sounds->spawnpointSource.Get(), config.pickupsGroup, false,
       config.SpawnpointVolume, config.Spawnpoint},
      {"key", sounds->keyWindowOpenSource.Get(), config.pickupsGroup, false, config.PickupKeyVolume,
       config.Key},
      {"finish", sounds->finishSource.Get(), config.pickupsGroup, false, config.FinishVolume,
       config.Finish},
      {"pickups", sounds->pickupsWindowCloseSource.Get(), config.pickupsGroup, false,
       config.PickupCoinVolume, nullptr},
  };
  for (const Source& s : sources) {
    ASSERT_NE(s.source, nullptr) << s.name;
    EXPECT_EQ(s.source->outputGroup, mixer.FindGroup(s.group)) << s.name;
    // Comparing with FindGroup alone would also pass if a configured name led to the master group,
    // so that case is ruled out separately.
    EXPECT_NE(s.source->outputGroup, engine::AudioMixer::MASTER) << s.name;
    EXPECT_EQ(s.source->loop, s.loop) << s.name;
    EXPECT_FLOAT_EQ(s.source->volume, s.volume) << s.name;
    EXPECT_EQ(s.source->clip, s.clip) << s.name;
    EXPECT_EQ(s.source->spatialBlend, 0) << s.name;
    EXPECT_FALSE(s.source->IsPlaying()) << s.name;
  }
}

TEST_F(SoundControllerTest, AnUnreadableSavedRecordStartsAtFullVolumeWithOneError) {
  // The text breaks off after the colon, so it cannot be parsed. Both volumes then fall back to 1,
  // which puts the music at −80 + 66 = −14 dB.
  engine::Prefs::SetString(SoundStorableData::STORAGE_KEY, "{\"musicVolume\": ");
  engine::LogCapture log;
  SoundController* sounds = SoundController::Init();
  EXPECT_EQ(sounds->MusicVolume(), 1);
  EXPECT_EQ(sounds->SoundVolume(), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
  EXPECT_NEAR(Db(SoundController::MUSIC_VOLUME), -14, 1e-4);
}

TEST_F(SoundControllerTest, TheRecordIsWrittenOnTheFirstBackgroundMoveAfterEveryStart) {
  // The session manager turns the engine's pause into the background event that the sound
  // controller listens to, so without it nothing would be saved.
  engine::GameObject::Create("SessionManager")->AddComponent<SessionManager>();
  SoundController* sounds = SoundController::Init();
  engine.SetApplicationPaused(true);
  engine.SetApplicationPaused(false);
  // The text is compared whole, so the order of the fields and the indent of four spaces are part
  // of what is checked.
  EXPECT_EQ(Stored(), "{\n    \"musicVolume\": 1,\n    \"soundVolume\": 1\n}");
  // Nothing changed since: the next move writes nothing.
  engine::Prefs::SetString(SoundStorableData::STORAGE_KEY, "{}");
  engine.SetApplicationPaused(true);
  engine.SetApplicationPaused(false);
  EXPECT_EQ(Stored(), "{}");
  // Setting a volume marks the record as changed again, so the following pause writes it with the
  // new value.
  sounds->SoundVolume(0);
  engine.SetApplicationPaused(true);
  EXPECT_EQ(Stored(), "{\n    \"musicVolume\": 1,\n    \"soundVolume\": 0\n}");
}

TEST_F(SoundControllerTest, AnAdSilencesBothAndRestoresTheSavedVolumesWhateverTheMute) {
  controller->Init();
  RunFor(1.1);
  AdController::debugYESADS = true;
  SoundController* sounds = SoundController::Init();
  sounds->SoundVolume(0.5f);
  sounds->SetupAdAudioHandler(controller);
  // The second call is deliberate: setting up the handler again must not add another one, or each
  // ad event would be handled twice.
  sounds->SetupAdAudioHandler(controller);
  // The fixture's own listener and the controller's one handler.
  EXPECT_EQ(controller->AdAudioEvent.Count(), 2u);

  // The music is muted before the ad to show where the restored level comes from: afterwards it
  // stands at −14 dB, the saved volume 1, and not at the −80 dB it had when the ad began.
  sounds->MuteMusic();
  EXPECT_NEAR(Db(SoundController::MUSIC_VOLUME), -80, 1e-4);
  controller->ShowInterstitial(AdPlacement::Int_BallFall, true);
  ASSERT_EQ(audio, std::vector<bool>{true});
  EXPECT_NEAR(Db(SoundController::SOUND_FX_VOLUME), -80, 1e-4);
  EXPECT_NEAR(Db(SoundController::MUSIC_VOLUME), -80, 1e-4);
  RunFor(0.2);
  // The two entries are the ad's sound starting and ending, so the levels below are read after the
  // restoring has taken place.
  ASSERT_EQ(audio, (std::vector<bool>{true, false}));
  EXPECT_NEAR(Db(SoundController::SOUND_FX_VOLUME), 0.5f * 85 - 80, 1e-3);
  EXPECT_NEAR(Db(SoundController::MUSIC_VOLUME), -14, 1e-4);
  EXPECT_EQ(sounds->SoundVolume(), 0.5f);
}

TEST_F(SoundControllerTest, MuteMusicSwapsWithTheLevelRememberedAtThePreviousCall) {
  SoundController* sounds = SoundController::Init();
  sounds->MusicVolume(0.5f);
  const float level = 0.5f * 66 - 80;
  // The current level and the remembered one change places at each call. The music stands at −47
  // dB, so the first call brings −80 and the second brings −47 back. A volume set between two
  // calls would be overtaken by the remembered level.
  const std::vector<float> expected = {-80, level, -80, level};
  for (size_t i = 0; i < expected.size(); ++i) {
    sounds->MuteMusic();
    EXPECT_NEAR(Db(SoundController::MUSIC_VOLUME), expected[i], 1e-3) << "call " << i + 1;
  }
}

TEST_F(SoundControllerTest, PrepareForEnvironmentLoadsSetZeroWhateverTheId) {
  SoundController* sounds = SoundController::Init();
  // The id has no influence: 7 still leads to the set whose loop is named EnvironmentLoop_0. The
  // music is placed at a start point but does not play yet.
  sounds->PrepareForEnvironment(7);
  ASSERT_TRUE(sounds->currentEnvironmentSoundsHolder);
  ASSERT_TRUE(sounds->musicLoopSource->clip);
  EXPECT_EQ(sounds->musicLoopSource->clip, sounds->currentEnvironmentSoundsHolder->MusicLoop);
  EXPECT_NE(sounds->musicLoopSource->clip->Name().find("EnvironmentLoop_0"), std::string::npos);
  EXPECT_FALSE(sounds->musicLoopSource->IsPlaying());
  // MusicSeconds assumes 1000 Hz, so its division is undone and the clip's own rate used instead.
  // At 44100 Hz, sample 441000 would come back as 441 and be corrected to 10 s.
  const float at =
      MusicSeconds(*sounds) * 1000 / static_cast<float>(sounds->musicLoopSource->clip->Frequency());
  const std::vector<float>& points = sounds->currentEnvironmentSoundsHolder->MusicStartPoints;
  // The random choice leaves out the last start point, so the index stays below the size minus
  // one.
  EXPECT_LT(sounds->offsetIndex, static_cast<int>(points.size()) - 1);
  EXPECT_NEAR(at, points[static_cast<size_t>(sounds->offsetIndex)], 1e-3);
}

TEST_F(SoundControllerTest, StartPointsRandomNeverTheLastAndSteppingWraps) {
  SoundController* sounds = SoundController::Init();
  // The fixed seed makes the same draws come up on each run, so a failure can be repeated.
  engine::Random::InitState(3);
  // If all three points were equally likely, fifty draws would miss the last with a chance of
  // about two in a billion, so never seeing 60 is good evidence that it is left out.
  for (int i = 0; i < 50; ++i) {
    sounds->ChangeEnvironment(MusicSet({0, 30, 60}));
    const float at = MusicSeconds(*sounds);
    EXPECT_TRUE(at == 0 || at == 30) << at;
  }
  sounds->ChangeEnvironment(MusicSet({0, 30, 60}));
  // The last draw was random, so the index is set by hand to make the sequence known. The argument
  // false then asks for the next point in order, the last one included, and wraps to 0 after it.
  sounds->offsetIndex = 0;
  std::vector<float> stepped;
  for (int i = 0; i < 4; ++i) {
    sounds->gameMusicSetPredefinedRandomStartTime(false);
    stepped.push_back(MusicSeconds(*sounds));
  }
  EXPECT_EQ(stepped, (std::vector<float>{30, 60, 0, 30}));

  // With a single point, leaving out the last would leave nothing to draw from, so that point is
  // used all the same. Stepping on from it wraps back to it.
  sounds->ChangeEnvironment(MusicSet({12}));
  EXPECT_EQ(MusicSeconds(*sounds), 12);
  sounds->gameMusicSetPredefinedRandomStartTime(false);
  EXPECT_EQ(MusicSeconds(*sounds), 12);
}

TEST_F(SoundControllerTest, ASetWithoutStartPointsIsRefusedAndTheMusicGoesOn) {
  SoundController* sounds = SoundController::Init();
  const auto kept = MusicSet({0, 20});
  sounds->ChangeEnvironment(kept);
  sounds->EnterLevel();
  engine::LogCapture log;
  // The refusal has to come before anything is changed: the old set, its clip and the playing
  // music are all expected to survive it, with one error logged.
  sounds->ChangeEnvironment(MusicSet({}));
  EXPECT_EQ(sounds->currentEnvironmentSoundsHolder, kept);
  EXPECT_EQ(sounds->musicLoopSource->clip, kept->MusicLoop);
  EXPECT_TRUE(sounds->musicLoopSource->IsPlaying());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
  // A missing set changes nothing, silently.
  sounds->ChangeEnvironment(std::shared_ptr<const EnvironmentSoundsHolder>());
  EXPECT_EQ(sounds->currentEnvironmentSoundsHolder, kept);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

TEST_F(SoundControllerTest, EnterLevelStartsTheMusicOnlyWhenSilentAndAChangeStopsIt) {
  SoundController* sounds = SoundController::Init();
  sounds->ChangeEnvironment(MusicSet({0}));
  sounds->EnterLevel();
  ASSERT_TRUE(sounds->musicLoopSource->IsPlaying());
  RunFor(0.5);
  const float before = MusicSeconds(*sounds);
  EXPECT_GT(before, 0.3f);
  // A restart here would leave the music at about 0.1 s after the next wait, well below the half
  // second it had reached.
  sounds->EnterLevel();
  RunFor(0.1);
  EXPECT_GT(MusicSeconds(*sounds), before);

  sounds->ChangeEnvironment(MusicSet({5}));
  // A new set stops the old music but does not start its own; that is left to the next EnterLevel,
  // which begins at the new start point of 5 s.
  EXPECT_FALSE(sounds->musicLoopSource->IsPlaying());
  sounds->EnterLevel();
  RunFor(0.1);
  EXPECT_NEAR(MusicSeconds(*sounds), 5.1f, 0.05f);
}

TEST_F(SoundControllerTest, BackgroundStatesFadeTheMenuLoopAndTheMapAmbience) {
  SoundController* sounds = SoundController::Init();
  const SoundConfigurationHolder& config = *sounds->DEBUG_GetSoundConfigurationHolder();
  engine::AudioSource& menu = *sounds->menuBackgroundLoopSource;
  engine::AudioSource& map = *sounds->mapBackgroundSource;

  sounds->SetBackgroundMusicState(BackgroundMusicState::Map);
  EXPECT_TRUE(menu.IsPlaying());
  EXPECT_TRUE(map.IsPlaying());
  // The source was set up at volume 1, so it is put to 0 as it starts; otherwise the loop would
  // break in at full volume before its fade.
  EXPECT_EQ(menu.volume, 0);
  // At 0.15 s the fade is still under way and at 0.35 s in all it is over, so the check does not
  // depend on the exact frame on which it ends.
  RunFor(0.15);
  EXPECT_GT(map.volume, 0);
  EXPECT_LT(map.volume, config.MapSoundLoopVolume);
  RunFor(0.2);
  EXPECT_FLOAT_EQ(menu.volume, config.MenuLoopSoundVolume);
  EXPECT_FLOAT_EQ(map.volume, config.MapSoundLoopVolume);

  // Asked again: only stored, no new fade from silence.
  sounds->SetBackgroundMusicState(BackgroundMusicState::Map);
  RunFor(0.05);
  EXPECT_FLOAT_EQ(map.volume, config.MapSoundLoopVolume);

  sounds->SetBackgroundMusicState(BackgroundMusicState::Gameplay);
  EXPECT_EQ(sounds->currentBackgroundMusicState, BackgroundMusicState::Gameplay);
  RunFor(0.15);
  EXPECT_LT(menu.volume, config.MenuLoopSoundVolume);
  EXPECT_LT(map.volume, config.MapSoundLoopVolume);
  RunFor(0.2);
  // Both loops are stopped once they are silent, not just turned down, so nothing goes on playing
  // unheard during the game.
  EXPECT_FALSE(menu.IsPlaying());
  EXPECT_FALSE(map.IsPlaying());
  EXPECT_EQ(menu.volume, 0);
  EXPECT_EQ(map.volume, 0);

  // The start-up's own request, with the menu loop silent, changes nothing but the state.
  sounds->SetBackgroundMusicState(BackgroundMusicState::Garage);
  // No frame runs between these two requests, so the menu loop must be silent at once, with no
  // fade left to wait for.
  sounds->SetBackgroundMusicState(BackgroundMusicState::Gameplay);
  EXPECT_FALSE(menu.IsPlaying());
}

TEST_F(SoundControllerTest, AMissingMenuLoopIsLoggedByName) {
  SoundController* sounds = SoundController::Init();
  // Destroying the source at once makes the controller's reference to it read as null, which is
  // the case under test.
  engine::DestroyImmediate(sounds->menuBackgroundLoopSource.Get());
  engine::LogCapture log;
  sounds->SetBackgroundMusicState(BackgroundMusicState::Map);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "menuBackgroundLoopSource is null"));
  // The state is stored even though the loop could not be played, so later requests compare with
  // what was last asked for.
  EXPECT_EQ(sounds->currentBackgroundMusicState, BackgroundMusicState::Map);
}

}  // namespace
}  // namespace game

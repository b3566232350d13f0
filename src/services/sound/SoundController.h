#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "src/ball/views/ISoundTestingController.h"
#include "src/foundation/CollectableTypes.h"
#include "src/foundation/VantuSphereModels.h"
#include "src/foundation/WindowType.h"
#include "src/services/sound/BackgroundMusicState.h"
#include "src/services/sound/EnvironmentSoundsHolder.h"
#include "src/services/sound/SoundConfigurationHolder.h"
#include "src/services/sound/SoundStorableData.h"

namespace engine {
class AudioListener;
class Collision;
}  // namespace engine

namespace game {

class AdController;
class SoundEmitter;
class SphereSoundController;
class SphereSoundsHolder;
class VantuSphereData;
class VantuTarget;

// The one owner of the game's audio, on its own object "SoundController": the player's two
// volumes and their decibels on the mixer, the saved record, the listener, the ball's sounds
// (SphereSoundController, added beside it), the level music with the menu loop and the map
// ambience, and the short sounds of play and of the interface (UIPublicEvents). While an ad plays
// it silences the game through the mixer.
//
// The start-up creates it once (Init) and it lives for the whole run. A second Init destroys the
// first, which then hears nothing more. Its operations live in three sources: this file's
// SoundController.cpp (set-up, volumes, ad audio, saving, music), SoundControllerEvents.cpp (the
// cues, the interface and slot handlers, the level emitters) and SoundControllerSphere.cpp (the
// ball operations and the sound-testing overlay's seam).
class SoundController : public engine::Component, public ISoundTestingController {
 public:
  static constexpr std::string_view TYPE_NAME = "SoundController";
  static constexpr const char* OBJECT_NAME = "SoundController";

  // The two volumes the mixer exposes. Both live on the music group's mixer.
  static constexpr const char* SOUND_FX_VOLUME = "SoundFXVolume";
  static constexpr const char* MUSIC_VOLUME = "MusicVolume";
  static constexpr float SILENT_DB = -80;
  // The shaped volume at 1 reaches SILENT_DB + these: +5 dB for effects, -14 dB for music.
  static constexpr float SOUND_FX_RANGE_DB = 85;
  static constexpr float MUSIC_RANGE_DB = 66;

  // The mixer groups of the configuration, found or made on the engine's mixer at set-up.
  struct MixerGroups {
    int musicGroup = 0;
    int menuGroup = 0;
    int ballGroup = 0;
    int actorsGroup = 0;
    int pickupsGroup = 0;
    int revGroup = 0;
    int engineGroup = 0;
  };

  // Destroys any object named OBJECT_NAME at once, then makes a new one with the controller
  // set up. Never none: missing content leaves the sounds that need it silent.
  static SoundController* Init();

  // The saved volumes, 0..1. Setting one stores it, marks the record changed and sets its
  // mixer parameter from the volume curve.
  float SoundVolume() const;
  void SoundVolume(float value);
  float MusicVolume() const;
  void MusicVolume(float value);

  // The first call hooks the ad manager's audio event; later calls do nothing.
  void SetupAdAudioHandler(AdController* adController);
  // Swaps the music's decibels with the value remembered at the previous call (first: silent).
  void MuteMusic() override;
  const SoundConfigurationHolder* DEBUG_GetSoundConfigurationHolder() const {
    return soundConfigurationHolder.get();
  }

  // Music and ambience.
  // Loads set 0 whatever the id: one music for every environment.
  void PrepareForEnvironment(int environmentID);
  void ChangeEnvironment(int number);
  // Makes the set current, stops the music and gives it the set's loop at a random start point.
  // A missing set changes nothing; a set without start points is refused with an error.
  void ChangeEnvironment(std::shared_ptr<const EnvironmentSoundsHolder> set);
  // Moves the music to a start point of the current set: a random one (the last never taken),
  // or the one after the last used, wrapping.
  void gameMusicSetPredefinedRandomStartTime(bool random);
  void SetBackgroundMusicState(BackgroundMusicState state);
  // Starts the music when it is silent.
  void EnterLevel();
  // Stops the music and the ball's running sounds (SoundControllerSphere.cpp).
  void ExitLevel();

  // Gameplay cues (SoundControllerEvents.cpp).
  void OnSpawnPoint();
  void OnSphereDeath();
  void OnRespawn();
  void OnKey();
  void OnCollectable(CollectableTypes type);
  void OnEnvironmentPortal();
  void OnFinishReached();
  void OnCheckpoint();

  // Interface sounds, one per UIPublicEvents event (SoundControllerEvents.cpp).
  void PlayUIButtonClickedSound();
  void PlayUIWindowOpenSound(WindowType type);
  void PlayUIWindowCloseSound(WindowType type);
  void PlayUIWOFSpinClickSound();
  void PlayUIStarAppearedSound();
  void PlayUIUpgradeSphereSound();
  void PlayUICoinsAddedSound();
  void PlayUITicketsAddedSound();
  void PlayUISphereUnlocked();
  void PlayUIStarCountNo();
  void PlayUIStarCountGo();
  void PlayUIButtonHighlight();
  void PlayUIGiftOpenNormal();
  void PlayUIGiftOpenSpecial();
  void PlayUICardsShuffle();
  void PlayUICardDeal();
  void PlayMiniGameFinish();
  // The slot machine's own source, driven here; none is ignored (SoundControllerEvents.cpp).
  void UIPublicEvents_OnSlotsEnter(engine::AudioSource* source);
  void UIPublicEvents_OnSlotsExit(engine::AudioSource* source);
  void UIPublicEvents_OnSlotsSpinStart(engine::AudioSource* source);
  void UIPublicEvents_OnSlotsSpinFinish(engine::AudioSource* source);

  // A level emitter that has just initialised gets its type's sounds on actorsGroup; it may come
  // more than once (SoundControllerEvents.cpp).
  void OnSoundEmitterCreated(SoundEmitter* emitter);

  // The ball's sounds (SoundControllerSphere.cpp).
  void SetVantuTarget(VantuTarget* target);
  void SetTopSpeed(float topSpeed);
  // Stores the ball (none: nothing else happens) and loads its sound set.
  void PrepareForSphere(VantuSphereData* sphere);
  void PrepareForSphere(VantuSphereModels model);
  void PrepareForSphere(int model);
  void OnSphereStartMoving();
  void OnSphereStopMoving();
  void OnPause();
  void OnResume();
  void OnSphereCollision(const engine::Collision& collision, float intensity);

  // The sound-testing overlay's seam (SoundControllerSphere.cpp; MuteMusic above).
  void LoadSphereSounds(const ISphereSoundSet& set) override;
  void ChangeEnvironment(const IEnvironmentSoundSet& set) override;
  void JumpMusic() override;

  // Fades of the controller's sources: a volume tween on the source, linked to its object, so
  // that StopFades (every tween on the source) ends it.
  static engine::Tween FadeVolume(engine::AudioSource& source, float endValue, float duration,
                                  engine::EaseType ease = engine::EaseType::Linear);
  static void StopFades(engine::AudioSource& source);

  void OnDestroy() override;

  // What the controller holds. Sources are on its own object.
  SphereSoundController* currentSphereSoundController = nullptr;
  std::unique_ptr<SoundStorableData> persistentSoundData;
  BackgroundMusicState currentBackgroundMusicState = BackgroundMusicState::Undefined;
  bool AdAudioHandlerIsSet = false;
  engine::Ref<engine::AudioListener> listener;
  engine::Ref<engine::AudioSource> clickSource;
  engine::Ref<engine::AudioSource> musicLoopSource;
  engine::Ref<engine::AudioSource> mapBackgroundSource;
  engine::Ref<engine::AudioSource> menuBackgroundLoopSource;
  engine::Ref<engine::AudioSource> checkpointSource;
  engine::Ref<engine::AudioSource> spawnpointSource;
  engine::Ref<engine::AudioSource> keyWindowOpenSource;
  engine::Ref<engine::AudioSource> finishSource;
  engine::Ref<engine::AudioSource> pickupsWindowCloseSource;
  std::shared_ptr<const SoundConfigurationHolder> soundConfigurationHolder;
  MixerGroups mixerGroups;
  std::shared_ptr<const EnvironmentSoundsHolder> currentEnvironmentSoundsHolder;
  int offsetIndex = 0;
  float menuBackgroundSoundfadeInOutDuration = 0.3f;
  float previousMusicVolume = SILENT_DB;

 private:
  // The nine steps of Init after the component is added.
  void SetUp();
  void LoadConfiguration();
  void ResolveMixerGroups();
  engine::AudioSource* AddSource(int group, bool loop, float volume,
                                 const std::shared_ptr<const engine::AudioClip>& clip);
  void CreateSources();
  void Listen();
  void StopListening();

  // Step 7 and the end of step 8: the ball's sound controller beside this one, its sources on
  // ballGroup, then the music source it bends (SoundControllerSphere.cpp).
  void CreateSphereSoundController();
  void HandMusicToSphereSoundController();

  void ApplySoundFXVolume(float volume);
  void ApplyMusicVolume(float volume);
  void OnAdAudio(bool playing);
  void OnApplicationEnteredBackground();

  void StartMenuLoop();
  void StopMenuLoop();

  engine::Ref<AdController> adController;
};

}  // namespace game
